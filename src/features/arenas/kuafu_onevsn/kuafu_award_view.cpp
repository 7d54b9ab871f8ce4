/*
 * Shows the contest's rewards in a modal window with three tabs. For the first two, a flush turns
 * the shown tab's table into entries: the leading row goes to the champion's cells and title, and
 * the later rows go to a list whose renders write a label and fill item cells. Both tabs draw on
 * the same widgets, so a flush has to replace what the other tab left there. The third tab has its
 * own page, which fills its list once on loading.
 */
#include "features/arenas/kuafu_onevsn/kuafu_award_view.h"

#include <string>

#include "base/format.h"
#include "features/arenas/kuafu_onevsn/kuafu_onevsn_ctrl.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/item_catalogue.h"
#include "protocol/item_config.h"
#include "ui/controls/tabbar.h"
#include "world/actors/boards/title_board.h"

namespace corvanth {
namespace {

constexpr std::string_view kTabPicture = "toggle_115";

constexpr std::string_view kLayouts = "kuafu_onevsn_cfg";
constexpr int kChampionTitle = 6001;

// Positions count from 0 while the tab indexes start at 1, so the tab with index 1 takes position
// 0. A language list that is too short gives an empty label instead of a read past its end.
std::string TabName(size_t position) {
  const std::vector<std::string> names = LangList("KuafuOneVsN", "TabAward");
  return position < names.size() ? names[position] : std::string();
}

std::string VersusText(int max1vN) { return "1 VS " + Format("%d", max1vN); }

// The title comes from `param1` of the first shown item, so the order of the rewards matters. An
// empty list or an item without a config gives 0.
int TitleOf(const std::vector<ItemDataWrapper>& shown) {
  if (shown.empty()) return 0;
  const ItemConfig* config = ItemCatalogue::GetItemConfig(shown.front().item_id);
  return config != nullptr ? static_cast<int>(config->param1) : 0;
}

}  // namespace

// The loop starts at 1 because the first row is shown as the champion. Rows starting at ranks 1,
// 2, 4 and 11 give the brackets 2 to 3, 4 to 10, and 11 with no end. This relies on the rows
// standing in rising order of rank; a table of one row or none gives no entries.
std::vector<OneVsNAwardEntry> RankBracketEntries(const std::vector<Cross1vNRankRewardRow>& rows) {
  std::vector<OneVsNAwardEntry> entries;
  for (size_t k = 1; k < rows.size(); ++k) {
    OneVsNAwardEntry entry{.start_rank = rows[k].rank, .rewards = rows[k].reward_item};
    if (k + 1 < rows.size()) entry.end_rank = rows[k + 1].rank - 1;
    entries.push_back(std::move(entry));
  }
  return entries;
}

// The kind is tested first, since a one-against-N entry has no end rank either and would otherwise
// be labelled as the award for taking part. A bracket from 4 to 10 reads "4-10", and one from 2 to
// 2 just "2".
std::string AwardEntryLabel(const OneVsNAwardEntry& entry) {
  if (entry.kind == OneVsNAwardEntry::Kind::kOneVersusN) return VersusText(entry.max1vN);
  if (!entry.end_rank) return Lang("KuafuOneVsN", "ParticipationAward");
  if (*entry.end_rank != entry.start_rank) {
    return Lang("KuafuOneVsN", "Rank",
                Format("%d", entry.start_rank) + "-" + Format("%d", *entry.end_rank));
  }
  return Lang("KuafuOneVsN", "Rank", Format("%d", entry.start_rank));
}

// Opens one level only: a gift found inside a gift is shown as an item. An item that holds nothing
// stays as it is, and the order of the rewards is kept.
std::vector<ItemDataWrapper> ShownRewards(const std::vector<ItemDataWrapper>& rewards) {
  std::vector<ItemDataWrapper> shown;
  for (const ItemDataWrapper& reward : rewards) {
    std::vector<ItemDataWrapper> inside = ItemCatalogue::GetItemListInGift(reward.item_id);
    if (inside.empty()) {
      shown.push_back(reward);
    } else {
      shown.insert(shown.end(), inside.begin(), inside.end());
    }
  }
  return shown;
}

void AwardCells::Create(LayoutNodes& nodes, std::string_view prefix) {
  // Layout names count from 1, so cell 0 is placed at the prefix followed by 1.
  for (int k = 0; k < kCells; ++k) {
    cells_[static_cast<size_t>(k)] = nodes.Place<BaseCell>(Format("%s%d", prefix, k + 1));
  }
}

void AwardCells::Show(const std::vector<ItemDataWrapper>& items) {
  for (size_t k = 0; k < cells_.size(); ++k) {
    BaseCell* cell = cells_[k].Get();
    // A handle may be empty, as before Create or after the window's release, and such a cell is
    // skipped.
    if (cell == nullptr) continue;
    cell->SetVisible(k < items.size());
    if (k < items.size()) {
      cell->SetData(items[k]);
    } else {
      // The cells are reused by later flushes, so a hidden one also drops its old item. With two
      // items, cells 0 and 1 are filled while 2 and 3 are hidden and emptied.
      cell->ClearData();
    }
  }
}

void AwardListRender::CreateChild() { cells_.Create(*this, "ph_award_cell_"); }

void AwardListRender::OnFlush() {
  if (!HasData()) return;
  cells_.Show(ShownRewards(GetData().rewards));
  Text("lbl_award").Set(AwardEntryLabel(GetData()));
}

void FinalListRender::CreateChild() { cells_.Create(*this, "ph_final_cell_"); }

void FinalListRender::OnFlush() {
  if (!HasData()) return;
  // The single final reward is wrapped in a list so that a gift is opened here in the same way as
  // in the other tabs.
  cells_.Show(ShownRewards({GetData().reward_end}));
  Text("lbl_final").Set(VersusText(GetData().max1vN));
}

void KuafuAwardFinalPage::LoadCallBack() {
  ListView<FinalListRender>& list = Place<ListView<FinalListRender>>("ph_final_list");
  // The rows come sorted with the largest N first, so the list opens on the highest record.
  list.SetDataList(data_.Get1VNRewardCfg());
  list.JumpToTop();
}

// The page is handed the parameter `data` and not the member `data_`, because the base class is
// built before the members and `data_` is not bound yet at that point.
KuafuAwardView::KuafuAwardView(const KuafuOneVsNData& data)
    : TabbedView({.name = "KuafuAwardView",
                  .title = Lang("KuafuOneVsN", "AwardTitle"),
                  .config_tab = {{std::string(kLayouts),
                                  "layout_award_list",
                                  {KFONEVSN_AWARD_TAB_TYPE::RANK, KFONEVSN_AWARD_TAB_TYPE::NV1}}},
                  .def_index = KFONEVSN_AWARD_TAB_TYPE::RANK,
                  .is_modal = true,
                  .is_async_load = false},
                 {{.index = KFONEVSN_AWARD_TAB_TYPE::RANK, .label = TabName(0)},
                  {.index = KFONEVSN_AWARD_TAB_TYPE::NV1, .label = TabName(1)},
                  {.index = KFONEVSN_AWARD_TAB_TYPE::FINAL,
                   .label = TabName(2),
                   .page = PageOf<KuafuAwardFinalPage>(std::cref(data)),
                   .config_tab = {{std::string(kLayouts), "layout_final_award"}}}}),
      data_(data) {}

// Whichever of the two tabs loads first builds what both show.
void KuafuAwardView::LoadCallBack(int index, int loaded_times) {
  if (Tabbar* tabbar = GetTabbar(); tabbar && loaded_times == 1) {
    tabbar->SetToggleImage(ResPath::GetCommon(kTabPicture));
  }
  // The final tab has its own layout without these widgets. For the other two, a filled `list_`
  // means that the shared widgets are already placed, and placing them again would double them.
  if (index == KFONEVSN_AWARD_TAB_TYPE::FINAL || list_) return;
  list_ = Place<ListView<AwardListRender>>("ph_award_list");
  champion_.Create(*this, "ph_champion_");
  TitleBoard& title = Place<TitleBoard>("ph_title");
  // The window stands above the HUD, so no panel of it hides the champion's title.
  title.SetPassesUnderHud(false);
  // This title stands until the first ShowChampion replaces it with the one from the reward table.
  const int first_title = kChampionTitle;
  title.SetTitles({&first_title, 1});
  title_ = title;
}

// The title is read from the opened rewards, so when the first reward is a gift, its first content
// decides the title.
void KuafuAwardView::ShowChampion(const std::vector<ItemDataWrapper>& rewards) {
  const std::vector<ItemDataWrapper> shown = ShownRewards(rewards);
  champion_.Show(shown);
  if (TitleBoard* title = title_.Get()) {
    const int title_id = TitleOf(shown);
    title->SetTitles({&title_id, 1});
  }
}

void KuafuAwardView::OnFlush(const FlushRequests&, int index) {
  std::vector<OneVsNAwardEntry> entries;
  if (index == KFONEVSN_AWARD_TAB_TYPE::RANK) {
    const std::vector<Cross1vNRankRewardRow>& rows = data_.GetRankRewardCfg();
    // An empty table still goes through ShowChampion, which clears the cells that the other tab
    // may have filled.
    ShowChampion(rows.empty() ? std::vector<ItemDataWrapper>{} : rows.front().reward_item);
    Text("label_rank_order").Set(Lang("KuafuOneVsN", "FirstReward"));
    entries = RankBracketEntries(rows);
  } else if (index == KFONEVSN_AWARD_TAB_TYPE::NV1) {
    const std::vector<Cross1vNRewardRow>& rows = data_.Get1VNRewardCfg();
    ShowChampion(rows.empty() ? std::vector<ItemDataWrapper>{}
                              : std::vector<ItemDataWrapper>{rows.front().reward_1vn});
    Text("label_rank_order").Set(Lang("KuafuOneVsN", "OneVs32Reward"));
    // Row 0 is already shown as the champion's reward, so the list starts with the second largest
    // N.
    for (size_t k = 1; k < rows.size(); ++k) {
      entries.push_back({.kind = OneVsNAwardEntry::Kind::kOneVersusN,
                         .rewards = {rows[k].reward_1vn},
                         .max1vN = rows[k].max1vN});
    }
  } else {
    return;
  }
  if (ListView<AwardListRender>* list = list_.Get()) {
    list->SetDataList(std::move(entries));
    list->JumpToTop();
  }
}

void KuafuAwardView::ReleaseCallBack() {
  // The handles are emptied so that the next load finds no `list_` and builds the shared widgets
  // again.
  list_ = {};
  title_ = {};
  champion_ = {};
}

}  // namespace corvanth
