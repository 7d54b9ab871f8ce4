/*
 * Shows one attacker at a time as a tappable head and strikes back when it is tapped. Reports of
 * attacks create the icon or keep it alive, and a repeated check takes it down once the attacker
 * stops or leaves the scene. A tap removes the icon, settles the attack mode, and then attacks at
 * once or after a short wait. The attacker is kept as a role id and looked up again when needed,
 * as the role may be gone by then.
 */
#include "features/hud/combat/counter_attack_panel.h"

#include "base/status.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "features/hud/hud_api.h"
#include "protocol/game_enum.h"
#include "protocol/scene_type.h"
#include "ui/layout/xui.h"
#include "ui/notices/avatar_manager.h"
#include "ui/render_unit.h"
#include "world/actors/main_role.h"
#include "world/fight/fight_ctrl.h"
#include "world/scene/party_seams.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// The icon keeps to the left of its slot, clear of the notice that names the attacker.
constexpr Size kSize{240, 76};
constexpr Rect kIconFrame{0, 0, 76, 76};
constexpr int kGlowEffect = 3075;
constexpr int kGlowZOrder = 1000;  // Over the frame, the head and the badge.
constexpr double kPauseAfterIcon = 3;
constexpr double kPauseAfterOwnAttack = 2;
constexpr double kLingerSeconds = 3;
constexpr double kModeChangeSeconds = 0.3;

// The head of the attacker, with a pulsing badge.
class BeAttackIcon : public LayoutPanel {
 public:
  BeAttackIcon(int64_t role_id, int prof) : LayoutPanel("combat_hud_ui_cfg", "layout_be_attacked") {
    SetName("BeAttackIcon");
    AvatarManager::Instance().UpdateAvatarImg(Image("img_attacker"), role_id, prof, false);
    RenderUnit::CreateEffect(kGlowEffect, *this, {.z_order = kGlowZOrder});
    using namespace actions;
    Image("img_be_atked").RunAction(RepeatForever(Sequence({ScaleTo(0.3, 1.2F), ScaleTo(0.3, 1)})));
  }
};

// The mildest mode in which the attacker is an enemy.
int CounterAttackMode(const RoleVo& attacker) {
  using namespace GameEnum;
  const RoleVo& self = RoleData::Vo();
  const bool guild_differs = self.guild_id != 0 && attacker.guild_id != self.guild_id;
  // An attacker outside the team is answered in guild mode, whatever the guilds are.
  if (!PartySeams::Instance().is_team_member(attacker.role_id)) return ATTACK_MODE_GUILD;
  const bool spares_guild =
      self.attack_mode == ATTACK_MODE_GUILD || self.attack_mode == ATTACK_MODE_BANGPAI;
  // A teammate needs more: with guild 7 against guild 9, a player already in one of the two guild
  // modes keeps it. The same guild, or no guild of one's own, leads to ATTACK_MODE_ALL.
  return spares_guild && guild_differs ? self.attack_mode : ATTACK_MODE_ALL;
}

void DoAttackOnBeAttacked(Role& attacker) {
  Scene::Instance().GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::NOT);
  hud::SetTargetObj(&attacker);
  attacker.OnClick();
  // Reads the tile at the moment of the strike, so a delayed one goes to where the attacker stands
  // by then.
  FightCtrl::Instance().DoAtkOperate({.tile = attacker.GetLogicPos(), .target_obj = attacker});
}

}  // namespace

CounterAttackPanel::CounterAttackPanel() {
  SetContentSize(kSize);
  GetScope() += GlobalEventSystem::Bind(FightEventType::MAIN_ROLE_BE_ATTACKED,
                                        [this](const Role* role) { CreateBeAttackedIcon(*role); });
}

void CounterAttackPanel::CreateBeAttackedIcon(const Role& attacker) {
  const double now = Status::NowTime();
  if (remove_attacked_icon_time_ && now - *remove_attacked_icon_time_ <= kPauseAfterIcon) return;
  // These returns also keep be_attacked_time_ from being renewed. If the last counted report came
  // at 9.5 and the player strikes at 10, reports up to 12 are dropped, and without a later one the
  // icon goes at the first check after 12.5.
  if (now - Scene::Instance().GetMainRole().GetLaskAtkTime() <= kPauseAfterOwnAttack) return;
  if (!be_attacked_icon_) {
    role_id_ = attacker.GetRoleId();
    Node& icon = Add<BeAttackIcon>(role_id_, attacker.GetVo().prof);
    icon.SetFrame(kIconFrame);
    icon.SetOnClick([this] { ClickBeAttackedIconHandler(); });
    // Kept in the icon's own scope, so the check ends together with the icon.
    icon.GetScope() += GlobalTimerQuest::AddRunQuest([this] { UpdateBeAttackedIcon(); }, 1);
    be_attacked_icon_ = icon;
  }
  // While an icon stands, a second attacker neither replaces it nor prolongs it.
  if (attacker.GetRoleId() == role_id_) be_attacked_time_ = now;
}

void CounterAttackPanel::UpdateBeAttackedIcon() {
  const bool has_stopped = Status::NowTime() - be_attacked_time_ > kLingerSeconds;
  if (has_stopped || !Scene::Instance().GetObjectByRoleId(role_id_)) RemoveBeAttackedIcon();
}

void CounterAttackPanel::RemoveBeAttackedIcon() {
  // The handle is not reset here; CreateBeAttackedIcon relies on it reading as empty once the icon
  // is gone.
  be_attacked_icon_->RemoveFromParent();
  remove_attacked_icon_time_ = Status::NowTime();
}

void CounterAttackPanel::ClickBeAttackedIconHandler() {
  // Comes before the lookup, so the icon goes even if the attacker has left. role_id_ keeps its
  // value for that lookup.
  RemoveBeAttackedIcon();
  Role* attacker = Scene::Instance().GetObjectByRoleId(role_id_);
  if (!attacker) return;
  // In GongChengZhan this value stands and no change of mode is sent.
  int mode = GameEnum::ATTACK_MODE_ALL;
  if (Scene::Instance().GetSceneType() != SceneType::GongChengZhan) {
    mode = CounterAttackMode(attacker->GetVo());
    hud::SendSetAttackMode(mode, /*is_fanji=*/1);
  }
  // With the mode already right there is nothing to wait for. Otherwise the strike comes 0.3 s
  // later, through a handle, since the attacker may leave the scene in between.
  if (mode == RoleData::Vo().attack_mode) return DoAttackOnBeAttacked(*attacker);
  GetScope() += GlobalTimerQuest::AddDelayTimer(
      [target = Handle<Role>(attacker)] {
        if (target) DoAttackOnBeAttacked(*target);
      },
      kModeChangeSeconds);
}

}  // namespace corvanth
