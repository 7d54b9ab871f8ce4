/*
 * Puts the main role on a small map written by the test and gives helpers for the records and
 * actors that actor tests place around it. Records made here share one base of level, hit points
 * and speed, which a test may change before handing them to the scene's factory. The factory keeps
 * the actors, so the helpers return references that end when the scene deletes the object.
 */
#pragma once

#include "protocol/scene.h"
#include "support/scene_fixture.h"
#include "world/actors/actor_events.h"
#include "world/actors/actor_services.h"
#include "world/actors/main_role.h"
#include "world/actors/monster.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/object_factory.h"
#include "world/scene/scene.h"

namespace corvanth {

// The main role on a plain field, which has a wall to its north and a chasm to its east.
class ActorTest : public SceneTest {
 protected:
  static constexpr TilePos kHome{30, 20};
  static constexpr double kSpeed = 180;
  static constexpr int kHare = 1001;

  // The map has to be written before the scene is entered. Messages sent while entering are
  // cleared so that tests count their own.
  void SetUp() override {
    ClientTest::SetUp();
    WriteContent("config/map/102.xml", R"(<map width="2700" height="1500" ground="grass">
        <zone kind="block" rect="24,26 36,27"/>
        <zone kind="block" rect="50,0 54,49"/>
        <zone kind="jump" rect="50,16 54,24"/>
        <zone kind="safe" rect="16,10 20,30"/>
        <zone kind="shadow" rect="28,8 32,10"/></map>)");
    EnterScene(kField, kHome);
    Step(2);
    Sent().Clear();
  }

  // The role id differs from the object id: object 6 has role id 106 and the name Player6.
  static RoleVo Player(int obj_id, TilePos tile) {
    RoleVo vo;
    Place(vo, obj_id, tile);
    vo.role_id = 100 + obj_id;
    vo.name = vo.role_name = Format("Player%d", obj_id);
    vo.prof = 1;
    return vo;
  }

  static Role& AddRole(const RoleVo& vo) { return *Scene::Instance().Factory().CreateRole(vo); }

  static MonsterVo Beast(int obj_id, TilePos tile, int monster_id = kHare) {
    MonsterVo vo;
    Place(vo, obj_id, tile);
    vo.monster_id = monster_id;
    return vo;
  }

  static Monster& AddMonster(const MonsterVo& vo) {
    return *Scene::Instance().Factory().CreateMonster(vo);
  }

  // The name of the animation on a layer; empty for none.
  static std::string Playing(const SceneObj& object, int layer = InnerLayerType::Main) {
    const Node* node = object.GetModel().GetLayerNode(GRQ_SCENE_OBJ, layer);
    return node ? static_cast<const AnimateSprite*>(node)->Path().name : "";
  }

  // The override is held by scope_ and lasts until the fixture goes.
  void GiveEverySkill(const SkillLook& look) {
    scope_ += ActorServices::Instance().skill_look.Override([look](int, int) { return look; });
  }

  // Waits up to 20 seconds, then runs one more frame whatever the outcome.
  [[nodiscard]] bool WaitUntilStanding(const Character& character) {
    const bool stands = WaitFor([&] { return character.IsStand() && !character.IsJumping(); }, 20);
    Step();
    return stands;
  }

  Scope scope_;

 private:
  static void Place(CharacterVo& vo, int obj_id, TilePos tile) {
    vo.obj_id = obj_id;
    vo.pos_x = tile.x;
    vo.pos_y = tile.y;
    vo.level = 40;
    vo.hp = vo.max_hp = 1000;
    vo.move_speed = kSpeed;
  }
};

}  // namespace corvanth
