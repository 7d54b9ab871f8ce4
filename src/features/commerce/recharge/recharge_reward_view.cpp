/*
 * Shows the first top-up rewards as three pages, one for each tier, and lets the player claim a
 * tier or go to top up. The tier in tab_index_ is shared by drawing, flushing and pressing, so the
 * button acts on the page that is shown. Selections go through the radio group, whose callback
 * runs SwitchTier; that stores the tier, swaps the pages and fills them. A flush needs the record,
 * redraws the button and the reminders, and then selects a tier. LoadCallBack has to hook up the
 * callback before it makes the first selection.
 */
#include "features/commerce/recharge/recharge_reward_view.h"

#include "base/format.h"
#include "base/maths.h"
#include "engine/actions/actions.h"
#include "features/commerce/recharge/recharge_reward_ctrl.h"
#include "features/commerce/recharge/recharge_reward_data.h"
#include "features/commerce/recharge/reward_parts.h"
#include "features/common/items/base_cell.h"
#include "features/common/model_animate.h"
#include "features/common/roles/role_display.h"
#include "framework/constants/frame_time.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"
#include "protocol/recharge_reward.h"
#include "ui/widgets/radio_button.h"

namespace corvanth {
namespace {

namespace Data = RechargeRewardData;

constexpr std::string_view kTierButtons = "layout_toggle_btn";
constexpr std::string_view kButton = "layout_recharge_some";
// Replaces the shared captions for claiming and topping up; the claimed caption is the same as the
// default one.
constexpr reward_parts::Captions kCaptions{
    .claim = "img_lingqu", .top_up = "chongzhi", .claimed = "btn_name_ylq"};
// The cells that carry the not-for-sale mark, for each tier.
constexpr int kMarkedCells[RechargeRewardView::kTiers] = {3, 4, 3};

// The showcases.
constexpr int kTierOneBody = 5;
constexpr int kTierOneMount = 13;
constexpr int kTierTwoPet = 11;
constexpr int kTierTwoEffect = 11002;
constexpr int kTierThreeWing = 50;
constexpr int kTierThreeMount = 101;
constexpr double kMountFrameSeconds = 0.13;
constexpr double kPetFrameSeconds = 0.17;
constexpr double kEffectFrameSeconds = 0.13;
// The common small jump of a showcased effect: its height in points, and the time of one jump.
constexpr float kJumpHeight = 10;
constexpr double kJumpSeconds = 1.2;

// Returns the placed model so that the caller can add to it, as tier two does with its jump.
ModelAnimate& PlaceModel(const LayoutNodes& window, std::string_view placeholder,
                         ModelAnimate::PathFunc paths, double frame_seconds, int res_id) {
  auto& model = window.Place<ModelAnimate>(placeholder, paths);
  model.SetFrameInterval(frame_seconds);
  model.Show(res_id);
  return model;
}

}  // namespace

RechargeRewardView::RechargeRewardView()
    : XuiBaseView({.view_name = std::string(GuideModuleName::FirstCharge),
                   .title = Lang("RechargeReward", "FirstTitle"),
                   .config_tab = {{"rechargereward_ui_cfg", 1}},
                   .texture_path_list = {ResPath::GetRechargeReward.Atlas()},
                   .is_modal = true}) {}

// Only stores the request; ShowIndexCallBack or the next flush passes it to the radio group. The
// flag makes OnFlush keep this tier instead of choosing one from the record.
void RechargeRewardView::SetSelectIndex(int tier) {
  tab_index_ = tier;
  is_jump_index_ = true;
}

// The window keeps its drawn size on every screen. Stretching its root by the screen's width over
// the design width (and its height over the design height) would squash or widen the art on any
// screen of another shape; the frame centres it instead.
void RechargeRewardView::LoadCallBack(int, int loaded_times) {
  // Callbacks and cells are set up at the first load only; going on at a later one would place a
  // second set of cells.
  if (loaded_times > 1) return;
  OnClick(kButton, [this] { OnPress(); });
  // Tiers two and three start hidden, so that the pages don't lie over each other before a tier is
  // selected.
  for (int tier = 2; tier <= kTiers; ++tier) Show(Format("layout_recharge_%d", tier), false);
  for (int cell = 1; cell <= kCells; ++cell) {
    BaseCell& made = Place<BaseCell>(Format("ph_item_%d", cell), ItemTipOrigin::FROM_RECHARGE);
    made.SetCellBg(ResPath::GetCommon("cell_110"));
    cells_[cell - 1] = made;
  }
  RadioButton& tiers = Radio(kTierButtons);
  tiers.SetSelectCallback([this](int tier) { SwitchTier(tier); });
  // Comes after the callback is set, since this selection is what draws the first page through
  // SwitchTier. A tier stored before the load is taken up here.
  tiers.SelectIndex(tab_index_);
}

void RechargeRewardView::ShowIndexCallBack(int) { Radio(kTierButtons).SelectIndex(tab_index_); }

// Ends the hold on a requested tier, so the next opening follows the record again. The last tier
// stays in tab_index_ as the starting point.
void RechargeRewardView::CloseCallBack(CloseReason) { is_jump_index_ = false; }

// The flags describe the released layout. Left set, they would make MakeShowcase return early on
// the next layout and leave its pages without models.
void RechargeRewardView::ReleaseCallBack() { showcase_made_ = {}; }

void RechargeRewardView::SwitchTier(int tier) {
  // Keeps the tier within 1 to 3, because it indexes showcase_made_ and kMarkedCells as tier - 1
  // further down.
  if (tier < 1 || tier > kTiers) return;
  tab_index_ = tier;
  for (int page = 1; page <= kTiers; ++page) Show(Format("layout_recharge_%d", page), page == tier);
  MakeShowcase(tier);
  FillCells(tier);
  if (const std::optional<FirstRechargeRow> row = Data::GetFirstRechargeRow(tier)) {
    Image("img_left").SetPicture(ResPath::GetRechargeReward(row->show_left));
    Image("img_right").SetPicture(ResPath::GetRechargeReward(row->show_right));
  }
  // A page can be drawn before the record arrives, but its button can't: the state comes from the
  // record. OnFlush sets the button once there is one.
  if (Data::HasRecord()) SetButton(tier);
}

void RechargeRewardView::MakeShowcase(int tier) {
  // The exchange sets the flag and returns its old value. On the first visit to tier 2 it reads
  // false at index 1 and builds the models; on the next it reads true and stops, so no model is
  // placed twice.
  if (std::exchange(showcase_made_[tier - 1], true)) return;
  switch (tier) {
    case 1: {
      auto& role = Place<RoleDisplay>("ph_anim_shenwu");
      role.SetRoleVo(RoleData::Vo());
      role.SetFashionBody(kTierOneBody);
      PlaceModel(*this, "ph_anim_tianming", ResPath::GetMountAnimPath, kMountFrameSeconds,
                 kTierOneMount);
      break;
    }
    case 2: {
      PlaceModel(*this, "ph_anim_jcw", ResPath::GetShowLingChongAnimPath, kPetFrameSeconds,
                 kTierTwoPet);
      ModelAnimate& paper = PlaceModel(*this, "ph_anim_paper", ResPath::GetEffectAnimPath,
                                       kEffectFrameSeconds, kTierTwoEffect);
      // Each jump moves by {0, 0}, so it lands where it began and the endless repeat doesn't
      // drift.
      paper.RunAction(actions::RepeatForever(actions::JumpBy(kJumpSeconds, {0, 0}, kJumpHeight)));
      break;
    }
    // Tier three, the only one left after the range check in SwitchTier.
    default:
      PlaceModel(*this, "ph_anim_role", ResPath::GetShowLingYiAnimPath, FrameTime::RoleGuanghuan,
                 kTierThreeWing);
      PlaceModel(*this, "ph_anim_mount", ResPath::GetMountAnimPath, kMountFrameSeconds,
                 kTierThreeMount);
      break;
  }
}

void RechargeRewardView::FillCells(int tier) {
  const std::vector<ItemDataWrapper> rewards = Data::GetFirstRechargeRewardData(tier);
  // An empty list leaves the cells as they are; passing it on would blank all six.
  if (rewards.empty()) return;
  reward_parts::FillCells(cells_, rewards);
  for (int cell = 1; cell <= kCells; ++cell) {
    if (BaseCell* shown = cells_[cell - 1].Get()) {
      // Called for hidden marks too, since the cells are shared by the tiers. Tier 2 marks cells 1
      // to 4; going back to tier 1, which marks 3, has to take the mark off cell 4.
      reward_parts::MarkNotForSale(*shown, cell <= kMarkedCells[tier - 1]);
    }
  }
}

void RechargeRewardView::SetButton(int tier) {
  reward_parts::SetButton(*this, kButton, Data::FirstRechargeState(tier), kCaptions);
}

void RechargeRewardView::OnFlush(const FlushRequests&, int) {
  if (!Data::HasRecord()) return;
  SetButton(tab_index_);
  for (int tier = 1; tier <= kTiers; ++tier) {
    Show(Format("img_remind_bg%d", tier),
         Data::FirstRechargeState(tier) == Data::ClaimState::kClaim);
  }
  // A tier asked for by SetSelectIndex wins until the window closes; otherwise the record decides,
  // starting from the tier now shown.
  const int tier = is_jump_index_ ? tab_index_ : Data::ChooseFirstRechargeTier(tab_index_);
  Radio(kTierButtons).SelectIndex(tier);
}

void RechargeRewardView::OnPress() {
  if (!Data::HasRecord()) return;
  switch (Data::FirstRechargeState(tab_index_)) {
    case Data::ClaimState::kClaim:
      return RechargeRewardCtrl::SendChongzhiFetchReward(RECHARGEREWARD_REQ_TYPE::FIRST_RECHARGE,
                                                         tab_index_);
    case Data::ClaimState::kTopUp:
      return reward_parts::OpenTopUp();
    case Data::ClaimState::kClaimed:
      return;
  }
}

}  // namespace corvanth
