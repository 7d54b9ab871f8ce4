/*
 * Fills a modal list with the reward table, one row per band. The view hands the whole table to
 * the list on each flush, while a row draws itself a single time and reads the table again only to
 * learn whether it is the last band.
 */
#include "features/events/answer/answer_rank_panel_view.h"

#include "base/format.h"
#include "base/maths.h"
#include "features/common/items/base_cell.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"

namespace corvanth {

// The last band is tested first, so it shows only its low rank even when it spans several.
// Otherwise ranks 4 to 4 give "4", and 4 to 10 give "4~10".
std::string RankPanelItemRender::RankName(const QuestionRankRewardRow& row, bool is_last) {
  if (is_last) return Lang("Answer", "AnswerRank", row.low_rank);
  if (row.low_rank == row.high_rank) return Lang("Guild", "GuildBattleRank", row.low_rank);
  return Lang("Guild", "GuildBattleRank", Format("%d~%d", row.low_rank, row.high_rank));
}

void RankPanelItemRender::OnFlush() {
  // The flag is set only once data is there, so a flush that comes too early doesn't use up the
  // single drawing.
  if (drawn_ || !HasData()) return;
  drawn_ = true;
  const QuestionRankRewardRow& row = GetData();
  const auto& bands = AnswerData::Instance().GetAnswerAwardCfg();
  // The index counts from 1: with five bands, row 5 is the last.
  Text("lbl_rank_name").Set(RankName(row, GetIndex() == static_cast<int>(bands.size())));
  Image("img_rank_icon").SetPicture(ResPath::GetAnswer(Format("icon_rank_%d", GetIndex())));
  for (int k = 0; k < kCells; ++k) {
    BaseCell& cell = Place<BaseCell>(Format("ph_cell_%d", k));
    const ItemDataWrapper* item = At(row.reward_item, k);
    cell.SetVisible(item != nullptr);
    // The band shows what it gives, not how many.
    if (item) cell.SetData({.item_id = item->item_id});
  }
}

AnswerRankPanelView::AnswerRankPanelView(AnswerData& data)
    : XuiBaseView({.name = "AnswerRankPanelView",
                   .title = Lang("Answer", "RankRewardTitle"),
                   .config_tab = {{"answer_ui_cfg", "layout_rank_panel"}},
                   .texture_path_list = {"res/xui/answer.png"},
                   .is_modal = true}),
      data_(data) {}

AnswerRankPanelView::~AnswerRankPanelView() = default;

void AnswerRankPanelView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  list_ = Place<ListView<RankPanelItemRender>>("ph_rank_list");
}

void AnswerRankPanelView::OnFlush(const FlushRequests&, int) {
  if (ListView<RankPanelItemRender>* list = list_.Get()) {
    list->SetDataList(data_.GetAnswerAwardCfg());
  }
}

}  // namespace corvanth
