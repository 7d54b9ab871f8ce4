/*
 * Fills a modal list with the reward bands of the fishing ranking. Showing the window flushes it,
 * which hands the whole band table to the list and jumps to the first row. Each row then works out
 * its caption, icon and item cells from its own band and its place in the list.
 */
#include "features/arenas/kuafu_fishing/fishing_rank_panel_view.h"

#include "base/format.h"
#include "base/maths.h"
#include "features/common/items/base_cell.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"

namespace corvanth {

std::string FishingRankPanelItemRender::RankName(const FishRankRewardRow& row, bool is_last) {
  // This test comes first, so a last band whose two ranks are equal still gets the open-ended
  // caption. Otherwise ranks 4 to 10 read as "4~10".
  if (is_last) return Lang("Answer", "AnswerRank", row.low_rank);
  if (row.low_rank == row.high_rank) return Lang("Guild", "GuildBattleRank", row.low_rank);
  return Lang("Guild", "GuildBattleRank", Format("%d~%d", row.low_rank, row.high_rank));
}

// The row is drawn whole each time, since rows are reused.
void FishingRankPanelItemRender::OnFlush() {
  if (!HasData()) return;
  const FishRankRewardRow& row = GetData();
  // Row indexes count from 1, so with five bands the last is row 5.
  const bool is_last = GetIndex() == static_cast<int>(FishingData::GetFishRankCfg().size());
  Text("lbl_rank_name").Set(RankName(row, is_last));
  Image("img_rank_icon").SetPicture(ResPath::GetAnswer(Format("icon_rank_%d", GetIndex())));
  for (int k = 0; k < kCells; ++k) {
    Node& place = GetNode(Format("ph_cell_%d", k));
    // The cell is looked up by the name given below, so a reused row takes up its old cells
    // instead of stacking new ones.
    auto* cell = dynamic_cast<BaseCell*>(place.FindByName("cell"));
    if (cell == nullptr) {
      cell = &Place<BaseCell>(Format("ph_cell_%d", k));
      cell->SetName("cell");
    }
    const ItemDataWrapper* item = At(row.reward_item, k);
    // A reused cell may still hold another band's item, so a slot without one is hidden.
    cell->SetVisible(item != nullptr);
    if (item) cell->SetData({.item_id = item->item_id, .num = item->num});
  }
}

FishingRankPanelView::FishingRankPanelView()
    : XuiBaseView({.name = "FishingRankPanelView",
                   .title = Lang("Fishing", "RankRewardTitle"),
                   .config_tab = {{"act_fishing_ui_cfg", "layout_rank_panel"}},
                   .texture_path_list = {"res/xui/answer.png"},
                   .is_modal = true}) {}

FishingRankPanelView::~FishingRankPanelView() = default;

void FishingRankPanelView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  list_ = Place<ListView<FishingRankPanelItemRender>>("ph_rank_list");
}

void FishingRankPanelView::OnFlush(const FlushRequests&, int) {
  if (ListView<FishingRankPanelItemRender>* list = list_.Get()) {
    list->SetDataList(FishingData::GetFishRankCfg());
    list->JumpToIndex(1);
  }
}

}  // namespace corvanth
