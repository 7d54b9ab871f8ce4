// The part of BaseSceneLogic that brings the main role somewhere. All of its state is in the
// scene's cache, because a journey outlives the logic of the scene in which it began.

#include "base/maths.h"
#include "base/random.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "player/skills/skill_data.h"
#include "player/task/task_ctrl.h"
#include "protocol/task.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "world/actors/main_role.h"
#include "world/logic/arrival.h"
#include "world/logic/base_scene_logic.h"
#include "world/logic/known_scenes.h"
#include "world/logic/logic_consts.h"
#include "world/logic/logic_tables.h"
#include "world/logic/scene_routes.h"
#include "world/objects/door.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/map_loading.h"
#include "world/scene/scene.h"
#include "world/scene/scene_constants.h"

namespace corvanth {
namespace {

constexpr int kDoorReach = 4;  // Tiles.
// Bounds the draws in the search for an open tile, so that a goal walled in on all sides cannot
// hold it forever.
constexpr int kLandingTries = 300;
constexpr int kBesideNpc = 2;  // Tiles.
constexpr int kEventSceneLevel = 30;
constexpr TilePos kEventSceneEntry{138, 79};
constexpr TilePos kEventSceneExit{126, 180};

MoveToPosCache& Cache() { return Scene::Instance().GetMoveToPosCache(); }
int Here() { return Scene::Instance().GetSceneId(); }
TilePos OwnTile() { return Scene::Instance().GetMainRole().GetLogicPos(); }
void Refuse(std::string_view key) { SysMsgCtrl::ErrorRemind(Lang("Common", key)); }

// Only this scene's map is at hand, so elsewhere any tile will do.
TilePos GetRandomCanWalkPoinInRange(TilePos center, int range, int scene_id) {
  Random& random = SharedRandom::Instance();
  const GameMap* map = scene_id == Here() ? HandleGameMapHandler().GetGameMap() : nullptr;
  for (int i = 0; i < kLandingTries; ++i) {
    // Each axis is drawn on its own, so the tiles come from a square around the centre, not a
    // circle.
    const TilePos tile{center.x + random.Int(-range, range), center.y + random.Int(-range, range)};
    if (!map || map->getZoneInfo(tile.x, tile.y) != ZONE_TYPE_BLOCK) return tile;
  }
  // After 300 blocked draws the centre itself is the answer, and its own zone is not looked up.
  return center;
}

// A positive scatter wins over the kind of target. Without one, an NPC at (100, 50) gives (102,
// 48), beside it and not on it, and any other target gives its own tile.
TilePos LandingTile(TilePos goal, int scene_id, SceneObjType target, int scatter) {
  if (scatter > 0) return GetRandomCanWalkPoinInRange(goal, scatter, scene_id);
  return target == SceneObjType::Npc ? TilePos{goal.x + kBesideNpc, goal.y - kBesideNpc} : goal;
}

void StartFlyCrossScene(int scene_id, int item_index) {
  const std::optional<TilePos> arrival = GetTargetScenePos(Here(), scene_id);
  if (!arrival) return Refuse("CannotToTarget");
  TaskCtrl::SendFlyByShoe(scene_id, *arrival, item_index);
}

void StartMoveCrossScene(int scene_id) {
  // The first node is a tile of this scene, to be walked to now; the rest waits in the cache. A
  // route of three nodes leaves two in scene_path. The check for an empty route must stay ahead of
  // front() and erase().
  std::vector<ScenePathNode> route = GetScenePath(Here(), scene_id);
  if (route.empty()) return Refuse("CannotFindPath");
  const TilePos first = route.front().tile;
  route.erase(route.begin());
  Cache().scene_path = std::move(route);
  // Both sides are squares, which spares a root: 3 tiles across and 2 down give 13, below 16, so
  // the role counts as at the door; 4 tiles straight give 16 and it walks.
  if (DistanceSquared(OwnTile(), first) >= kDoorReach * kDoorReach) return WalkAutomatically(first);

  // A role that stands in the door already will not step into it.
  const Scene& scene = Scene::Instance();
  const Door* door =
      scene.GetDoorList().FindIf([&](const Door& each) { return each.GetLogicPos() == first; });
  if (door && scene.GetSceneLogic().IsCanEnterScene(door->GetToSceneId(), true)) {
    Scene::SendTransportReq(door->GetDoorId());
  }
}

}  // namespace

// Zero means the very tile of the target. It is also the answer for a skill index without a config
// and for the kinds not listed here.
int BaseSceneLogic::GetTargetPosDistance(SceneObjType type, int skill_index) {
  switch (type) {
    case SceneObjType::Npc:
    case SceneObjType::EventObj:
      return COMMON_CONSTS::NPC_TRIIGER_RANGE;
    case SceneObjType::GatherObj:
      return COMMON_CONSTS::GATHER_TRIIGER_RANGE;
    case SceneObjType::Monster:
    case SceneObjType::Role: {
      const auto* skill = SkillData::Instance().GetSkillConfigByIndex(skill_index);
      return skill ? skill->distance : 0;
    }
    default:
      return 0;
  }
}

void BaseSceneLogic::MoveToPos(TilePos tile, int range, bool is_auto) {
  // Tile and range go into the cache first, because ArriveOperate acts on the cache and runs at
  // once when the role is already within range.
  Cache().SetTile(tile);
  Cache().distance = range;
  if (WholeTilesFromMainRole(tile) <= range) return ArriveOperate();
  // Captures nothing and looks the logic up on arrival, since this object lives only as long as
  // its scene.
  const auto arrive = [] { Scene::Instance().GetSceneLogic().ArriveOperate(); };
  Scene::Instance().GetMainRole().DoMoveOperate(tile, range, arrive, is_auto);
}

void BaseSceneLogic::MoveToObj(SceneObj& object, bool is_auto, std::optional<int> range) {
  MoveToPosCache& cache = Cache();
  // Clearing has to come before the target is filled in, or it would wipe it. With a task_id other
  // than -1 the cache stays, and only target, tile and range are replaced.
  if (cache.task_id == -1) Scene::Instance().ClearMovePosCache();
  cache.target_obj = object;
  cache.target_obj_id = object.GetObjId();
  MoveToPos(object.GetLogicPos(),
            range.value_or(GetTargetPosDistance(object.GetType(), cache.skill_index)), is_auto);
}

void BaseSceneLogic::FlyToPos(TilePos tile, int scene_id, SceneObjType target,
                              bool clear_operations, bool use_fly_item) {
  if (MapLoading::Instance().GetIsLoading()) return;
  if (clear_operations) Scene::Instance().ClearAllOperate();
  AddGuaJiNextTime();
  const int scatter = Cache().fly_random_range;

  const Table<SceneConstantsTable> constants;
  const RelivePointRow* haven = Find(constants->BossSceneRelivePoint, scene_id);
  // A boss scene with a relive point is approached through that point, but only from outside; a
  // role already in the scene heads for the tile it was given.
  if (haven && scene_id != Here()) {
    scene_id = haven->scene_id;
    tile = {haven->x, haven->y};
  }

  const bool is_here = scene_id == Here();
  if (GetIsCanFly() && GetIsHasPowerDeirectToPos(scene_id).direct) {
    const TilePos landing = LandingTile(tile, scene_id, target, scatter);
    if (is_here && landing == OwnTile()) return ArriveOperate();
    TaskCtrl::SendFlyByShoe(scene_id, landing);
  } else if (is_here) {
    // A monster of a general task is walked up to with range 0. Otherwise the range follows from
    // the kind of target, for monsters and roles with skill index 0.
    const bool walks_right_up =
        target == SceneObjType::Monster && Cache().cache_reason == CacheReason::kGeneralTask;
    MoveToPos(tile, walks_right_up ? 0 : GetTargetPosDistance(target), true);
  } else if (GetIsCanFly()) {
    // Only the scene's arrival tile goes to the server from here, so the goal itself is noted for
    // the rest of the way.
    Cache().SetTile(tile);
    const int shoe = ItemData::Instance().GetItemIndex(COMMON_CONSTS::FLY_PROP_ID);
    StartFlyCrossScene(scene_id, use_fly_item ? shoe : -1);
  } else {
    StartMoveCrossScene(scene_id);
  }
}

void BaseSceneLogic::FlyToNpc(int npc_id, std::string_view reason) {
  const std::optional<NpcPlace> place = FindNpcPlace(npc_id);
  if (!place) return;
  // An unknown NPC has returned by now, which leaves a pending journey alone. From here the order
  // matters: clear, fill, then fly without clearing. The scatter range has to be set before
  // FlyToPos, which reads it.
  Scene::Instance().ClearMovePosCache();
  MoveToPosCache& cache = Cache();
  cache.target_cfg_id = npc_id;
  cache.target_obj_type = SceneObjType::Npc;
  cache.SetTile(place->tile);
  cache.cache_reason = reason;
  // Crowds gather at these two.
  using namespace COMMON_CONSTS;
  if (npc_id == NPC_HUSONG_ID) cache.fly_random_range = FLY_HUSONG_RANDOM_RANGE;
  if (npc_id == NPC_CAMP_ID) cache.fly_random_range = FLY_CAMP_RANDOM_RANGE;
  FlyToPos(place->tile, place->scene_id, SceneObjType::Npc, false);
}

void BaseSceneLogic::FlyToScene(int scene_id, bool refuse_if_there) {
  if (refuse_if_there && scene_id == Here()) return Refuse("HasInTargetScene");
  const std::optional<TilePos> arrival = GetTargetScenePos(Here(), scene_id);
  if (!arrival) return Refuse("CannotToTarget");
  FlyToPos(*arrival, scene_id);
}

void BaseSceneLogic::FlyToGuaJiScene() {
  const Table<HuntingSpotTable> spots;
  // The first row belongs to level 1, so level 45 reads index 44.
  const HuntingSpotRow* spot = At(spots->rest_reward, int64_t{RoleData::Vo().level} - 1);
  if (!spot) return Refuse("NotFindGuajiScene");
  Cache().SetTile(spot->Tile());
  Cache().target_obj_type = SceneObjType::Monster;
  TaskCtrl::SendFlyByShoe(spot->scene_id, spot->Tile());
}

void BaseSceneLogic::FlyToEventScene(std::optional<TilePos> destination) {
  if (RoleData::Vo().level < kEventSceneLevel) {
    return SysMsgCtrl::ErrorRemind(Lang("Common", "JoinEventActLevelLimit", kEventSceneLevel));
  }
  // A given destination goes only into the cache; the flight itself aims at the fixed entry.
  Cache().SetTile(destination.value_or(kEventSceneEntry));
  Cache().cache_reason = CacheReason::kEventScene;
  FlyToPos(kEventSceneEntry, KnownScene::kEventScene, SceneObjType::Unknown, false);
}

void BaseSceneLogic::FlyOutEventScene() {
  Cache().SetTile(kEventSceneExit);
  Cache().cache_reason = CacheReason::kEventScene;
  FlyToPos(kEventSceneExit, KnownScene::kCapital, SceneObjType::Unknown, false);
}

}  // namespace corvanth
