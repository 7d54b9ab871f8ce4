/*
 * Runs the lottery page: a press on one of the draw buttons stores the kind in the shared
 * FairyTreePages, asks for confirmation with its cost, and on OK lets FairyTreePages send the
 * request. The result comes back through the draw mirror and the score through the info mirror,
 * and either one redraws the page. The showcase and the two prices come from the table, so they
 * are set once at load.
 */
#include "features/social/marriage/fairy_tree/fairy_tree_lottery_page.h"

#include "base/format.h"
#include "engine/nodes/label.h"
#include "features/common/items/base_cell.h"
#include "framework/language.h"
#include "player/items/item_catalogue.h"
#include "ui/controls/alert.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "FairyTree";
constexpr int kShowCells = 3;

// An item without a configuration gets its count but no name.
void DrawReward(RenderNode& row, const ItemDataWrapper& item) {
  if (ItemCatalogue::GetItemConfig(item.item_id)) {
    row.Text("lbl_name").Set(ItemCatalogue::GetItemName(item.item_id));
  }
  row.Text("lbl_count").Set(Format("X%d", item.num));
}

}  // namespace

FairyTreeLotteryPage::FairyTreeLotteryPage(FairyTreeData& data, FairyTreePages& view)
    : data_(data), view_(view) {}

FairyTreeLotteryPage::~FairyTreeLotteryPage() = default;

void FairyTreeLotteryPage::LoadCallBack() {
  reward_list_ = Place<ListView<ItemDataWrapper>>("ph_reward_list", DrawReward);
  show_grid_ = Place<BaseGrid<BaseCell>>("ph_show_grid");
  show_grid_->CreateCells(kShowCells);
  if (std::vector<ItemDataWrapper> shown = data_.GetRewardShowData(); !shown.empty()) {
    show_grid_->SetDataList(std::move(shown));
  }
  Rich("rich_cost_one").Set(Lang(kModule, "LotteryScore", CostOf(LotteryKind::LOTTERY_ONE_GOLD)));
  Rich("rich_cost_ten").Set(Lang(kModule, "LotteryScore", CostOf(LotteryKind::LOTTERY_TEN_GOLD)));
  OnClick("btn_lottery_one", [this] { OnClickBtnLottery(LotteryKind::LOTTERY_ONE_GOLD); });
  OnClick("btn_lottery_ten", [this] { OnClickBtnLottery(LotteryKind::LOTTERY_TEN_GOLD); });
  UntilRelease() += data_.info.Follow(*this);
  UntilRelease() += data_.draw.Follow(*this);
}

void FairyTreeLotteryPage::ReleaseCallBack() {
  reward_list_ = {};
  show_grid_ = {};
  // The dialog's OK callback captures this page, so it must not outlive the page's release.
  alert_.reset();
}

int64_t FairyTreeLotteryPage::CostOf(LotteryKind kind) const {
  const FairyTreeOtherRow& other = data_.GetOtherCfg();
  return kind == LotteryKind::LOTTERY_ONE_GOLD ? other.draw_once_need_score
                                               : other.draw_ten_times_need_score;
}

void FairyTreeLotteryPage::OnClickBtnLottery(LotteryKind kind) {
  // Stored before the dialog is prepared, because FlushAlertLottery reads the kind back from
  // there. The tip view uses the same choice to repeat the draw.
  view_.SetLotteryType(kind);
  FlushAlertLottery();
}

// One dialog for both kinds; choosing the other kind asks again even after "don't ask again".
void FairyTreeLotteryPage::FlushAlertLottery() {
  const std::optional<LotteryKind> kind = view_.GetLotteryType();
  if (!kind) return;
  if (!alert_) {
    // The callback names no kind; SendLotteryReq looks up the stored one at the moment of OK,
    // which lets one dialog serve both buttons.
    alert_ = std::make_unique<Alert>(
        AlertOptions{.on_ok = [this] { view_.SendLotteryReq(); }, .has_check_box = true});
  }
  // Empty at first, so the first press counts as a change. One, ten, ten clears the check on the
  // first two presses and leaves it alone on the third.
  if (kind != last_lottery_type_) {
    alert_->ClearCheckHook();
    last_lottery_type_ = kind;
  }
  alert_->SetLableString(Lang(kModule, "AlertScoreString", CostOf(*kind)));
  alert_->Open();
}

void FairyTreeLotteryPage::OnFlush(const FlushRequests&) {
  Text("lbl_score").Set(Format("%d", data_.GetFairyTreeScoreInfo()));
  // Without rewards, as before the first draw message, the list is left as it stands.
  if (std::vector<ItemDataWrapper> rewards = data_.GetRewardData(); !rewards.empty()) {
    reward_list_->SetDataList(std::move(rewards));
  }
}

}  // namespace corvanth
