/*
 * Creates the door objects from the scene's config and watches the main role's tile for the step
 * that brings it within reach of one. Each position event updates one remembered flag, so standing
 * near a door triggers it once and not on every step. The door then goes to the action registered
 * for its type, or becomes a transport request to the server. The two position lookups use the
 * config tables alone and need no running scene.
 */
#include "world/scene/scene_doors.h"

#include "base/maths.h"
#include "framework/tables/scene_config.h"
#include "world/actors/actor_events.h"
#include "world/actors/main_role.h"
#include "world/scene/object_factory.h"
#include "world/scene/place_seams.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kDoorReach = 4;  // Tiles.

void GoThrough(Scene& scene, const DoorVo& door) {
  // A registered action takes the door over completely, so the transport request below is not
  // reached. The three types excluded there do nothing while no action is registered for them.
  if (const auto* action = PlaceSeams::Instance().door_actions.Find(door.type))
    return (*action)(door.door_id);
  const bool is_transport = door.type != DoorType::kDungeonExit &&
                            door.type != DoorType::kTeamDungeonRoom &&
                            door.type != DoorType::kEndlessRealmLevel;
  if (is_transport && scene.GetSceneLogic().IsCanEnterScene(door.to_scene_id, true)) {
    Scene::SendTransportReq(door.door_id);
  }
}

}  // namespace

SceneDoors::SceneDoors(Scene& scene)
    : scene_(scene),
      pos_change_(GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_POS_CHANGE,
                                          [this](TilePos tile) { OnMainRolePosChange(tile); })) {}

void SceneDoors::InitClientObj() {
  const SceneType type = scene_.GetSceneType();
  if (type == SceneType::Common || type == SceneType::KfGuildBattle ||
      type == SceneType::INFINITEHELL_FB) {
    InitDoorList();
  }
  // The main role was placed before there were doors to arrive in.
  is_in_door_.reset();
}

void SceneDoors::InitDoorList() {
  if (!scene_.GetSceneConfig()) return;
  for (const SceneDoor& door : scene_.GetSceneConfig()->doors) {
    DoorVo vo;
    vo.door_id = door.id;
    vo.name = door.name;
    vo.type = door.type;
    vo.pos_x = door.x;
    vo.pos_y = door.y;
    vo.to_scene_id = door.to_scene_id.value_or(0);
    scene_.Factory().CreateDoor(vo);
  }
}

void SceneDoors::OnMainRolePosChange(TilePos tile) {
  const SceneObj* door =
      scene_.Objects().OfKind(SceneObjType::Door).FindIf([&](const SceneObj& each) {
        // Strictly less: a door 3 tiles across and 2 down gives 13 against 16 and is in reach,
        // while one exactly 4 tiles away gives 16 and is not.
        return DistanceSquared(each.GetLogicPos(), tile) < kDoorReach * kDoorReach;
      });
  // An unset flag does not equal false, so the first event after a reset only records where the
  // role stands. Stepping straight from one door's reach into another's does not count as entering
  // either.
  const bool was_outside = std::exchange(is_in_door_, door != nullptr) == false;
  if (!door || !was_outside) return;
  // A copy, so that the data stays valid if what follows removes the door object.
  const DoorVo vo = static_cast<const DoorVo&>(door->GetVo());
  scene_.GetMainRole().ChangeToCommonState();
  GoThrough(scene_, vo);
}

std::optional<TilePos> SceneDoors::GetEntrance(int from_scene_id, int to_scene_id) {
  const std::shared_ptr<const SceneConfig> to = GetSceneConfig(to_scene_id);
  const SceneDoor* door = to ? Table<EntranceTable>()->ArrivalDoor(from_scene_id, *to) : nullptr;
  return door ? std::optional(door->Tile()) : std::nullopt;
}

std::optional<TilePos> SceneDoors::GetSceneDoorPos(int scene_id, int to_scene_id) {
  const std::shared_ptr<const SceneConfig> scene = GetSceneConfig(scene_id);
  const SceneDoor* door =
      scene ? FindBy(scene->doors, &SceneDoor::to_scene_id, to_scene_id) : nullptr;
  return door ? std::optional(door->Tile()) : std::nullopt;
}

}  // namespace corvanth
