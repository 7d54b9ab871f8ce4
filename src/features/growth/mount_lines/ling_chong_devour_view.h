#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/handle.h"
#include "features/common/items/base_cell.h"
#include "features/growth/mount_lines/mount_ling_chong_data.h"
#include "player/guide/guide_targets.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class ScrollView;

// A cell of the devour grid: a tap marks it, and opens no tip.
class LingChongDevourCell : public BaseCell {
 public:
  LingChongDevourCell() { SetIsShowTips(false); }
};

using LingChongDevourGridScroll = GridScroll<LingChongDevourCell>;

// The spirit pet eats equipment and experience items from the bag: a grid of what it may eat,
// pre-marked by a colour limit, an order limit and whether equipment of one star counts, with the
// experience of the marked cells, and the devour request sent in batches.
class LingChongDevourView : public XuiBaseView {
 public:
  static constexpr int kColumns = 8;
  static constexpr int kOrderButtons = 14;
  static constexpr int kAnyOrder = 10000;
  static constexpr int kNoEquipment = -1;

  explicit LingChongDevourView(MountLingChongData& data);

  int DevourColor() const { return devour_color_; }
  int DevourOrder() const { return devour_order_; }
  bool IsLegendOne() const;
  // The marked places, from 1.
  std::vector<int> SelectedPlaces() const;

  void FlushDevourColor(int choice);
  void FlushDevourOrder(int choice, const std::string& title);
  void OnDevoruLegendOne();
  void SelectPlace(int place);
  void OnLingChongDevour();
  // The marked cells' experience with the VIP bonus, rounded.
  int64_t DevourTotal() const;
  std::optional<GuideTarget> GetGuideUiCallBack(std::string_view ui_name,
                                                const GuideTargets::Params& params);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;

  void BuildColorButtons();
  void BuildOrderButtons();
  void ToggleList(std::string_view list, std::string_view arrow);
  void CloseList(std::string_view list, std::string_view arrow);
  void FlushLingChongDevourScreenEquip();
  void FlushDevourNum();
  // The bag index of the entry at that place, while the bag still holds the listed item there.
  std::optional<int> StillHeldIndex(int place) const;

  MountLingChongData& data_;
  int devour_color_ = 0;
  int devour_order_ = 0;
  std::vector<DevourEntry> lingchong_devoru_list_;
  Handle<LingChongDevourGridScroll> grid_;
  Handle<ScrollView> order_scroll_;
};

}  // namespace corvanth
