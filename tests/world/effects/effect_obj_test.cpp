/*
 * Casts effects through the object factory and follows them by handle, which turns false once the
 * effect is gone. The fixture puts one monster ten tiles from the caster as the usual target. Some
 * tests use the shipped tables; others write a small table of their own and reload before casting.
 */
#include "world/effects/effect_obj.h"

#include "base/status.h"
#include "framework/tables/config_manager.h"
#include "player/settings/setting_ctrl.h"
#include "protocol/base_vo.h"
#include "support/scene_fixture.h"
#include "world/actors/monster.h"
#include "world/effects/particle_effect_sys.h"
#include "world/objects/object_services.h"
#include "world/scene/object_factory.h"

namespace corvanth {
namespace {

class EffectObjTest : public SceneTest {
 protected:
  static constexpr int kTarget = 5;
  static constexpr TilePos kTargetTile{kMeadow.x + 10, kMeadow.y};

  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    Push(MonsterAt(kTarget, kTargetTile));
    Step(2);
  }

  // Builds the same request for each test: the main role casts from the meadow tile. An id with no
  // object behind it still comes with a target tile, so the effect has a place but nobody to
  // follow.
  static Handle<SceneObj> Cast(int effect_id, int target_obj_id = kTarget,
                               TilePos tile = kTargetTile) {
    auto vo = std::make_shared<EffectObjVo>();
    vo->effect_id = effect_id;
    vo->deliverer_obj_id = kMainObjId;
    vo->pos_x = kMeadow.x;
    vo->pos_y = kMeadow.y;
    vo->target_obj_id = target_obj_id;
    vo->target_pos_x = tile.x;
    vo->target_pos_y = tile.y;
    return GetScene().Factory().CreateEffectObj(vo, kMainObjId);
  }
};

TEST(EffectVariantTest, OnlyListedEffectsDependOnTheFacing) {
  using Variant = EffectObj::Variant;
  // Left and right share variant 6210 and differ in the second member alone, down has its own, and
  // up keeps the id asked for. Effect 8 is not listed and stays as it is.
  EXPECT_EQ(EffectObj::GetEffectObjId(6209, GameMath::DirLeft), (Variant{6210, true}));
  EXPECT_EQ(EffectObj::GetEffectObjId(6209, GameMath::DirRight), Variant{6210});
  EXPECT_EQ(EffectObj::GetEffectObjId(6209, GameMath::DirDown), Variant{6211});
  EXPECT_EQ(EffectObj::GetEffectObjId(6209, GameMath::DirUp), Variant{6209});
  EXPECT_EQ(EffectObj::GetEffectObjId(8, GameMath::DirLeft), Variant{8});
}

// Hiding others' skill effects leaves the player's own; hiding those too refuses every one.
TEST_F(EffectObjTest, ShieldingRefusesEffectsByWhoseTheyAre) {
  const auto made = [](int deliverer) {
    auto vo = std::make_shared<EffectObjVo>();
    vo->effect_id = 1;
    vo->deliverer_obj_id = deliverer;
    vo->pos_x = kMeadow.x;
    vo->pos_y = kMeadow.y;
    return GetScene().Factory().CreateEffectObj(vo, deliverer) != nullptr;
  };
  SettingCtrl::Instance().ChangeSetting({{SETTING_TYPE::SKILL_EFFECT, true}});
  EXPECT_TRUE(made(kMainObjId));
  EXPECT_FALSE(made(kTarget));
  SettingCtrl::Instance().ChangeSetting({{SETTING_TYPE::SELF_SKILL_EFFECT, true}});
  EXPECT_FALSE(made(kMainObjId));
  // The two settings are independent: with the first off again, the monster's effect is made
  // although the player's own are still hidden.
  SettingCtrl::Instance().ChangeSetting({{SETTING_TYPE::SKILL_EFFECT, false}});
  EXPECT_TRUE(made(kTarget));
}

TEST_F(EffectObjTest, EveryShippedEffectEndsEvenWhenAimedAtItsOwnTile) {
  const int nodes = Node::LiveCount();
  const Table<EffectConfigTable> table;
  std::map<int, Handle<SceneObj>> effects;
  // The second pass has no target and aims at the caster's own tile, a distance of zero, from
  // which no direction can be derived. Its handles replace those of the first pass under the same
  // ids.
  for (const int target : {kTarget, COMMON_CONSTS::INVALID_OBJID}) {
    for (const auto& [id, row] : table->effects) {
      effects[id] = Cast(id, target, target == kTarget ? kTargetTile : kMeadow);
    }
    Wait(12);
    for (const auto& [id, effect] : effects) EXPECT_FALSE(effect) << id;
  }
  EXPECT_FLOAT_EQ(Hero().GetModel().GetScale(), 1);
  EXPECT_LE(Node::LiveCount(), nodes + 2);  // The two render groups of effects.
}

TEST_F(EffectObjTest, ABulletFliesOnPastItsTargetButNotAtOneThatHasGone) {
  const Handle<SceneObj> bullet = Cast(8);
  const double start = Status::NowTime();
  ASSERT_TRUE(WaitFor([&] { return !bullet; }, 10));
  // The way is 300 points to the target and 2000 more beyond it. At 600 a second that takes about
  // 3.83 seconds; a bullet that stopped at its target would be gone after half a second.
  EXPECT_NEAR(Status::NowTime() - start, (300 + 2000) / 600.0, 0.1);

  // Neither object 999 nor effect -7 exists, and both casts must be over after a single frame.
  const Handle<SceneObj> stray = Cast(8, 999);
  const Handle<SceneObj> unknown = Cast(-7);
  Step();
  EXPECT_FALSE(stray);
  EXPECT_FALSE(unknown);
}

TEST_F(EffectObjTest, AnEffectKeepsToItsTargetUntilThatLeaves) {
  const Handle<SceneObj> effect = Cast(3);
  GetScene().GetObjectByObjId(kTarget)->SetLogicPos({50, 40});
  // The effect needs a frame to follow its target to the new tile before the target leaves. After
  // that it stays where it last was, still alive.
  Step();
  Push(SCVisibleObjLeave{.obj_id = kTarget});
  EXPECT_EQ(effect->GetLogicPos(), (TilePos{50, 40}));
}

TEST_F(EffectObjTest, AShrunkCasterGrowsBackAfterTheEffect) {
  const Handle<SceneObj> effect = Cast(7009);
  ASSERT_TRUE(WaitFor([&] { return !effect; }, 5));
  // The caster is still small when the effect ends. Growing back goes on without the effect and is
  // complete 1.1 seconds later.
  EXPECT_LT(Hero().GetModel().GetScale(), 0.7);
  Wait(1.1);
  EXPECT_FLOAT_EQ(Hero().GetModel().GetScale(), 1);
}

TEST_F(EffectObjTest, ATreasureHopIsStretchedWithinLimits) {
  const Token chain = ObjectServices::Instance().treasure_chain.Override([] {
    return TreasureChain{kMainObjId, {kMainObjId, kTarget}, 2};
  });
  // Ten tiles give 1.5. In the same proportion two would give 0.3 and thirty 4.5, so the outer
  // cases show the limits, 0.8 and 3. The target is moved before the cast, as the scale is read
  // straight after it.
  for (const auto& [tiles, scale] : {std::pair{2, 0.8F}, {10, 1.5F}, {30, 3.0F}}) {
    GetScene().GetObjectByObjId(kTarget)->SetLogicPos({kMeadow.x + tiles, kMeadow.y});
    EXPECT_FLOAT_EQ(Cast(6000)->GetModel().GetScale(), scale);
  }
}

TEST_F(EffectObjTest, AWarningFillsItsCircleOnce) {
  Push(SCVisibleObjEnterEffect{
      .obj_id = 8, .pos_x = 30, .pos_y = 30, .product_method = 9, .param2 = 8});
  // The same message with another product method must not draw a warning.
  EXPECT_FALSE(IsShown("skill_warning"));
  Push(SCVisibleObjEnterEffect{.obj_id = 8,
                               .pos_x = 30,
                               .pos_y = 30,
                               .product_method = PRODUCT_METHOD::SKILL_READDING,
                               .param2 = 8});
  Wait(0.9);
  for (const int effect_id : {7003, 7019, 8}) Cast(effect_id);
  Wait(0.4);
  SaveShot("skill_effects");
  Wait(3);
  const Node& fill = *FindNode("skill_warning");
  // No action is left after the waits, so the fill has stopped at full size and does not start
  // over. Its width is twice the radius: 2 * 8 * 20 = 320 points.
  EXPECT_FALSE(fill.HasActions());
  EXPECT_NEAR(fill.BoundsInParent().width, 2 * 8 * 20, 1);
  EXPECT_EQ(fill.Position(), (Vec2{0, 25}));
}

TEST_F(EffectObjTest, AnOrbitingUnitRunsOnItsEllipseInWholeHundredths) {
  const Handle<SceneObj> orbit = Cast(7019);  // Half-axes 130 and 70, 9 degrees a step.
  int seen = 0;
  for (int frame = 0; frame < 40 && orbit; ++frame) {
    Step();
    const Node* unit = orbit ? orbit->GetModel().GetLayerNode(GRQ_SCENE_OBJ + 1, 1) : nullptr;
    if (!unit) continue;  // Slot 1's unit, drawn first.
    ++seen;
    const Vec2 place = unit->Position();
    // On an ellipse the squares of x / 130 and y / 70 add up to 1. Rounding to hundredths shifts
    // that sum far less than the tolerance.
    EXPECT_NEAR(std::pow(place.x / 130, 2) + std::pow(place.y / 70, 2), 1, 0.01) << frame;
    for (const float coordinate : {place.x, place.y}) {
      EXPECT_NEAR(coordinate * 100, std::round(coordinate * 100), 1e-2) << frame;
    }
  }
  // Frames without the unit are skipped, so without this count the test would pass even if it
  // never appeared.
  EXPECT_GT(seen, 10);
}

TEST_F(EffectObjTest, ASprintStartsOnTheCastersTile) {
  // The row names just its id, resource and type; the remaining values stand in the defaults
  // table.
  WriteContent("scripts/config/auto_new/effect_config_auto.json", R"({
      "effects_default_table": {"effect_id": 1, "res_id": 1302, "effect_type": 1,
          "effect_count": 1, "scale": 1, "delay": 0, "delay_per_unit": 0.08, "layer": 1,
          "show_rule": 12},
      "effects": {"9001": {"effect_id": 9001, "res_id": 1302, "effect_type": 21}},
      "show_rule": {"12": {"count": 1, "is_rotation": 0, "x_1": 0, "y_1": 0}}})");
  ConfigManager::Instance().ReloadAll();
  const Handle<SceneObj> sprint = Cast(9001);
  ASSERT_TRUE(sprint);
  EXPECT_LT(Distance(sprint->GetRealPos(), Hero().GetRealPos()), 1);
}

TEST_F(EffectObjTest, OneAimedAtATargetThatHasGoneEndsWhenItsDelayIsOver) {
  WriteContent("scripts/config/auto_new/effect_config_auto.json", R"({
      "effects_default_table": {"effect_id": 1, "res_id": 1302, "effect_type": 1,
          "effect_count": 1, "scale": 1, "delay": 0, "delay_per_unit": 0.08, "layer": 1,
          "show_rule": 12},
      "effects": {"9002": {"effect_id": 9002, "res_id": 8, "effect_type": 2, "delay": 0.7}},
      "show_rule": {"12": {"count": 1, "is_rotation": 0, "x_1": 0, "y_1": 0}}})");
  ConfigManager::Instance().ReloadAll();
  // Without a delay such an effect is gone after one frame. Here the missing target is not acted
  // on until the 0.7 seconds have passed.
  const Handle<SceneObj> stray = Cast(9002, 999);
  const double start = Status::NowTime();
  ASSERT_TRUE(WaitFor([&] { return !stray; }, 5));
  EXPECT_NEAR(Status::NowTime() - start, 0.7, 0.1);
}

TEST_F(EffectObjTest, EveryParticleEffectShowsInAScene) {
  const Table<ParticleEffectTable> table;
  for (const auto& [name, def] : table->effects) {
    // The token lives for one turn of the loop, so an effect is let go before the next begins.
    const Token playing = ParticleEffectSys::Instance().PlayWhileHeld({name});
    const double keep_time = def.emit_list.front().emit_keep_time;
    // Looks a little past the middle of the emission: a keep time of 4 seconds is checked after
    // 2.2. With a value of 0 or less there is no middle, and 8 seconds are used.
    Wait(keep_time > 0 ? keep_time * 0.55 : 8);
    EXPECT_TRUE(IsShown("particle")) << name;
    SaveShot("particles_" + name);
  }
}

}  // namespace
}  // namespace corvanth
