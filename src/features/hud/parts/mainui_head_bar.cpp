/*
 * Shows the main role's data in the head panel and keeps it up to date. OpenCallback fills in the
 * values once and then subscribes; from there RoleDataChangeCallback passes each handled change to
 * the setter for that field. A change of power takes a longer way, through a delay timer and,
 * while the HUD is covered, a wait for it to clear, before PlayCapabilityChangeEffect shows it.
 * Refresh deals only with which controls are visible. Effects that end or are removed are held by
 * handles, which are tested before use.
 */
#include "features/hud/parts/mainui_head_bar.h"

#include "base/count_down_manager.h"
#include "base/maths.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/hud/hud.h"
#include "features/hud/mainui_data.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "player/role/role_events.h"
#include "player/unlock/fun_open.h"
#include "player/vip/vip_data.h"
#include "ui/controls/number_bar.h"
#include "ui/controls/progress_bar.h"
#include "ui/notices/avatar_manager.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/screen_covers.h"
#include "ui/widgets/button.h"
#include "ui/windows/popup_queue.h"

namespace corvanth {
namespace {

constexpr float kAvatarRadius = 42;
// Below this the warning effect plays over the bar; at exactly 30 it is already off.
constexpr double kLowHpPercent = 30;
constexpr int kLowHpEffect = 513;
// The hit points regained: a plus and green digits that rise twice 22 over the bar, fading on the
// second rise.
constexpr float kRecoveryScale = 0.6F;
constexpr float kRecoveryAcross = 0.75F;  // Of the bar's width, clear of its own numbers.
constexpr int kRecoveryOrder = 10;
constexpr float kRecoveryRise = 22;
constexpr double kRecoveryRiseSeconds = 0.3;
constexpr double kRecoveryFadeSeconds = 0.5;
constexpr int kPowerEffect = 200;
constexpr float kCapabilitySpacing = -2;
constexpr int kVipEffect = 3092;
constexpr float kVipEffectScale = 0.7F;
// The badge's red dot sits on its top right corner, over the attention effect.
constexpr float kRemindInset = 4;
constexpr int kRemindZOrder = 2;
// The badge's right part, beside the word on its picture.
constexpr Rect kVipDigits{Vec2{31, 0}, Size{31, 26}};
constexpr double kEffectFrameTime = 0.17;
// Counted from the first change of a burst.
constexpr double kCapabilityDelay = 0.5;
constexpr int kExpPoolReminderLevel = 120;
constexpr int kAddHpEffect = 3045;
constexpr int kTimedVipCard = 3;
constexpr TextStyle kVipTimeStyle{.size = 16, .outline = 2};
constexpr float kVipTimeBelow = 10;

// Days, hours and minutes each with a colon where there are any, then the seconds, without zeros
// in front: "2:3:15:9", "4:0".
std::string VipTimeText(double seconds) {
  const TimeSpan left = TimeUtil::Format2TableDHMS(seconds);
  std::string text;
  // A unit that is zero is left out together with its colon: hour 1, min 0 and s 5 give "1:5".
  if (left.day > 0) text += Format("%d:", left.day);
  if (left.hour > 0) text += Format("%d:", left.hour);
  if (left.min > 0) text += Format("%d:", left.min);
  return text + Format("%d", left.s);
}

bool ShowsOffers() { return !IS_FREE_VERSION() && !IS_AUDIT_VERSION(); }

// A negative value counts as 0 here, both for the number on the bar and for the gain worked out
// from it, so the two agree.
int64_t Capability() { return std::max<int64_t>(0, RoleData::Vo().capability); }

void OpenWindow(std::string_view module_name) { FunOpen::Instance().OpenViewByName(module_name); }

}  // namespace

MainuiHeadBar::MainuiHeadBar()
    : HudPiece("layout_head"),
      hp_bar_(Place<ProgressBar>("ph_hp", "progress_red")),
      capability_(Place<NumberBar>("ph_capability", ResPath::GetMainuiRoot() + "num1_")),
      vip_number_(GetNode("btn_vip").Add<NumberBar>(ResPath::GetMainuiRoot() + "num5_",
                                                    NumberBarGravity::Center)),
      vip_remind_(GetNode("btn_vip").Add<Sprite>(ResPath::GetCommon("remind_bg3"))),
      exp_pool_(Place<ExpPoolIcon>("ph_exp_pool")) {
  auto avatar = std::make_unique<Sprite>(AvatarManager::GetDefAvatar(1),
                                         Size{2 * kAvatarRadius, 2 * kAvatarRadius});
  // The plain pointer is taken before the move below hands the sprite to the clipping node, which
  // sits in the portrait. UpdateMainRoleAvatar changes the picture through it, so the sprite must
  // stay there as long as the panel does.
  avatar_ = avatar.get();
  Node& portrait = GetNode("ph_avatar");
  portrait.AddChild(AvatarManager::AvatarClippingNode(std::move(avatar), kAvatarRadius))
      .SetPosition(portrait.ContentSize().Center());

  hp_bar_.SetFillPicture(ResPath::GetMainui("loading_hp"));
  capability_.SetSpace(kCapabilitySpacing);
  vip_number_.SetName("number_vip");
  vip_number_.SetFrame(kVipDigits);
  vip_number_.SetSpace(0);
  vip_number_.SetNumber(0);
  RenderUnit::CreateEffect(kPowerEffect, GetNode("img_power"), {.z_order = -1}).SetFlipX(true);
  vip_effect_ = RenderUnit::CreateEffect(kVipEffect, GetNode("btn_vip"));
  vip_effect_->SetScale(kVipEffectScale);
  vip_effect_->SetName("effect_vip");
  Node& badge = GetNode("btn_vip");
  vip_remind_.SetName("img_vip_remind");
  // Four in from the right edge and level with the top one: on a badge 60 wide, x is 56.
  vip_remind_.SetPosition({badge.ContentSize().width - kRemindInset, badge.ContentSize().height});
  vip_remind_.SetZOrder(kRemindZOrder);
  vip_remind_.SetVisible(false);

  ScreenCovers::Instance().Add(GetNode("layout_head"));
  // The portrait is a plain picture that answers a tap: it does not sink under the finger.
  OnClick("btn_head", [] { OpenWindow(GuideModuleName::RoleView); });
  OnClick("btn_head_recharge", [] { OpenWindow(GuideModuleName::Recharge); });
  OnClick("btn_vip", [this] { OnClickVip(); });
}

void MainuiHeadBar::OpenCallback() {
  // The subscriptions below tell of later changes only, so everything is set once by hand first.
  Text("lbl_role_name").Set(RoleData::Vo().name);
  UpdateMainRoleAvatar();
  SetMainRoleLevel();
  SetMainRoleHp();
  SetMainRoleVip();
  SetAttackMode();
  // Set directly and not through SetMainRoleCapability, so that opening the panel does not
  // announce the whole power as a gain. Rolling is switched on afterwards, for the numbers that
  // follow.
  capability_.SetNumber(Capability());
  capability_.SetNumRoll(true);

  Scope& scope = GetScope();
  scope += RoleData::Instance().NotifyAttrChange(
      [this](const RoleChange& change) { RoleDataChangeCallback(change); });
  scope += GlobalEventSystem::Bind(VipEventType::VIP_INFO_CHANGE, [this] { SetMainRoleVip(); });
  scope += Remind::Instance().Watch({RemindId::vip_level_gift},
                                    [this](int count) { vip_remind_.SetVisible(count > 0); });
}

void MainuiHeadBar::Refresh() {
  Show("layout_head", MainuiData::CanShowMainRoleHead());
  Show("btn_vip", ShowsOffers());
  // The recharge button asks only whether its window can be reached, while the badge and the
  // experience pool also depend on ShowsOffers.
  Show("btn_head_recharge", FunOpen::Instance().HasRoute(GuideModuleName::Recharge));
  Show("ph_exp_pool", ShowsOffers() && Hud::Instance().open_exp_pool.Provided());
}

void MainuiHeadBar::RoleDataChangeCallback(const RoleChange& change) {
  // Either value alters the percentage, so both lead to the same full recalculation.
  if (change.Is(&RoleVo::hp) || change.Is(&RoleVo::max_hp)) {
    SetMainRoleHp();
  } else if (change.Is(&RoleVo::capability)) {
    // The number on the bar is left as it is for now; PlayCapabilityChangeEffect needs the old one
    // to work out the gain.
    SetMainRoleCapability();
  } else if (change.Is(&RoleVo::avatar_key_big) || change.Is(&RoleVo::prof)) {
    UpdateMainRoleAvatar();
  } else if (change.Is(&RoleVo::level)) {
    SetMainRoleLevel();
  } else if (change.Is(&RoleVo::attack_mode)) {
    SetAttackMode();
  } else if (change.Is(&RoleVo::name)) {
    Text("lbl_role_name").Set(RoleData::Vo().name);
  } else if (change.Is(&RoleVo::vip_level)) {
    SetMainRoleVip();
    // Only the step from no VIP level to some level counts: 0 to 3 raises the reminder, 3 to 4
    // does not.
    if (change.old_value == 0 && change.new_value > 0) exp_pool_.CreateExpLevelRemind(true);
  }
}

void MainuiHeadBar::UpdateMainRoleAvatar() {
  const RoleVo& role = RoleData::Vo();
  AvatarManager::Instance().UpdateAvatarImg(*avatar_, role.role_id, role.prof, true);
  const RoleProf prof = RoleData::GetRoleBaseProf();
  Image("img_prof")
      .SetPicture(ResPath::GetMainui(Format("transfer_%d_%d", prof.base, prof.transfer_level)));
}

void MainuiHeadBar::SetMainRoleLevel() {
  const PeakLevel level = RoleData::GetDianFengLevel(RoleData::Level());
  Show("img_peak", level.is_peak);
  Text("lbl_role_level").Set(Format("%d", level.level));
  // Compared with the role's raw level, not with level.level, the number shown on the label.
  if (RoleData::Level() == kExpPoolReminderLevel) exp_pool_.CreateExpLevelRemind(false);
}

void MainuiHeadBar::SetMainRoleHp() {
  // Hit points below zero count as 0, and a maximum of zero counts as 1 so that the division
  // holds. With 250 of 1000 the bar stands at 25 percent and the warning plays; with 300 it stands
  // at 30 and the warning goes.
  const int64_t hp = std::max<int64_t>(0, RoleData::Vo().hp);
  const auto max_hp = static_cast<double>(std::max<int64_t>(1, RoleData::Vo().max_hp));
  const double percent = 100 * static_cast<double>(hp) / max_hp;
  hp_bar_.SetPercent(percent);
  hp_bar_.SetText(Format("%d", hp));

  if (percent >= kLowHpPercent) {
    // Nothing clears the handle here: it is expected to turn null once its node is gone, which
    // lets the branch below make a new effect at the next drop. While the effect lives, further
    // hits add no second one.
    if (low_hp_effect_) low_hp_effect_->RemoveFromParent();
  } else if (!low_hp_effect_) {
    low_hp_effect_ = RenderUnit::CreateEffect(kLowHpEffect, GetNode("ph_hp"),
                                              {.frame_interval = kEffectFrameTime});
    low_hp_effect_->SetName("effect_low_hp");
  }
}

// A burst of changes, as from putting on a whole set of gear, is shown as one.
void MainuiHeadBar::SetMainRoleCapability() {
  // Later changes neither restart the timer nor need to be stored, because the role's power is
  // read when it fires. Changes at 0, 0.2 and 0.4 seconds all show in one line at 0.5.
  if (capability_timer_.Active()) return;
  capability_timer_ =
      GlobalTimerQuest::AddDelayTimer([this] { PlayCapabilityChangeEffect(); }, kCapabilityDelay);
}

void MainuiHeadBar::PlayCapabilityChangeEffect() {
  using namespace actions;
  PopupQueue& popups = PopupQueue::Instance();
  // While the HUD is covered the bar keeps its old number, so the gain worked out after the wait
  // covers everything that changed meanwhile. The check on the token keeps several calls from
  // connecting several times.
  if (!popups.IsHudClear()) {
    if (!waiting_for_hud_.Active()) {
      waiting_for_hud_ = popups.hud_cleared.Connect([this] {
        // Cleared before the call, which may find the HUD covered again and must then be able to
        // connect anew.
        waiting_for_hud_.Reset();
        PlayCapabilityChangeEffect();
      });
    }
    return;
  }
  // Has to be taken before the bar is given the new number, or it would come out as 0. With 1000
  // on the bar and a power of 1300 it is 300.
  int64_t gain = Capability() - capability_.GetNumber();
  // Changes that cancel out, such as taking a piece of gear off and putting it back within the
  // delay, show nothing.
  if (gain == 0) return;
  capability_.SetNumber(Capability());
  // One line at a time: a gain while the last line still shows takes its place with the sum.
  if (power_change_) {
    gain += shown_gain_;
    power_change_->RemoveFromParent();
  }
  shown_gain_ = gain;

  // Sign and colour follow the sum: if +300 is still showing when 100 is lost, the new line reads
  // +200 in the colour of a gain. A loss gets no added sign, since the number brings its own
  // minus.
  const TextStyle style{.size = 30,
                        .color = gain > 0 ? Color::Rgb(0xffd970) : Color::Rgb(0xff6a5c),
                        .bold = true,
                        .outline = 2.5};
  // Above the windows that may open while it rises.
  auto& label = HandleRenderUnit().AboveUi().Add<Label>(
      Lang("Mainui", "PowerChange", gain > 0 ? "+" : "", gain), style);
  label.SetName("lbl_power_change");
  power_change_ = label;
  label.SetPosition({ContentSize().width / 2, ContentSize().height * 0.27});
  label.SetScale(1.5F);
  // Shrinks into place, rises, holds, then rises again while fading: 0.15 + 0.35 + 0.5 + 0.4, or
  // 1.4 seconds in all. RemoveSelf ends the line's life, and a gain that comes later starts a new
  // sum.
  label.RunAction(Sequence({ScaleTo(0.15, 1), MoveBy(0.35, {0, 36}), Delay(0.5),
                            Spawn({MoveBy(0.4, {0, 30}), FadeOut(0.4)}), RemoveSelf()}));
}

void MainuiHeadBar::SetMainRoleVip() {
  const int level = VipData::GetRoleVipLevel();
  // A level with a badge picture of its own needs no digits; the others share the general picture,
  // with the digits laid over it.
  const std::optional<std::string> own_badge = MainuiData::GetVipLevelRes(level);
  Button("btn_vip").SetPicture(own_badge.value_or(ResPath::GetMainui("role_head_mainui_vip")));
  vip_number_.SetVisible(!own_badge);
  vip_number_.SetNumber(level);
  // Null once OnClickVip has removed the effect, which only the constructor makes.
  if (!vip_effect_) return;
  // The plain rule calls for attention whenever the role is no VIP. Where no VIP window is plugged
  // in, the tap it invites would open nothing, so it stays still there.
  vip_effect_->SetVisible(!VipData::IsVip() && FunOpen::Instance().HasRoute(GuideModuleName::Vip));
}

void MainuiHeadBar::OnClickVip() {
  if (vip_effect_) vip_effect_->RemoveFromParent();
  OpenWindow(GuideModuleName::Vip);
}

void MainuiHeadBar::SetAttackMode() {
  const int mode = RoleData::Vo().attack_mode;
  // A negative mode takes the picture of mode 0.
  Button("btn_atk_mode").SetPicture(ResPath::GetMainui(Format("atk_mode_%d", std::max(0, mode))));
}

void MainuiHeadBar::PlayAddHpEffect() {
  // A flash still playing is replaced, so that quick calls restart it and do not pile up.
  if (add_hp_effect_) add_hp_effect_->RemoveFromParent();
  add_hp_effect_ = RenderUnit::CreateEffect(kAddHpEffect, GetNode("ph_hp"),
                                            {.frame_interval = kEffectFrameTime, .loops = 1});
  add_hp_effect_->SetName("effect_add_hp");
}

void MainuiHeadBar::UpdateVipTime() {
  Node& badge = GetNode("btn_vip");
  if (!vip_time_) {
    vip_time_ = &badge.Add<Label>("", kVipTimeStyle);
    vip_time_->SetName("lbl_vip_time");
    vip_time_->SetPosition({badge.ContentSize().width / 2, -kVipTimeBelow});
  }
  const VipData& vip = VipData::Instance();
  const double left = static_cast<double>(vip.GetVipEndTime()) - TimeCtrl::GetServerTime();
  // The old countdown is stopped and its text wiped before the check below, so a card that has run
  // out or is of another type leaves the label empty. Calling this again after the end time has
  // moved starts afresh from the new one.
  vip_timer_.Reset();
  vip_time_->Set("");
  if (left <= 0 || vip.GetVipTimeCardType() != kTimedVipCard) return;
  vip_timer_ = CountDownManager::AddCountDown(
      "vip_timer",
      {.total_time = left,
       .on_update = [this](double elapsed,
                           double total) { vip_time_->Set(VipTimeText(total - elapsed)); },
       .on_complete = [this] { vip_time_->Set(""); }});
}

void MainuiHeadBar::SetRoleRecover(int64_t amount) {
  using namespace actions;
  Node& bar = GetNode("ph_hp");
  // On a bar 200 wide and 20 high this is (150, 10).
  const Vec2 start{bar.ContentSize().width * kRecoveryAcross, bar.ContentSize().height / 2};
  if (!recovery_) {
    recovery_ = &bar.Add<Node>();
    recovery_->SetName("img_recovery");
    recovery_->SetZOrder(kRecoveryOrder);
    auto& plus = recovery_->Add<Sprite>(ResPath::GetFightResPath("g_plus"));
    plus.SetScale(kRecoveryScale);
    recovery_digits_ = &recovery_->Add<NumberBar>(ResPath::GetFightResPath("g_"));
    recovery_digits_->SetScale(kRecoveryScale);
    // Half the plus's drawn width to the right of the node's origin: for a plus 40 wide, 40 * 0.6
    // / 2 = 12.
    recovery_digits_->SetPosition({plus.ContentSize().width * kRecoveryScale / 2, 0});
  }
  recovery_digits_->SetNumber(amount);
  // The node is used again for each recovery. The last run may still be moving it, or have left it
  // transparent and 44 higher, so its actions, opacity and position are all set back before the
  // new run. The newer amount replaces the older; they are not added up.
  recovery_->StopAllActions();
  recovery_->SetOpacity(255);
  recovery_->SetVisible(true);
  recovery_->SetPosition(start);
  recovery_->RunAction(Sequence(
      {MoveBy(kRecoveryRiseSeconds, {0, kRecoveryRise}),
       Spawn({MoveBy(kRecoveryFadeSeconds, {0, kRecoveryRise}), FadeOut(kRecoveryFadeSeconds)})}));
}

}  // namespace corvanth
