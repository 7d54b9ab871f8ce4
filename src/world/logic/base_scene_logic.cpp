/*
 * Runs the life of a scene's logic and hands two larger jobs on: arrival at a goal goes to
 * Arrival, automatic fighting to AutoBattle, both owned by Members and built with a reference to
 * this logic. Enter settles what survives from the last scene, then decides whether fighting goes
 * on. Update gives the battle its time and, where the scene type wants it, polls the server for
 * the positions of objects. Most of the rest only forwards to the two parts.
 */
#include "world/logic/base_scene_logic.h"

#include "base/log.h"
#include "framework/tables/fb_scene_config_table.h"
#include "platform/native_bridge.h"
#include "world/actors/main_role.h"
#include "world/logic/arrival.h"
#include "world/logic/auto_battle.h"
#include "world/logic/logic_seams.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// Whoever restarts the client in the middle of a battle leaves "true" here.
constexpr std::string_view kResumeBattleKey = "GUA_JI_TYPE";

}  // namespace

struct BaseSceneLogic::Members {
  explicit Members(BaseSceneLogic& logic) : arrival(logic), battle(logic) {}

  Arrival arrival;
  AutoBattle battle;
};

BaseSceneLogic::BaseSceneLogic() : members_(std::make_unique<Members>(*this)) {}
// Defaulted here and not in the header, where Members is incomplete and the unique_ptr could not
// delete it.
BaseSceneLogic::~BaseSceneLogic() = default;

void BaseSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  Log("[BaseSceneLogic] enter, from type %d to %d", old_type, new_type);
  Scene& scene = Scene::Instance();
  const LogicSeams& seams = LogicSeams::Instance();
  CheckOperateCahche();
  if (old_type != SceneType::Common || new_type != SceneType::Common) {
    // A pending movement survives from one open-world scene to the next and within the guild war.
    // Even in the war, though, the signal that drops task automation still goes out.
    const bool stays_in_war = old_type == SceneType::KfGuildBattle && new_type == old_type;
    if (!stays_in_war) scene.ClearMovePosCache();
    seams.task_automation_dropped.Emit();
  }
  if (scene.HasMainRole()) {
    scene.GetMainRole().SetRoleVoValue(&RoleVo::own_drop_boss_count, 0);
    scene.GetMainRole().UpdateNameBoard();
  }
  ResumeBattle();
  if (!seams.has_cross_server_activity()) seams.connect_back();
}

void BaseSceneLogic::ResumeBattle() {
  const Scene& scene = Scene::Instance();
  const bool resumes = NativeBridge::getDataCache(kResumeBattleKey) == "true" &&
                       scene.HasMainRole() && !scene.GetMainRole().IsDead();
  // Cleared on each entry, after it was read, so one restart resumes at most one battle. A role
  // that is dead at that moment loses the chance.
  NativeBridge::setDataCache(kResumeBattleKey, "false");
  // A scene that does not fight by itself says so at once, so that the badge of a battle left
  // behind in the last scene does not stay over a hero who stands.
  const bool fights = resumes || scene.GetCurFbSceneCfg().is_auto_guaji == 1;
  SetGuaiJi(fights ? GUAI_JI_TYPE::MONSTER : GUAI_JI_TYPE::NOT);
}

void BaseSceneLogic::KeepBattleForRestart() {
  const Scene* scene = Scene::TryInstance();
  if (scene && scene->GetSceneLogic().GetIsGuaiJiing()) {
    NativeBridge::setDataCache(kResumeBattleKey, "true");
  }
}

void BaseSceneLogic::Update(double now, double elapsed) {
  if (Scene::Instance().HasMainRole()) Battle().Update(now, elapsed);
  if (CanGetMoveObj() && next_get_move_obj_time_ <= now) {
    // Counted from this update and not from the planned time, so a long pause is followed by one
    // request, not a burst.
    next_get_move_obj_time_ = now + GetMoveObjAllInfoFrequency();
    Scene::SendGetAllObjMoveInfoReq();
  }
}

std::string BaseSceneLogic::GetFbSceneShowFbIconCfgList() const {
  return Scene::Instance().GetCurFbSceneCfg().show_fbicon;
}

void BaseSceneLogic::CheckOperateCahche() { members_->arrival.ContinueSoon(); }
void BaseSceneLogic::ArriveOperate() { members_->arrival.Act(); }

AutoBattle& BaseSceneLogic::Battle() const { return members_->battle; }
GUAI_JI_TYPE BaseSceneLogic::GetGuaiJiType() const { return Battle().Mode(); }
void BaseSceneLogic::SetGuaiJi(GUAI_JI_TYPE type) { Battle().SetMode(type); }
void BaseSceneLogic::AddGuaJiNextTime() { Battle().PutOff(); }
bool BaseSceneLogic::RolePickUpFallItem() { return Battle().FetchDrop(); }
bool BaseSceneLogic::GuaiJiMonsterUpdate(double now, double) { return Battle().MonsterStep(now); }
void BaseSceneLogic::GuaiJiRoleUpdate(double, double) { Battle().RoleStep(); }

}  // namespace corvanth
