/*
 * Runs the role's stay in the hunting ground: Enter and Out frame it, the battle update works in
 * between, and scene pushes drive the chief's badge. Enter keeps the player's attack mode and Out
 * gives it back, so the two belong together. SetLieKunViewTime turns the chief's server time into
 * seconds left, and OpenBossFlushCountDown decides from them whether the badge shows.
 */
#include "features/social/guild/liekun/liekun_scene_logic.h"

#include "features/social/guild/liekun/guild_liekun.h"
#include "features/social/guild/liekun/liekun_rules.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "protocol/activity_type.h"
#include "protocol/game_enum.h"
#include "ui/render_unit.h"
#include "ui/windows/view_manager.h"
#include "world/actors/main_role.h"
#include "world/logic/auto_battle.h"
#include "world/logic/logic_consts.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"
#include "world/scene/target_selection.h"

namespace corvanth {
namespace {

// The frame waits two seconds between walks towards a monster; here it never waits.
constexpr double kWalkAtOnce = 3;
// The badge stands above the middle of the screen.
constexpr float kBadgeAboveMiddle = 200;
constexpr Vec2 kDigitsAt = {225, 5};

SceneCountDownBadge::Look BossFlushLook() {
  return SceneCountDownBadge::AboveMiddle(LieKunSceneLogic::kBossFlushKey,
                                          ResPath::GetScene("liekun_boss_flush"), kDigitsAt,
                                          kBadgeAboveMiddle, IPHONE_X_SIZE);
}

}  // namespace

LieKunSceneLogic::LieKunSceneLogic()
    : CrossServerMemberLogic(SceneType::CROSS_LIEKUN), boss_flush_countdown_ui_(BossFlushLook()) {}

LieKunSceneLogic::~LieKunSceneLogic() = default;

void LieKunSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CrossServerMemberLogic::Enter(old_type, new_type);
  ViewManager::Instance().CloseAllView();
  if (GuildLieKun* liekun = GuildLieKun::TryInstance()) liekun->OpenLieKunFollow();
  OpenActivitySceneCd(ACTIVITY_TYPE::KF_LIEKUN);
  // Kept before guild mode is set on the next line; the other way round, guild mode itself would
  // be kept and restored on leaving.
  before_act_mode_.Keep();
  HudLink::Instance().set_attack_mode(GameEnum::ATTACK_MODE_BANGPAI, true);
}

void LieKunSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CrossServerMemberLogic::Out(old_type, new_type);
  if (GuildLieKun* liekun = GuildLieKun::TryInstance()) liekun->CloseLieKunFollow();
  before_act_mode_.Restore(true);
}

// With nothing targeted, an enemy role near by is fought before any monster.
bool LieKunSceneLogic::GuaiJiMonsterUpdate(double now, double elapsed) {
  Battle().SetNextWalkTime(now - kWalkAtOnce);
  // Picking up an item ends this update: no target is sought and the base class does not run.
  if (RolePickUpFallItem()) return true;
  if (HudLink::GetTargetObj() == nullptr) {
    Scene& scene = Scene::Instance();
    const MainRole& self = scene.GetMainRole();
    // The helper is given a squared distance, so the radius is multiplied by itself, in double.
    const double squared =
        double{COMMON_CONSTS::SELECT_OBJ_DISTANCE} * COMMON_CONSTS::SELECT_OBJ_DISTANCE;
    SceneObj* near =
        SelectObjHelper(scene.GetRoleList(), self.GetLogicPos(), squared, SelectType::Enemy).object;
    // IsRole has to come before the cast to Role, which is not checked at run time.
    if (near != nullptr && near->IsRole() && IsRoleEnemy(static_cast<const Role&>(*near), self)) {
      HudLink::SetTargetObj(near);
      SetGuaiJi(GUAI_JI_TYPE::ROLE);
    }
  }
  // Runs after the search, so that a role just made the target is already in place for it.
  return CrossServerMemberLogic::GuaiJiMonsterUpdate(now, elapsed);
}

std::optional<TilePos> LieKunSceneLogic::GetGuiJiMonsterPos() const {
  return CrossServerRules::NearestMonsterRecord(kMonsterSearchTiles);
}

void LieKunSceneLogic::SetLieKunViewTime(const std::vector<int64_t>& boss_next_flush_timestamp) {
  // An empty list has no first entry to read, so the badge closes before front() is reached.
  if (boss_next_flush_timestamp.empty()) return boss_flush_countdown_ui_.Close();
  OpenBossFlushCountDown(static_cast<double>(boss_next_flush_timestamp.front()) -
                         TimeCtrl::GetServerTime());
}

// A second push while the count-down runs leaves it be.
void LieKunSceneLogic::OpenBossFlushCountDown(double remaining) {
  // Exactly 30 seconds still opens the badge. With the chief due at 1000, a push at server time
  // 960 leaves 40 and closes it; one at 975 leaves 25 and opens it.
  if (remaining > LieKunRules::kChiefWarningSeconds) return boss_flush_countdown_ui_.Close();
  boss_flush_countdown_ui_.Open(remaining);
}

}  // namespace corvanth
