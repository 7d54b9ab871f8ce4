/*
 * Turns a task into movement: it picks a destination, drops what the role was doing, and then
 * walks, flies to another scene or starts automatic battle. The constructor plugs GoToNpc,
 * GoToGoal and GoHunting into TaskCtrl, so the guide and the task list reach them through it. The
 * old business is dropped before the new move is set up, because dropping it empties the move
 * cache.
 */
#include "features/guidance/tasks/task_travel.h"

#include "features/guidance/tasks/npc_dialog.h"
#include "features/guidance/tasks/task_guide.h"
#include "framework/tables/scene_config.h"
#include "player/task/task_ctrl.h"
#include "ui/windows/view_manager.h"
#include "world/actors/actor_services.h"
#include "world/actors/main_role.h"
#include "world/actors/monster.h"
#include "world/fight/fight_ctrl.h"
#include "world/objects/gather.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"
#include "world/scene/target_selection.h"

namespace corvanth {
namespace {

// From this near, automatic battle covers the rest of the way.
constexpr int kEngageRange = 14;  // Tiles.

BaseSceneLogic& Logic() { return Scene::Instance().GetSceneLogic(); }
MainRole& Self() { return Scene::Instance().GetMainRole(); }
bool CanSetOut() { return Scene::Instance().HasMainRole() && !Self().IsDead(); }

// Unlike ClearAllOperate, this leaves the task chains running.
void DropOtherBusiness() {
  Scene::Instance().ClearMovePosCache();
  FightCtrl::Instance().ClearOperateCache();
  TaskGuide::Instance().ClearAutoGather();
  HudLink::SetTargetObj(nullptr);
  if (Logic().GetIsGuaiJiing()) Logic().SetGuaiJi(GUAI_JI_TYPE::NOT);
}

// The nearest of the places at which the scene's table puts that kind.
std::optional<TilePos> FindHaunt(const TaskConfig& task,
                                 std::vector<ScenePlacement> SceneConfig::*list) {
  const std::shared_ptr<const SceneConfig> scene = GetSceneConfig(task.target_scene);
  if (!scene) return {};
  const bool is_here = task.target_scene == Scene::Instance().GetSceneId();
  // For another scene the distance runs from its entry point, as the role's own tile means nothing
  // there.
  const TilePos from = is_here ? Self().GetLogicPos() : scene->entry_point;
  std::optional<TilePos> nearest;
  for (const ScenePlacement& place : (*scene).*list) {
    if (place.id != task.c_param1) continue;
    if (!nearest || DistanceSquared(from, place.Tile()) < DistanceSquared(from, *nearest)) {
      nearest = place.Tile();
    }
  }
  return nearest;
}

void HeadFor(const TaskConfig& task, SceneObjType type, std::optional<TilePos> tile) {
  // Returns before dropping anything, so an unknown place does not stop the role.
  if (!tile) return;
  DropOtherBusiness();
  MoveToPosCache& cache = Scene::Instance().GetMoveToPosCache();
  cache.task_id = task.task_id;
  // A bare place has no target to look for, so the id stays as the clearing left it.
  if (type != SceneObjType::Unknown) cache.target_cfg_id = task.c_param1;
  cache.target_obj_type = type;
  cache.SetTile(*tile);
  cache.cache_reason = CacheReason::kGeneralTask;
  if (task.target_scene != Scene::Instance().GetSceneId()) {
    return Logic().FlyToPos(*tile, task.target_scene, type, false);
  }
  // Within the scene the role walks, and stops at a distance that depends on the kind of target.
  Logic().MoveToPos(*tile, BaseSceneLogic::GetTargetPosDistance(type), true);
}

void GoKill(const TaskConfig& task) {
  Monster* prey = SelectMinDisMonster(task.c_param1, kEngageRange);
  if (!prey) return HeadFor(task, SceneObjType::Monster, FindHaunt(task, &SceneConfig::monsters));
  // Has to precede the new target and battle, since it clears the one and ends the other.
  DropOtherBusiness();
  HudLink::SetTargetObj(prey);
  prey->OnClick();
  Logic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
}

void GoGather(const TaskConfig& task) {
  // A new journey would break off the gathering in progress.
  if (Self().GetIsGatherState()) return;
  const bool is_here = task.target_scene == Scene::Instance().GetSceneId();
  // An object now in the scene is preferred; the table's place serves when none is found or the
  // task lies elsewhere.
  const SceneObj* ripe = is_here ? SelectMinDisGather(task.c_param1) : nullptr;
  HeadFor(task, SceneObjType::GatherObj,
          ripe ? ripe->GetLogicPos() : FindHaunt(task, &SceneConfig::gathers));
}

void GoToGoal(const TaskConfig& task) {
  if (!CanSetOut()) return;
  if (task.condition == TASK_COMPLETE_CONDITION_1) return GoKill(task);
  if (task.condition == TASK_COMPLETE_CONDITION_2) return GoGather(task);
  if (task.condition == TASK_COMPLETE_CONDITION_3) {
    if (const std::shared_ptr<const SceneConfig> scene = GetSceneConfig(task.target_scene)) {
      // This goal is a place, so the scene's entry point stands for it, with no kind of target.
      HeadFor(task, SceneObjType::Unknown, scene->entry_point);
    }
  }
}

void GoToNpc(int npc_id) {
  const NpcDialog& dialog = NpcDialog::Instance();
  // With this NPC's dialogue already open the role has arrived, and setting out would only disturb
  // it.
  if (!CanSetOut() || (dialog.IsOpen() && dialog.GetNpcId() == npc_id)) return;
  DropOtherBusiness();
  Logic().FlyToNpc(npc_id, CacheReason::kGeneralTask);
}

std::optional<HuntingGround> FindHuntingGround() {
  const std::optional<VirtualGuajiTask> spot = TaskData::GetVirtualGuajiTask();
  if (!spot) return {};
  return HuntingGround{spot->scene_id, {spot->x, spot->y}};
}

void GoHunting() {
  const std::optional<HuntingGround> ground = FindHuntingGround();
  if (!ground || !CanSetOut()) return;
  DropOtherBusiness();
  MoveToPosCache& cache = Scene::Instance().GetMoveToPosCache();
  // The cache gets no task id here, because the ground belongs to no task; the type tells what is
  // sought there.
  cache.target_obj_type = SceneObjType::Monster;
  cache.SetTile(ground->tile);
  Logic().FlyToPos(ground->tile, ground->scene_id, SceneObjType::Monster, false);
}

}  // namespace

bool GetIsTaskTarget(const SceneObj& object, const TaskConfig& task) {
  if (task.condition == TASK_COMPLETE_CONDITION_1 && object.IsMonster()) {
    // The cast rests on the IsMonster test above. A monster with another id returns false here
    // without trying the gather rule.
    return static_cast<const Monster&>(object).GetMonsterId() == task.c_param1;
  }
  return task.condition == TASK_COMPLETE_CONDITION_2 &&
         object.GetType() == SceneObjType::GatherObj &&
         static_cast<const Gather&>(object).GetVo().gather_id == task.c_param1;
}

TaskTravel::TaskTravel() {
  TaskCtrl& tasks = TaskCtrl::Instance();
  scope_ += tasks.go_to_npc.Provide(GoToNpc);
  scope_ += tasks.go_to_goal.Provide(GoToGoal);
  scope_ += tasks.go_hunting.Provide(GoHunting);
  ActorServices& actors = ActorServices::Instance();
  // An idle role and a tap on the hunting line get the same ground, from one function.
  scope_ += actors.idle_hunting_ground.Provide(FindHuntingGround);
  // Whoever reads a tutorial, watches a cut-scene or works in a window is not idle.
  scope_ += actors.idle_vetoes.Add([] {
    const TaskGuide& guide = TaskGuide::Instance();
    return !guide.IsCanGuide() || guide.attention_holders.Any() ||
           ViewManager::Instance().HasShownDismissible();
  });
}

}  // namespace corvanth
