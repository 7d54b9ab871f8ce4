/*
 * Fills the three tabs of the arena's reward and ranking window, together with the rows of their
 * lists. The score tab and the ranking tab read the shared arena data on every flush, while the
 * band tab sets its rows once at load. Reward rows place their cells in CreateChild and fill them
 * in OnFlush from the entry they hold. A claim leaves as a request through the controller and
 * marks nothing here, so a row changes when newer data is set on its list.
 */
#include "features/arenas/kuafu_onevone/kuafu_onevone_rank_pages.h"

#include <algorithm>

#include "base/format.h"
#include "features/arenas/kuafu_onevone/kuafu_onevone_ctrl.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_catalogue.h"
#include "player/role/role_data.h"
#include "ui/controls/number_bar.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr const char* kRankDigits = "res/xui/common/num_140_";
constexpr int kLastTopBand = 2;
constexpr int kFirstLowerBand = 3;

}  // namespace

void GiftCells::Create(LayoutNodes& nodes, const char* prefix) {
  // Layout names count from 1 and cells from 0, so "ph_jifen_reward_" gives ph_jifen_reward_1 for
  // cell 0 and ph_jifen_reward_6 for cell 5.
  for (int k = 0; k < kCells; ++k) {
    cells_[static_cast<size_t>(k)] = nodes.Place<BaseCell>(Format("%s%d", prefix, k + 1));
  }
}

// An item that is not a gift fills no cell.
void GiftCells::Show(const ItemDataWrapper& gift) {
  const std::vector<ItemDataWrapper> items = ItemCatalogue::GetItemListInGift(gift.item_id);
  // Visibility is set both ways, so a shorter gift leaves no cell of an earlier one: four items
  // fill cells 0 to 3 and hide 4 and 5. Items past the sixth are not shown.
  for (size_t k = 0; k < cells_.size(); ++k) {
    BaseCell* cell = cells_[k].Get();
    if (cell == nullptr) continue;
    const bool used = k < items.size();
    cell->SetVisible(used);
    if (used) cell->SetData(items[k]);
  }
}

void JiFenRewardItemRender::CreateChild() {
  cells_.Create(*this, "ph_jifen_reward_");
  // The data is read at the tap, not at creation, so the request carries the seq of the reward the
  // row holds at that moment.
  OnClick("btn_get_reward", [this] {
    if (!HasData()) return;
    KuafuOnevoneCtrl::SendCSCross1v1FetchRewardReq(CROSS_1V1_FETCH_REWARD_TYPE_SCORE,
                                                   GetData().seq);
  });
}

void JiFenRewardItemRender::OnFlush() {
  if (!HasData()) return;
  const Cross1v1ScoreReward& reward = GetData();
  cells_.Show(reward.reward_item);
  Text("lbl_jifen_condition").Set(Lang("Kuafu1V1", "GongXunGetAim", reward.need_score));
  // The limit itself counts: a score of 100 against a need of 100 offers the button until the
  // reward is claimed, while 99 shows img_no_get instead.
  const bool reached = reward.curr_score >= reward.need_score;
  Show("img_is_get", reward.is_get);
  Show("img_no_get", !reached);
  Show("btn_get_reward", reached && !reward.is_get);
}

void RankingRewardItemRender::CreateChild() { cells_.Create(*this, "ph_ranking_reward_"); }

void RankingRewardItemRender::OnFlush() {
  if (!HasData()) return;
  const Cross1v1RankingReward& reward = GetData();
  cells_.Show(reward.reward_item);
  // The participation row has no positions to print, so it leaves before the band text.
  if (reward.is_canyu) {
    Text("lbl_match_aim").Set(Lang("Kuafu1V1", "TakingPart"));
    return;
  }
  Text("lbl_match_aim")
      .Set(Lang("Kuafu1V1", "RankingMatchAim2", reward.min_rank_pos, reward.max_rank_pos));
  // The backgrounds depend on the band's edges: 1 to 2 shows the first, 3 to 5 the second, and 6
  // to 10 neither.
  Show("img_aim_bg_1", reward.max_rank_pos == kLastTopBand);
  Show("img_aim_bg_2", reward.min_rank_pos == kFirstLowerBand);
}

void RankingItemRender::OnFlush() {
  if (!HasData()) return;
  const Cross1v1RankEntry& entry = GetData();
  // Stripes follow the rank, not the row widget: rank 1 gets img_ranking_bg_1 and rank 2
  // img_ranking_bg_2.
  const bool even = entry.rank_index % 2 == 0;
  Show("img_ranking_bg_2", even);
  Show("img_ranking_bg_1", !even);
  Text("lbl_ranking").Set(Format("%d", entry.rank_index));
  Text("lbl_rank_name").Set(entry.user_name);
  Text("lbl_rank_cap").Set(Format("%d", entry.flexible_ll));
  Text("lbl_rank_area").Set(Format("%d", entry.server_id));
  Text("lbl_rank_score").Set(Format("%d", entry.rank_value));
  // A profession without a name leaves the label empty.
  Text("lbl_rank_pro").Set(RoleData::GetProfNameByType(entry.prof).value_or(std::string()));
}

void KfGongXunPage::LoadCallBack() {
  list_ = Place<ListView<JiFenRewardItemRender>>("ph_gongxun_reward_list");
  Text("lbl_total_jifen").Set(Lang("Kuafu1V1", "TotalJiFen", data_.Get1V1InfoJiFen()));
}

void KfGongXunPage::OnFlush(const FlushRequests&) {
  // Sorting again on each flush moves a reward behind the unclaimed ones once the data marks it as
  // claimed.
  if (list_) list_->SetDataList(data_.GetSortedJiFenReward());
}

void KfMatchAimPage::LoadCallBack() {
  Text("lbl_desc_1").Set(Lang("Kuafu1V1", "RankingMatchDesc1"));
  Text("lbl_desc_2").Set(Lang("Kuafu1V1", "RankingMatchDesc2"));
  Place<ListView<RankingRewardItemRender>>("ph_ranking_reward_list")
      .SetDataList(KuafuOnevoneData::GetRankingReward());
}

void KfRankingPage::LoadCallBack() {
  list_ = Place<ListView<RankingItemRender>>("ph_ranking_list");
  auto& digits = Place<NumberBar>("ph_my_ranking", kRankDigits);
  digits.SetGravity(NumberBarGravity::Center);
  digits.SetName("num_my_ranking");
  my_rank_ = digits;
}

void KfRankingPage::OnFlush(const FlushRequests&) {
  if (list_) list_->SetDataList(data_.GetScoreRank());
  Text("lbl_my_jifen").Set(Format("%d", data_.Get1V1InfoJiFen()));
  // This is the place in the ranking itself; the main window prints GetMyRewardRank, so the two
  // numbers can differ.
  const std::optional<int> mine = data_.GetMyRank(RoleData::Vo().role_id);
  Text("lbl_my_ranking").Set(mine ? Format("%d", *mine) : Lang("Kuafu1V1", "HavaNoRank"));
  Show("img_my_ranking", !mine);
  if (!my_rank_) return;
  // The digits hide before the early return, so a number from an earlier flush does not stay
  // beside the unranked image.
  my_rank_->SetVisible(mine.has_value());
  if (!mine) return;
  // The bar centres its digits: a longer number reaches further left and stays centred.
  my_rank_->SetNumber(*mine);
}

}  // namespace corvanth
