#pragma once

#include <array>
#include <memory>
#include <optional>

#include "features/common/items/can_up_mark.h"
#include "features/growth/equipment/equipment_suit.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class EquipmentData;

// A worn part on a suit tab: its tier, what stops it, and whether it can be forged now.
class TaozhuangItemRender : public UnmarkedRender<SuitEntry> {
 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  // The chosen row is told by its background alone.

  Handle<BaseCell> cell_;
  CanUpMark can_up_;
};

// A suit's bonus at a number of pieces, green once that many are held.
struct SuitBonus {
  SuitAttrRow row;
  int suit_open_num = 0;
};

// The row chosen on the suit tabs: both tiers show the same one, until the window is released.
struct SuitSelection {
  std::optional<int> row;  // From 1.
};

// The two suit tabs: a tier's part list, the chosen part's stuff, its suit name and pieces, the
// suit's bonus rows and the forge button.
class EquipSuitPage : public TabPage {
 public:
  EquipSuitPage(EquipmentData& data, int tier, std::shared_ptr<SuitSelection> selection);
  ~EquipSuitPage() override;

  // The name of a tier in texts; empty for none.
  static std::string TierName(int tier);

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void ReleaseCallBack() override { selection_->row.reset(); }

  void OnSelectTaozhuangItemHandler(const SuitEntry& entry, int row);
  void FlushStuff(const SuitEntry& entry);
  void LockStuff();
  void OnClickBtnTaoZhuangDuanzao();

  EquipmentData& data_;
  int suit_index_;
  Handle<ListView<TaozhuangItemRender>> taozhuang_list_;
  Handle<BaseCell> taozhuang_equip_cell_;
  std::array<Handle<BaseCell>, kSuitStuffPlaces> taozhuang_need_cell_;
  Handle<ListView<SuitBonus>> rich_list_view_;
  std::shared_ptr<SuitSelection> selection_;
};

}  // namespace corvanth
