/*
 * Builds the showcase of the repeat top-up reward window on top of the shared once-view. The
 * constructor hands the base its name, title key, layout entry and the two RechargeRewardData
 * functions to use. MakeShowcase places the role model and the effect, and fills role_. Dress and
 * Turn work through that handle and do nothing while it is empty.
 */
#include "features/commerce/recharge/recharge_reward_again_view.h"

#include "engine/actions/actions.h"
#include "features/commerce/recharge/recharge_reward_data.h"
#include "features/common/model_animate.h"
#include "features/common/roles/role_display.h"
#include "framework/constants/frame_time.h"
#include "framework/constants/guide_module_name.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

constexpr int kFootprint = 124;
constexpr int kHalo = 130;
constexpr int kFashionWeapon = 3;
constexpr int kTreasureEffect = 8107;
constexpr float kRoleScale = 1.2F;
constexpr float kTreasureScale = 1.5F;
constexpr int kPower = 1000;
constexpr int kWays = 4;
// Above everything else on the treasure's panel.
constexpr int kTitleZ = 999999;
// The common small jump of a showcased effect.
constexpr float kJumpHeight = 10;
constexpr double kJumpSeconds = 1.2;

}  // namespace

// is_third 0 stands for the repeat reward; the third reward is claimed with 1.
RechargeRewardAgainView::RechargeRewardAgainView()
    : RechargeRewardOnceView({.view_name = GuideModuleName::RechargeAgain,
                              .title_key = "AgainTitle",
                              .layout_entry = 3,
                              .gift = &RechargeRewardData::GetZaiRechargeExtraReward,
                              .state = &RechargeRewardData::AgainState,
                              .is_third = 0}) {}

void RechargeRewardAgainView::MakeShowcase() {
  role_ = Place<RoleDisplay>("ph_show_display");
  role_->SetScale(kRoleScale);
  // Comes after role_ is set, since Dress returns at once on an empty handle.
  Dress();
  UntilRelease() +=
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_APPERANCE_CHANGE, [this] { Dress(); });
  OnClick("btn_left", [this] { Turn(1); });
  OnClick("btn_right", [this] { Turn(-1); });

  auto& treasure = Place<ModelAnimate>("ph_show_wuqi", ResPath::GetEffectAnimPath);
  treasure.SetScale(kTreasureScale);
  treasure.SetFrameInterval(FrameTime::Effect);
  treasure.Show(kTreasureEffect);
  // The jump has a zero offset, so each hop ends where it began and endless repeats don't drift.
  treasure.RunAction(actions::RepeatForever(actions::JumpBy(kJumpSeconds, {0, 0}, kJumpHeight)));
  GetNode("img_titile1").SetZOrder(kTitleZ);

  PlacePower("ph_power_role", kPower);
  PlacePower("ph_power_wuqi", kPower);
}

// The role as it looks now, with the reward's weapon for its profession.
void RechargeRewardAgainView::Dress() {
  if (!role_) return;
  role_->SetRoleVo(RoleData::Vo());
  role_->SetFootPrintResId(kFootprint);
  role_->SetGanghuanResId(kHalo);
  role_->SetWuQiResId(RoleData::BaseProf());
  role_->SetFashionWuqi(kFashionWeapon);
}

void RechargeRewardAgainView::Turn(int quarter_turns) {
  if (!role_) return;
  // Adding kWays keeps the sum from going negative, as % keeps the sign in C++: from direction 0,
  // a turn of -1 gives (0 - 1 + 4) % 4 = 3, and from 3 a turn of 1 wraps to 0.
  role_->SetDirectionAction((role_->GetDirection() + quarter_turns + kWays) % kWays);
}

}  // namespace corvanth
