/*
 * Brings a main role into a scene by playing the server's side: the scene entry is pushed first,
 * then the role's attributes if no main role stands yet. PlayerAt and MonsterAt only build
 * messages, which enter the scene once a test pushes them.
 */
#include "support/scene_fixture.h"

#include "framework/values/vo_store.h"
#include "protocol/role.h"
#include "protocol/scene.h"
#include "ui/render_unit.h"
#include "world/scene/map_loading.h"

namespace corvanth {
namespace {

constexpr int kHp = 1000;
constexpr double kSpeed = 600;

}  // namespace

Vec2 ScreenPointOf(TilePos tile) {
  return HandleRenderUnit().WorldToScreen(RenderUnit::LogicToWorld(tile));
}

void SceneTest::EnterScene(int scene_id, TilePos tile) {
  Push(SCEnterScene{.scene_id = scene_id,
                    .obj_id = kMainObjId,
                    .pos_x = tile.x,
                    .pos_y = tile.y,
                    .hp = kHp,
                    .max_hp = kHp});
  if (!GetScene().HasMainRole()) {
    // Starts from the stored role, so the fields not set here keep their values.
    RoleVo vo = VoStore::MainRole();
    vo.role_id = kMainRoleId;
    vo.name = vo.role_name = "Hero";
    vo.prof = 1;
    vo.level = 100;
    vo.move_speed = vo.base_move_speed = kSpeed;
    Push(SCRoleInfoAck{.attr_t = vo});
  }
  // Gives up after the default 60 seconds of the game's clock; the failure ends this function, not
  // the test that called it.
  ASSERT_TRUE(WaitFor([] { return !MapLoading::Instance().IsOpen(); }));
}

SCVisibleObjEnterRole SceneTest::PlayerAt(int obj_id, TilePos tile) {
  SCVisibleObjEnterRole role;
  role.obj_id = obj_id;
  // Keeps role ids apart from object ids: object 5 is role 2005, named "Player 5".
  role.role_id = 2000 + obj_id;
  role.role_name = Format("Player %d", obj_id);
  role.pos_x = tile.x;
  role.pos_y = tile.y;
  role.prof = 2;
  role.level = 100;
  role.hp = role.max_hp = kHp;
  role.move_speed = kSpeed;
  return role;
}

SCVisibleObjEnterMonster SceneTest::MonsterAt(int obj_id, TilePos tile, int monster_id) {
  return {.obj_id = obj_id,
          .pos_x = tile.x,
          .pos_y = tile.y,
          .monster_id = monster_id,
          .level = 1,
          .hp = kHp,
          .max_hp = kHp,
          .move_speed = kSpeed};
}

}  // namespace corvanth
