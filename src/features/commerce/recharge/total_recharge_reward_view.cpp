/*
 * Pages through the stages of the total top-up reward, showing for each its items, its gold
 * picture and a button to claim or top up. A flush needs the total; it writes it, picks the first
 * unclaimed page and draws it, while the arrows change page_ and draw through the same ShowPage.
 * Pages count from 1 and the data's stages from 0, so page_ - 1 is used at each lookup and in the
 * claim.
 */
#include "features/commerce/recharge/total_recharge_reward_view.h"

#include "base/format.h"
#include "base/maths.h"
#include "engine/nodes/animate_sprite.h"
#include "features/commerce/recharge/recharge_reward_ctrl.h"
#include "features/commerce/recharge/recharge_reward_data.h"
#include "features/commerce/recharge/reward_parts.h"
#include "features/common/items/base_cell.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "protocol/recharge_reward.h"

namespace corvanth {
namespace {

namespace Data = RechargeRewardData;

// Turn bounds the page by MAX_PAGE_COUNT alone, so a differing number of stages would leave some
// out of reach or open pages that have none.
static_assert(TotalRechargeRewardView::MAX_PAGE_COUNT == Data::kWeekdayStages);

constexpr std::string_view kButton = "layout_recharge";
constexpr int kFirstCellEffect = 3403;
constexpr int kCellGlow = 3037;
constexpr int kCellSparkle = 3036;
constexpr int kButtonEffect = 3042;
constexpr float kCellEffectScale = 1.4F;

// Above the cell or the button that it lights.
constexpr int kEffectZ = 10;

// The parent owns the new sprite; the returned reference lets the caller scale it or keep a handle
// to it.
AnimateSprite& PlaceEffect(Node& parent, int effect_id, Vec2 position, int z_order = kEffectZ) {
  auto& effect = parent.AddChild(
      std::make_unique<AnimateSprite>(ResPath::GetEffectAnimPath(effect_id),
                                      AnimOptions{.frame_interval = FrameTime::ModuleEffect}),
      z_order);
  effect.SetPosition(position);
  return effect;
}

}  // namespace

TotalRechargeRewardView::TotalRechargeRewardView()
    : XuiBaseView({.title = Lang("RechargeReward", "TotalTitle"),
                   .config_tab = {{"rechargereward_ui_cfg", 5}},
                   .texture_path_list = {ResPath::GetRechargeReward.Atlas()},
                   .is_modal = true}) {}

void TotalRechargeRewardView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  OnClick(kButton, [this] { OnPress(); });
  Node& first = GetNode("ph_item_1");
  // Effects are placed by the middle of their parent, so this point centres both of them on the
  // first cell.
  const Vec2 middle{first.ContentSize().width / 2, first.ContentSize().height / 2};
  PlaceEffect(first, kCellGlow, middle).SetScale(kCellEffectScale);
  // One step above the glow, 11 against 10, so the sparkle is drawn over it.
  PlaceEffect(first, kCellSparkle, middle, kEffectZ + 1).SetScale(kCellEffectScale);
  for (int cell = 1; cell <= kCells; ++cell) {
    cells_[cell - 1] = Place<BaseCell>(Format("ph_item_%d", cell), ItemTipOrigin::FROM_RECHARGE);
  }
  Node& button = GetNode(kButton);
  button_effect_ = PlaceEffect(button, kButtonEffect,
                               {button.ContentSize().width / 2, button.ContentSize().height / 2});
  // Hidden until ShowStage finds a stage to claim; before the first flush nothing is known to be
  // claimable.
  button_effect_->SetVisible(false);
  OnClick("btn_left_page", [this] { Turn(-1); });
  OnClick("btn_right_page", [this] { Turn(1); });
}

void TotalRechargeRewardView::OnFlush(const FlushRequests&, int) {
  const std::optional<int64_t> total = Data::GetTotalRecharge();
  if (!total) return;
  Text("lbl_tatal_recharge").Set(Format("%d %s", *total, Lang("Common", "Gold")));
  // Each flush goes back to the first unclaimed stage, even when the player had turned to another
  // page. After a claim this moves the window on to the next one.
  page_ = Data::FirstUnclaimedStagePage();
  ShowPage();
}

void TotalRechargeRewardView::Turn(int pages) {
  const int page = page_ + pages;
  // The pages don't wrap round: turning left from page 1 gives 0 and is dropped, leaving page_ in
  // range for the lookups.
  if (page < 1 || page > MAX_PAGE_COUNT) return;
  page_ = page;
  ShowPage();
}

void TotalRechargeRewardView::ShowPage() {
  ShowArrows();
  Image("img_goldnum_bg").SetPicture(ResPath::GetRechargeReward(Format("gold_num_bg%d", page_)));
  ShowStage();
}

void TotalRechargeRewardView::ShowArrows() {
  Show("btn_left_page", page_ != 1);
  Show("btn_right_page", page_ != MAX_PAGE_COUNT);
}

void TotalRechargeRewardView::ShowStage() {
  const int seq = page_ - 1;
  const std::vector<ItemDataWrapper> items = Data::GetItemListBySeq(seq);
  if (items.empty()) return;
  reward_parts::FillCells(cells_, items);
  if (cells_[0]) cells_[0]->SetQualityEffect(kFirstCellEffect);
  // Without a state the button and its effect stay as they were, while the items are already those
  // of the new page.
  const std::optional<Data::ClaimState> state = Data::StageState(seq);
  if (!state) return;
  reward_parts::SetButton(*this, kButton, *state);
  // The effect follows the claim state alone, so it goes out on stages that are claimed or not yet
  // reached.
  if (button_effect_) button_effect_->SetVisible(*state == Data::ClaimState::kClaim);
}

void TotalRechargeRewardView::OnPress() {
  const std::optional<int64_t> total = Data::GetTotalRecharge();
  const std::optional<int64_t> need = Data::GetChongzhiBySeq(page_ - 1);
  if (!total || !need) return;
  // Reaching the need exactly is enough: with a need of 500, a total of 499 opens the top-up and
  // 500 sends the claim. The claimed state isn't tested here, as SetButton has turned off the
  // button's taps for it.
  if (*need > *total) return reward_parts::OpenTopUp();
  RechargeRewardCtrl::SendChongzhiFetchReward(
      CHONGZHI_REWARD_TYPE::CHONGZHI_REWARD_TYPE_DIFF_WEEKDAY_TOTAL, page_ - 1);
}

}  // namespace corvanth
