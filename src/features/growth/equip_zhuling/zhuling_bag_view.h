#pragma once

#include <array>
#include <optional>

#include "features/growth/equip_zhuling/equip_zhuling_ctrl.h"
#include "features/growth/equip_zhuling/zhuling_renders.h"
#include "protocol/game_enum.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The spirit bag: the chosen part's slots above the bag's grid. Spirits go on, come off and are
// recycled through the spirit tip.
class EquipZhulingBagView : public XuiBaseView {
 public:
  // The flush keys: the whole grid, and the records that came one by one.
  static constexpr std::string_view kAllBag = "zhuling_all_bag";
  static constexpr std::string_view kSingles = "zhuling_bag";

  EquipZhulingBagView();

 private:
  static constexpr int kFirstCells = 24;

  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  void FlushWholeGrid();
  void FlushSingles();
  void FlushSlots();
  void OnClickTakeOffAll() const;

  Handle<ScrollGrid<EquipZhuLingItem>> bag_grid_;
  std::array<Handle<EquipZhuLingBagItemRender>, GameEnum::EQUIP_ZHULING_PART_MAX_SLOT_NUM> slots_;
};

// The tip of one spirit: its name, level, attributes and recycling price. From the bag it puts the
// spirit on or recycles it; from a slot it takes it off.
class EquipZhulingTipView : public XuiBaseView {
 public:
  using OpenType = ZhulingTipOpenType;

  EquipZhulingTipView();

  // `slot` (from 1) is the slot of a spirit that is worn; `x` is where the touched cell stands.
  void SetData(const ZhulingSpirit& spirit, OpenType mode, std::optional<int> slot, float x);
  // The centre of the tip across the screen: beside the touched cell at `x`, on its left when the
  // right would run past seven tenths of the screen.
  static float PlaceBeside(float x, float width, float screen_width);
  // The slot that the use button acts on, from 1.
  std::optional<int> TargetSlot() const { return slot_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override { use_button_y_.reset(); }

  void OnClickUse();
  void OnClickRecycle();

  std::optional<ZhulingSpirit> spirit_;
  std::optional<OpenType> mode_;
  std::optional<int> slot_;
  float x_ = 0;
  // Where the use button stands when the recycle button shows beside it.
  std::optional<float> use_button_y_;
  Handle<EquipZhuLingItem> cell_;
};

}  // namespace corvanth
