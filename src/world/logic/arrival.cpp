#include "world/logic/arrival.h"

#include "base/maths.h"
#include "base/timers.h"
#include "framework/language.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "world/actors/main_role.h"
#include "world/actors/monster.h"
#include "world/fight/fight_ctrl.h"
#include "world/logic/auto_battle.h"
#include "world/logic/logic_seams.h"
#include "world/objects/gather.h"
#include "world/objects/npc.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"
#include "world/scene/target_selection.h"

namespace corvanth {
namespace {

constexpr double kContinueDelay = 0.1;
constexpr double kRetryDelay = 0.3;
constexpr int kMostPickRepeats = 2;

MoveToPosCache& Cache() { return Scene::Instance().GetMoveToPosCache(); }

SceneObj* FindByTableId(SceneObjType type, int id) {
  switch (type) {
    case SceneObjType::Npc:
    case SceneObjType::EventObj:
      return Scene::Instance().GetNpcByNpcId(id);
    case SceneObjType::Monster:
      return SelectMinDisMonster(id);
    case SceneObjType::GatherObj:
      return SelectMinDisGather(id);
    default:
      return nullptr;
  }
}

}  // namespace

int WholeTilesFromMainRole(TilePos tile) {
  return FloorToInt(
      std::sqrt(DistanceSquared(Scene::Instance().GetMainRole().GetLogicPos(), tile)));
}

void WalkAutomatically(TilePos tile) {
  Scene::Instance().GetMainRole().DoMoveOperate(tile, 0, {}, true);
}

void Arrival::ContinueSoon() {
  continuation_ = GlobalTimerQuest::AddDelayTimer([this] { Continue(); }, kContinueDelay);
}

void Arrival::Continue() {
  // The plain rule would look at the cache at once; a role that is still dropping into the scene
  // cannot walk yet, and the journey would be lost. So it looks again a moment later.
  if (Scene::Instance().GetMainRole().IsJumpUpSceneChange()) return ContinueSoon();

  MoveToPosCache& cache = Cache();
  if (cache.scene_path && !cache.scene_path->empty()) {
    const TilePos door = cache.scene_path->front().tile;
    cache.scene_path->erase(cache.scene_path->begin());
    WalkAutomatically(door);
  } else if (cache.target_obj_type == SceneObjType::Door) {
    // The plain rule would walk on to the cached tile, but a journey to a door ends by passing
    // through it: that tile is the door's place in the scene left behind, and here it would lead
    // the role to some unrelated spot.
    Scene::Instance().ClearMovePosCache();
  } else if (cache.HasTile()) {
    const int range = logic_.GetTargetPosDistance(cache.target_obj_type, cache.skill_index);
    logic_.MoveToPos(cache.Tile(), range, true);
  } else {
    logic_.ArriveOperate();
  }
}

void Arrival::Act() {
  MoveToPosCache& cache = Cache();
  if (cache.target_obj && cache.x == -1 && cache.y == -1) {
    cache.SetTile(cache.target_obj->GetLogicPos());
  }
  if (!cache.HasTile() && cache.target_cfg_id == -1) return;

  SceneObj* target = FindTarget();
  if (!target) {
    cache.delay_arriveOperate_timer = GlobalTimerQuest::AddDelayTimer(
        [] { Scene::Instance().GetSceneLogic().ArriveOperate(); }, kRetryDelay);
    return;
  }

  HudLink::SetTargetObj(target);
  const SceneObjType type = target->GetType();
  if (type == SceneObjType::FallItem) {
    PickUp(target->GetObjId());
  } else {
    target->OnClick();
  }
  if (type == SceneObjType::Npc) static_cast<Npc&>(*target).Talk();
  if (type == SceneObjType::Monster || type == SceneObjType::Role) Attack(*target);
  if (type == SceneObjType::GatherObj && !Harvest(static_cast<Gather&>(*target))) return;
  Scene::Instance().ClearMovePosCache();
}

SceneObj* Arrival::FindTarget() {
  const MoveToPosCache& cache = Cache();
  if (cache.target_cfg_id != -1) {
    if (SceneObj* found = FindByTableId(cache.target_obj_type, cache.target_cfg_id)) return found;
  } else if (cache.target_obj_id == -1 && cache.target_obj_type == SceneObjType::Monster) {
    logic_.SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  }
  SceneObj* object = Scene::Instance().GetAllObjByObjId(cache.target_obj_id);
  return cache.target_obj && cache.target_obj.Get() != object ? nullptr : object;
}

// A drop that the server will not hand over is forgotten, or the role would stand there for ever.
void Arrival::PickUp(int drop_obj_id) {
  pick_time_ = std::exchange(pick_item_obj_id_, drop_obj_id) == drop_obj_id ? pick_time_ + 1 : 0;
  if (pick_time_ > kMostPickRepeats) Scene::Instance().DeleteObj(drop_obj_id);
  Scene::ScenePickItem({drop_obj_id});
}

void Arrival::Attack(SceneObj& target) {
  const int skill_index = Cache().skill_index;
  const int is_specialskill = Cache().is_specialskill;
  const TilePos tile = target.GetLogicPos();
  if (WholeTilesFromMainRole(tile) > Cache().distance) {
    FightCtrl::Instance().DoAtkOperate({.skill_index = skill_index,
                                        .tile = tile,
                                        .target_obj = target,
                                        .is_auto = true,
                                        .is_specialskill = is_specialskill});
  } else if (logic_.IsCanAttackTarget(skill_index, target)) {
    if (!logic_.GetIsGuaiJiing()) {
      logic_.SetGuaiJi(IsMonsterOrShadow(target) ? GUAI_JI_TYPE::MONSTER : GUAI_JI_TYPE::ROLE);
    }
    FightCtrl::SendPerformSkillReq(skill_index, tile, is_specialskill, target.GetObjId());
  } else if (Scene::Instance().GetMainRole().GetIsFlying()) {
    SysMsgCtrl::ErrorRemind(Lang("Fight", "FlyAttackLimit"));
  }
}

bool Arrival::Harvest(Gather& gather) {
  const LogicSeams& seams = LogicSeams::Instance();
  const int task_id = Cache().task_id;
  const int gather_id = Cache().target_cfg_id;
  if (task_id != -1) seams.task_gather_reached.Emit(task_id, gather_id);
  // Gathers with a window of their own (the guild bonfire, the meridian essence, the blessing box)
  // are taken over by their features here. The planting tree's watering would be one of them, but
  // no planting feature exists to remember the tree and open its window, so it is gathered as any
  // other; a plain gather announces itself so that such a feature could forget its tree.
  if (const auto reception = seams.gather_receivers.First(gather)) {
    return reception != GatherReception::kKeepTarget;
  }
  if (gather.IsCanGather()) {
    Scene::SendStartGatherReq(gather.GetObjId());
    seams.plain_gathering_asked.Emit();
  }
  return true;
}

}  // namespace corvanth
