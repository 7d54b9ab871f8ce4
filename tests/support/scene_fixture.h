#pragma once

#include "protocol/scene_view.h"
#include "support/client_fixture.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"

namespace corvanth {

// Where a tile's centre is on the screen.
Vec2 ScreenPointOf(TilePos tile);

// A client whose main role stands in a scene. The test plays the server.
class SceneTest : public ClientTest {
 protected:
  static constexpr int kMainObjId = 1;
  static constexpr int64_t kMainRoleId = 1001;
  static constexpr int kField = 102;
  static constexpr TilePos kMeadow{40, 32};  // Open ground of that scene, and not safe.

  // Returns when the loading screen has gone. The first entry makes a role of level 100.
  void EnterScene(int scene_id = kField, TilePos tile = kMeadow);

  // Another player, whose role id is 2000 more than its object id, and a monster.
  static SCVisibleObjEnterRole PlayerAt(int obj_id, TilePos tile);
  static SCVisibleObjEnterMonster MonsterAt(int obj_id, TilePos tile, int monster_id = 1002);

  static Scene& GetScene() { return Scene::Instance(); }
  static MainRole& Hero() { return Scene::Instance().GetMainRole(); }
};

}  // namespace corvanth
