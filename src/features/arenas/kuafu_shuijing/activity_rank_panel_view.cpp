/*
 * Draws the score rank window, one row for each rewarded position. SetRankData stores the rewards,
 * opens the window and flushes it; OnFlush hands the rewards to the list, and each row joins its
 * reward with the holder it looks up in KuafuShuiJingData. Rewards travel with the opening and are
 * dropped on release, while holders are read again at each row's redraw.
 */
#include "features/arenas/kuafu_shuijing/activity_rank_panel_view.h"

#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_catalogue.h"

namespace corvanth {

void ActRankPanelItemRender::CreateChild() {
  // The layout's own words must be read here, before the first OnFlush writes over them.
  name_template_ = Text("lbl_name").Text();
  score_template_ = Text("lbl_score").Text();
  rewards_ = Place<ListView<ActRankRewardItemRender>>("ph_reward_list");
}

// The reward and the rank's look are the row's for good; only the holder changes.
void ActRankPanelItemRender::SetUpOnce() {
  // set_up_for_ starts at 0 and positions count from 1, so the first flush with data gets through.
  // Later flushes for the same rank stop here, which keeps the reward list from being refilled and
  // thrown back to its top.
  if (!HasData() || GetData().index == set_up_for_) return;
  const CrossShuiJingRankReward& entry = GetData();
  set_up_for_ = entry.index;
  if (ListView<ActRankRewardItemRender>* rewards = rewards_.Get()) {
    // Only the first reward item is used: its id is looked up as a gift, and the gift's contents
    // fill the list. A rank without a reward looks up id 0.
    const int gift = entry.reward_item.empty() ? 0 : entry.reward_item.front().item_id;
    rewards->SetDataList(ItemCatalogue::GetItemListInGift(gift));
    rewards->JumpToTop();
  }
  // Ranks 1 to 5 have a picture: rank 5 shows icon_rank_5, rank 6 shows the text.
  const bool pictured = entry.index <= kRankPictures;
  Show("img_rank", pictured);
  Show("lbl_rank", !pictured);
  if (pictured) {
    Image("img_rank").SetPicture(ResPath::GetAnswer(Format("icon_rank_%d", entry.index)));
  } else {
    Text("lbl_rank").Set(Lang("Guild", "GuildBattleRank", Format("%d", entry.index)));
  }
}

void ActRankPanelItemRender::OnFlush() {
  SetUpOnce();
  if (!HasData()) return;
  const KuafuShuiJingData* data = KuafuShuiJingData::TryInstance();
  const CrossShuijingRankEntry* holder =
      data != nullptr ? data->GetShuiJingRank(GetData().index) : nullptr;
  // Rows are reused, so keeping the labels' text for a rank nobody holds would show the last
  // holder of another rank there; the row's own template words return instead.
  if (holder == nullptr) {
    Text("lbl_name").Set(name_template_);
    Text("lbl_score").Set(score_template_);
    return;
  }
  Text("lbl_name").Set(holder->name);
  Text("lbl_score").Set(Lang("Rank", "Score") + ":" + Format("%d", holder->total_score));
}

ActivityRankPanelView::ActivityRankPanelView(const KuafuShuiJingData& data)
    : XuiBaseView({.name = "ActivityRankPanelView",
                   .title = Lang("ShuiJing", "RankTitle"),
                   .config_tab = {{"kuafu_shuijing_ui_cfg", "layout_rank_panel"}},
                   .texture_path_list = {"res/xui/answer.png"},
                   .is_async_load = false}),
      data_(data) {}

ActivityRankPanelView::~ActivityRankPanelView() = default;

void ActivityRankPanelView::SetRankData(std::vector<CrossShuiJingRankReward> rewards) {
  rewards_ = std::move(rewards);
  Open();
  Flush();
}

void ActivityRankPanelView::LoadCallBack(int, int) {
  list_ = Place<ListView<ActRankPanelItemRender>>("ph_rank_list");
}

void ActivityRankPanelView::OnFlush(const FlushRequests&, int) {
  ListView<ActRankPanelItemRender>* list = list_.Get();
  // The controller flushes this window whenever a ranking arrives, and list_ is empty before
  // loading and after release.
  if (list == nullptr) return;
  list->SetDataList(rewards_);
  list->JumpToTop();
}

void ActivityRankPanelView::ReleaseCallBack() {
  list_ = {};
  rewards_.clear();
}

}  // namespace corvanth
