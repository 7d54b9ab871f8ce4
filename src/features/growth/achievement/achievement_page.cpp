/*
 * Draws the achievement tab from the shared AchievementState. LoadCallBack places the controls and
 * starts on the overview; OnFlush then rewrites the points, the chosen sub-type's list and the
 * milestones, and rebuilds the accordion only when the data asks for it. The chosen type and
 * sub-type live in the data, not in the page, so they must be stored there before the list is
 * refreshed. layout_right_0 and layout_right_1 are switched as a pair, one shown and the other
 * hidden.
 */
#include "features/growth/achievement/achievement_page.h"

#include "base/format.h"
#include "ui/controls/progress_bar.h"

namespace corvanth {
namespace {

constexpr int kRowGap = 3;

// An empty bar for a type with nothing available.
double Percent(int64_t earned, int64_t available) {
  if (available <= 0) return 0;
  // 30 of 120 gives 25; anything above the available points is held at 100.
  return std::min(100.0, static_cast<double>(earned) * 100.0 / static_cast<double>(available));
}

}  // namespace

// In a destructor this call resolves to this class's own ReleaseCallBack, which only empties
// handles and so may run a second time.
AchievementPage::~AchievementPage() { ReleaseCallBack(); }

void AchievementPage::LoadCallBack() {
  Show("layout_right_1", false);
  OnClick("layout_btn_total_achievement", [this] { OnClickBtnTotal(); });
  InitMainPanelText();
  for (int type = 1; type <= AchievementState::kShownTypes; ++type) {
    // Types count from 1 and bars_ from 0; the slot past the last type holds the total.
    bars_[type - 1] = Place<ProgressBar>(Format("prog_achieve_%d", type));
  }
  bars_.back() = Place<ProgressBar>("prog_total_achi");
  accordion_view_ = Place<Accordion<AchievementListItemRender>>("ph_left_achievement_list");
  accordion_view_->SetExpandCallBack([this](const AchievementAccordionItem& item, auto) {
    data_.choose_type_sort = item.type_sort;
  });
  accordion_view_->SetSelectCallBack(
      [this](const AchievementAccordionItem& item, auto) { OnClickProductHandler(item); });
  SetAccordionData(true);
  recen_achieve_list_ = Place<ListView<AchievementItemRender>>("ph_recen_achievement_list");
  // These rows show milestones, hence the factory passing true; achievement_list_ below sets no
  // factory.
  recen_achieve_list_->SetRowFactory([] { return std::make_unique<AchievementItemRender>(true); });
  recen_achieve_list_->SetItemsInterval(kRowGap);
  achievement_list_ = Place<ListView<AchievementItemRender>>("ph_achievement_list");
  achievement_list_->SetItemsInterval(kRowGap);
  SetTatolAchieveData();
}

void AchievementPage::ReleaseCallBack() {
  accordion_view_ = {};
  recen_achieve_list_ = {};
  achievement_list_ = {};
  bars_ = {};
}

void AchievementPage::InitMainPanelText() {
  const auto& names = data_.GetAchievementName();
  for (int type = 1; type <= AchievementState::kShownTypes; ++type) {
    const auto found = names.find(type);
    Text(Format("lbl_achievement_name_%d", type))
        .Set(found == names.end() ? "" : found->second.name);
  }
}

// A type without rows reads "0/0" with an empty bar.
void AchievementPage::FlushMainPanelText() {
  const auto& names = data_.GetAchievementName();
  for (int type = 1; type <= AchievementState::kShownTypes; ++type) {
    const auto found = names.find(type);
    const AchievementPoints points = found == names.end() ? AchievementPoints{} : found->second;
    Text(Format("lbl_achieve_pro_%d", type))
        .Set(Format("%d/%d", points.active_achievement, points.achievement));
    if (bars_[type - 1]) {
      bars_[type - 1]->SetPercent(Percent(points.active_achievement, points.achievement));
    }
  }
  const int64_t earned = data_.TotalEarned();
  const int64_t available = data_.TotalAvailable();
  Text("lbl_total_pro").Set(Format("%d/%d", earned, available));
  if (bars_.back()) bars_.back()->SetPercent(Percent(earned, available));
}

void AchievementPage::OnClickBtnTotal() {
  if (accordion_view_) accordion_view_->CancelSelectState();
  Show("layout_right_1", false);
  Show("layout_right_0", true);
}

void AchievementPage::SetAccordionData(bool reset) {
  if (!accordion_view_) return;
  std::vector<AccordionGroup<AchievementAccordionItem>> groups;
  for (auto& [group, children] : data_.GetAccordionTable()) {
    groups.push_back({.data = std::move(group), .child = std::move(children)});
  }
  accordion_view_->SetData(std::move(groups));
  // LoadCallBack resets to the overview; a refresh from OnFlush passes false and leaves the right
  // side as it is.
  if (reset) OnClickBtnTotal();
}

void AchievementPage::OnClickProductHandler(const AchievementAccordionItem& item) {
  data_.choose_type_sort = item.type_sort;
  data_.choose_client_sort = item.client_sort;
  SetAchievementData();
  Show("layout_right_0", false);
  Show("layout_right_1", true);
}

void AchievementPage::SetTatolAchieveData() {
  std::vector<AchievementEntry> milestones = data_.GetTotalAchievementTab();
  bool waiting = false;
  for (const AchievementEntry& entry : milestones) waiting = waiting || entry.remind_tip >= 1;
  Show("img_total_remind", waiting);
  if (recen_achieve_list_) recen_achieve_list_->SetDataList(std::move(milestones));
}

void AchievementPage::SetAchievementData() {
  // With nothing chosen yet, or with a type and sub-type that have no rows, the list stays as it
  // was.
  if (!achievement_list_ || !data_.choose_type_sort || !data_.choose_client_sort) return;
  auto list = data_.GetAchievementTable(*data_.choose_type_sort, *data_.choose_client_sort);
  if (list) achievement_list_->SetDataList(std::move(*list));
}

// Turns sort keys into positions, since types without rows have no group. If only types 1 and 3
// have rows, type 3 is at position 1 here and is passed on as 2, because the accordion gets
// 1-based indices. An unknown pair selects nothing.
void AchievementPage::SelectSubType(int type_sort, int client_sort) {
  if (!accordion_view_) return;
  const auto groups = data_.GetAccordionTable();
  for (size_t group = 0; group < groups.size(); ++group) {
    if (groups[group].first.type_sort != type_sort) continue;
    const auto& children = groups[group].second;
    for (size_t child = 0; child < children.size(); ++child) {
      if (children[child].client_sort != client_sort) continue;
      accordion_view_->SetSelectChildIndex(static_cast<int>(child) + 1,
                                           static_cast<int>(group) + 1);
      return;
    }
  }
}

void AchievementPage::OnFlush(const FlushRequests&) {
  FlushMainPanelText();
  SetAchievementData();
  SetTatolAchieveData();
  if (data_.GetIsFlushAccordion()) {
    SetAccordionData(false);
    // Lowers the flag, despite the name. Left up, it would make each flush rebuild the accordion
    // and jump to a claimable sub-type again.
    data_.SetIsFlushAccordion();
    const auto& claimable = data_.GetAchievementCanGetItem();
    if (!claimable.empty()) {
      // The map is ordered by id, so this is the sub-type of the lowest claimable id.
      const auto& [type_sort, client_sort] = claimable.begin()->second;
      SelectSubType(type_sort, client_sort);
    }
  }
  // Comes after the claimable jump so that the requested sub-type is the one selected last. The
  // request is cleared once used, or the next flush would jump there again.
  if (data_.GetIsTipViewToOpenViewType()) {
    const auto [type_sort, client_sort] = data_.GetTipViewToOpenViewType();
    SelectSubType(type_sort, client_sort);
    data_.SetTipViewToOpenViewType(0, 0, false);
  }
}

}  // namespace corvanth
