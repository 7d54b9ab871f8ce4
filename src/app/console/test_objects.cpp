/*
 * Puts test monsters, roles, an NPC, a door and effects into the scene on the client's side. Each
 * spawn fills a value object with a client id and a tile, hands it to the scene's factory and,
 * effects aside, records the id if an object came back. The id lists are what the toggles and
 * delete calls work from, so they must match the current scene and are emptied when another one
 * starts loading.
 */
#include "app/console/test_objects.h"

#include "base/random.h"
#include "engine/stage/game_scene.h"
#include "features/hud/mainui_data.h"
#include "framework/constants/frame_time.h"
#include "framework/constants/scene_obj_state.h"
#include "framework/scene_events.h"
#include "ui/render_unit.h"
#include "world/actors/main_role.h"
#include "world/actors/monster.h"
#include "world/effects/effect_vo.h"
#include "world/scene/object_factory.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// Directions run from 0 to 3.
constexpr int kDirections = 4;
constexpr int kMonstersPerTap = 21;
constexpr int kRolesPerTap = 11;
constexpr int kTestHp = 100;
// The tables hold no NPC under id 1, which would stand as nothing; the storekeeper stands in.
constexpr int kTestNpcId = COMMON_CONSTS::NPC_STORAGE_ID;
constexpr TilePos kScatter{25, 18};

// Any number beyond these attacks.
enum Pose { kStanding, kMoving, kAttacking };

int Between(int low, int high) { return SharedRandom::Instance().Int(low, high); }

// That many tiles from the lower-left corner of the view.
TilePos InView(int right, int up) {
  const Vec2 corner = HandleRenderUnit().GetCoreScene().VisibleRect().Corner();
  const TilePos origin = RenderUnit::WorldToLogic(corner);
  return {origin.x + right, origin.y + up};
}

// Picks a tile around the main role, with each end of the range clamped to the map. A role at x =
// 10 with a reach of 25 gives 0 to 35 on a wide map. It needs a main role in the scene.
TilePos RandPos(TilePos reach) {
  const auto near = [](int center, int most, int limit) {
    return Between(std::clamp(center - most, 0, limit), std::clamp(center + most, 0, limit));
  };
  const TilePos role = Scene::Instance().GetMainRole().GetLogicPos();
  return {near(role.x, reach.x, HandleRenderUnit().GetLogicWidth()),
          near(role.y, reach.y, HandleRenderUnit().GetLogicHeight())};
}

// Takes the value object by copy, so a filled one can serve as a template: the caller's data stays
// as it was, and the copy gets its own id and tile.
template <typename Vo>
Vo PlacedAt(TilePos tile, Vo vo = {}) {
  vo.obj_id = Scene::Instance().GetClientObjId();
  vo.pos_x = tile.x;
  vo.pos_y = tile.y;
  return vo;
}

// Turns the figure before the animation starts. Poses 2 and 3 both attack, which lets callers pass
// a direction number as a pose.
void Strike(Character& figure, int direction, int pose) {
  figure.SetDirNumber(direction);
  if (pose == kStanding) figure.DoStand();
  if (pose == kMoving) figure.PlayAnimation(SceneObjState::Move, FrameTime::Move);
  if (pose >= kAttacking) figure.PlayAnimation(SceneObjState::Atk, FrameTime::Atk);
}

ObjectFactory& Factory() { return Scene::Instance().Factory(); }

}  // namespace

TestObjects::TestObjects() {
  // The handler uses this object; the scope that holds the binding is a member and ends with it.
  scope_ += GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_ENTER,
                                    [this] { OnChangeScene(); });
}

void TestObjects::OnChangeScene() {
  // Forgets the ids without deleting anything. Kept any longer, they could be taken for objects of
  // the next scene.
  for (Ids* ids :
       {&test_monster_list_, &test_npc_list_, &add_monster_list_, &add_role_list_, &door_list_}) {
    ids->clear();
  }
}

// A role goes after its followers, its escort cart first: the scene deletes them with it.
bool TestObjects::Delete(Ids& ids) {
  Scene& scene = Scene::Instance();
  for (const int id : ids) {
    scene.DeleteObj(id);
    scene.DeleteClientObj(id);
  }
  // Empties the list and tells whether it held anything. The toggles rely on this: true means that
  // this press removed the objects, and they stop there.
  return !std::exchange(ids, {}).empty();
}

void TestObjects::AddMonster(Ids& ids, TilePos tile, int direction, int pose) const {
  auto vo = PlacedAt<MonsterVo>(tile);
  vo.monster_id = table_->client_test.test_monster_id;
  vo.hp = vo.max_hp = kTestHp;
  // The id is kept only when the factory made a monster, so a failed spawn leaves nothing to
  // delete.
  if (Monster* monster = Factory().CreateMonster(vo)) {
    Strike(*monster, direction, pose);
    ids.push_back(vo.obj_id);
  }
}

// Shows twelve monsters, one row for each pose and one column for each direction, or removes them
// if they are there.
void TestObjects::ToggleMonsterGrid() {
  if (Delete(test_monster_list_)) return;
  for (const int pose : {kStanding, kMoving, kAttacking}) {
    for (int direction = 0; direction < kDirections; ++direction) {
      // Columns stand at 10 to 40 tiles and rows at 5 to 25; direction 3 in the attacking pose
      // lands at 40, 25 from the view's corner.
      AddMonster(test_monster_list_, InView(10 * direction + 10, 10 * pose + 5), direction, pose);
    }
  }
}

void TestObjects::AddMonsters() {
  for (int i = 0; i < kMonstersPerTap; ++i) {
    const int direction = Between(0, kDirections - 1);
    // The direction doubles as the pose: 0 stands, 1 moves, 2 and 3 attack.
    AddMonster(add_monster_list_, RandPos(kScatter), direction, /*pose=*/direction);
  }
}

void TestObjects::ScaleMonstersBy(float change) const {
  for (const int id : add_monster_list_) {
    SceneObj* monster = Scene::Instance().GetObjectByObjId(id);
    // A monster that has gone gives -1, which the next test skips together with real results below
    // zero: 0.3 changed by -0.5 stays at 0.3.
    const float scale = monster ? monster->GetModel().GetScale() + change : -1;
    if (scale >= 0) monster->SetScale(scale);
  }
}

void TestObjects::AddRoles() {
  for (int i = 0; i < kRolesPerTap; ++i) {
    // Starts from a copy of the role data's own record, so the new figures share all of it but id
    // and position.
    const RoleVo vo = PlacedAt(RandPos(kScatter), RoleData::Vo());
    if (Role* role = Factory().CreateRole(vo)) {
      const int direction = Between(0, kDirections - 1);
      // The pose is drawn apart from the direction, unlike for the monsters.
      Strike(*role, direction, Between(0, kDirections - 1));
      add_role_list_.push_back(vo.obj_id);
    }
  }
}

void TestObjects::ToggleNpc() {
  // Plays on each press, whether the NPC is then added or removed.
  Scene::Instance().GetMainRole().PlayAddHpEffect();
  if (Delete(test_npc_list_)) return;
  auto vo = PlacedAt<NpcVo>(InView(25, 10));
  vo.npc_id = kTestNpcId;
  if (Factory().CreateNpc(vo)) test_npc_list_.push_back(vo.obj_id);
}

void TestObjects::ToggleDoor() {
  if (Delete(door_list_)) return;
  auto vo = PlacedAt<DoorVo>(InView(35, 10));
  vo.door_id = table_->client_test.test_door_id;
  if (Factory().CreateDoor(vo)) door_list_.push_back(vo.obj_id);
}

void TestObjects::PlayEffect() const {
  const auto vo = std::make_shared<EffectObjVo>(PlacedAt<EffectObjVo>(InView(30, 15)));
  vo->effect_id = table_->client_test.test_effect_id;
  // The target lies up to 15 tiles to either side of the start and up to 10 above or below it. The
  // effect's id is not recorded, so no delete call reaches it.
  vo->target_pos_x = vo->pos_x + Between(-15, 15);
  vo->target_pos_y = vo->pos_y + Between(-10, 10);
  Factory().CreateEffectObj(vo, RoleData::Vo().obj_id);
}

void TestObjects::ChargeAtEnemy() {
  const SceneObj* enemy = Scene::Instance().SelectObj(SelectType::Enemy);
  // With no enemy to select, nothing happens.
  if (!enemy) return;
  MainRole& role = Scene::Instance().GetMainRole();
  const TilePos tile = enemy->GetLogicPos();
  // The role faces the tile first, then attacks, then charges to the tile where the enemy stood
  // when it was read.
  role.SetDirNumberByXY(tile);
  role.DoAttack({1, tile, enemy->GetObjId(), enemy->GetType()});
  role.ChargeTo(tile, SceneObjState::Move);
}

}  // namespace corvanth
