#include <algorithm>

#include "base/status.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/stage/game_scene.h"
#include "features/character/skills/role_show_skill.h"
#include "framework/resources/res_path.h"
#include "support/scene_fixture.h"
#include "ui/render_unit.h"
#include "world/effects/effect_units.h"

namespace corvanth {
namespace {

class SkillPreviewTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
  }

  static Node& Window() { return HandleRenderUnit().GetCoreScene().RenderGroup(GRQ_UI); }
};

// A line of units stands upright beside the model on its slots, and a larger effect enlarges its
// units, not the distances between them.
TEST_F(SkillPreviewTest, UnitsStandOnTheirSlotsAtTheEffectsScale) {
  struct Case {
    int effect_id;
    Vec2 position;
    float rotation;
    float unit_scale;
    Vec2 first_unit;
  };
  const Case cases[] = {
      {7003, {}, -90, 1, {}},                                 // Four units, all on one point.
      {1, RoleShowSkill::kTargetPosition, 0, 1.1F, {30, 0}},  // At the target, 1.1 as large.
  };
  for (const Case& expected : cases) {
    RoleShowSkill& preview = Window().Add<RoleShowSkill>();
    preview.LoadSkillInfoFromVo(expected.effect_id);
    Wait(0.3);
    EXPECT_EQ(preview.Position(), expected.position) << expected.effect_id;
    EXPECT_FLOAT_EQ(preview.Rotation(), expected.rotation) << expected.effect_id;
    EXPECT_EQ(preview.Scale(), Vec2(1, 1)) << expected.effect_id;
    ASSERT_FALSE(preview.Children().empty()) << expected.effect_id;
    EXPECT_TRUE(std::ranges::any_of(preview.Children(), [&](const auto& unit) {
      return unit->Position() == expected.first_unit;
    })) << expected.effect_id;
    for (const auto& unit : preview.Children()) {
      EXPECT_FLOAT_EQ(unit->Scale().x, expected.unit_scale) << expected.effect_id;
    }
    if (expected.effect_id == 7003) {
      EXPECT_EQ(preview.Children().size(), 4U);
      for (const auto& unit : preview.Children()) EXPECT_EQ(unit->Position(), Vec2{});
    }
    preview.RemoveFromParent();
  }
}

// An effect of layer 0 is drawn behind the model, any other in front; a delayed one shows nothing
// until its delay has passed.
TEST_F(SkillPreviewTest, TheLayerPutsAnEffectBehindOrBeforeTheModelAndItsDelayHoldsItBack) {
  struct Case {
    int effect_id;
    int z_order;
    double delay;
  };
  const Case cases[] = {{4, RoleShowSkill::kModelOrder - 1, 0},
                        {3042, RoleShowSkill::kModelOrder + 1, 0},
                        {3044, RoleShowSkill::kModelOrder + 1, 0.8}};
  for (const Case& expected : cases) {
    RoleShowSkill& preview = Window().Add<RoleShowSkill>();
    preview.LoadSkillInfoFromVo(expected.effect_id);
    EXPECT_EQ(preview.ZOrder(), expected.z_order) << expected.effect_id;
    if (expected.delay > 0) {
      Wait(expected.delay - 0.1);
      EXPECT_TRUE(preview.Children().empty()) << expected.effect_id;
    }
    Wait(0.2);
    EXPECT_FALSE(preview.Children().empty()) << expected.effect_id;
    preview.RemoveFromParent();
  }
}

// Stopping hides the units and halts their motion; the next effect shows the same units again by
// number rather than piling up new ones. A hidden preview makes no units until it shows.
TEST_F(SkillPreviewTest, UnitsAreKeptAcrossEffectsAndAHiddenPreviewWaits) {
  constexpr int kFourUnits = 7003;
  RoleShowSkill& preview = Window().Add<RoleShowSkill>();
  preview.LoadSkillInfoFromVo(kFourUnits);
  Wait(0.3);
  ASSERT_EQ(preview.Children().size(), 4U);
  std::vector<const Node*> units;
  for (const auto& unit : preview.Children()) units.push_back(unit.get());

  preview.Stop();
  for (const auto& unit : preview.Children()) {
    EXPECT_FALSE(unit->IsVisible());
    EXPECT_FALSE(unit->HasActions());
  }
  preview.SetVisible(false);
  preview.LoadSkillInfoFromVo(kFourUnits);
  Wait(0.3);
  for (const auto& unit : preview.Children()) EXPECT_FALSE(unit->IsVisible());

  preview.SetVisible(true);
  Wait(0.05);
  EXPECT_TRUE(dynamic_cast<const AnimateSprite&>(*units.front()).IsPlaying());
  Wait(0.25);
  ASSERT_EQ(preview.Children().size(), 4U);
  for (size_t unit = 0; unit < units.size(); ++unit) {
    EXPECT_EQ(preview.Children()[unit].get(), units[unit]) << unit;
    EXPECT_TRUE(preview.Children()[unit]->IsVisible()) << unit;
  }
  preview.RemoveFromParent();
}

// A sprint, the first effect of every basic attack, sets out from the model's own point.
TEST_F(SkillPreviewTest, ASprintSetsOutFromTheModel) {
  constexpr int kFirstBasicAttack = 9101;
  RoleShowSkill& preview = Window().Add<RoleShowSkill>();
  preview.SetPosition({5, 5});
  preview.LoadSkillInfoFromVo(kFirstBasicAttack);
  EXPECT_EQ(preview.Position(), Vec2{});
  EXPECT_FLOAT_EQ(preview.Rotation(), 0);
}

// Three units of one slot go out and back: in a preview each by its own way, in the world only
// the first of the slot.
TEST_F(SkillPreviewTest, EveryUnitOfAPreviewMakesItsOwnMove) {
  constexpr int kOutAndBack = 7016;  // Out by (-110, 0), (110, 0) and (0, 70) in 0.2 s.
  const EffectRow row{.effect_id = kOutAndBack,
                      .res_id = 222,
                      .effect_type = SKILL_EFFECT_TYPE::SELF_ROUND_ROBIN,
                      .effect_count = 3};
  const EffectShowRule one_slot{.count = 1};
  for (const bool is_preview : {true, false}) {
    Node& stage = Window().Add();
    const EffectUnits::Draw draw = [&stage](int, const AnimPath& path,
                                            const LayerAnimOptions& options) {
      auto& unit = stage.Add<AnimateSprite>(path, AnimOptions{.loops = 1});
      unit.SetPosition(options.position.value_or(Vec2{}));
      return &unit;
    };
    EffectUnits units(draw, row, one_slot, {.effect_id = kOutAndBack, .is_preview = is_preview});
    for (int frame = 0; frame < 3; ++frame) {
      units.Update(Status::NowTime());
      Step();
    }
    Wait(0.22);
    ASSERT_EQ(stage.Children().size(), 3U);
    const std::vector<Vec2> ways = is_preview ? std::vector<Vec2>{{-110, 0}, {110, 0}, {0, 70}}
                                              : std::vector<Vec2>{{-110, 0}, {}, {}};
    for (size_t unit = 0; unit < ways.size(); ++unit) {
      const Vec2 at = stage.Children()[unit]->Position();
      EXPECT_NEAR(at.x, ways[unit].x, 0.5) << is_preview << " " << unit;
      EXPECT_NEAR(at.y, ways[unit].y, 0.5) << is_preview << " " << unit;
    }
    stage.RemoveFromParent();
  }
}

// An orbiting unit moves on by its angle at each step, 0.02 s apart at least, along its ellipse,
// its place cut down to hundredths; a unit of its slot made later joins it from the same start.
TEST_F(SkillPreviewTest, AnOrbitStepsAlongItsEllipseInHundredths) {
  constexpr int kOrbit = 7019;  // An ellipse of 130 by 70, 9 degrees a step.
  const EffectRow row{.effect_id = kOrbit,
                      .res_id = 222,
                      .effect_type = SKILL_EFFECT_TYPE::MODEL_ROTATE,
                      .effect_count = 1};
  const EffectShowRule start{.count = 1, .xs = {100}, .ys = {0}};
  Node& stage = Window().Add();
  const EffectUnits::Draw draw = [&stage](int, const AnimPath& path,
                                          const LayerAnimOptions& options) {
    auto& unit = stage.Add<AnimateSprite>(path, AnimOptions{});
    unit.SetPosition(options.position.value_or(Vec2{}));
    return &unit;
  };
  EffectUnits units(draw, row, start, {.effect_id = kOrbit, .is_preview = true});
  const double now = Status::NowTime();
  units.Update(now);
  ASSERT_EQ(stage.Children().size(), 1U);
  const Node& unit = *stage.Children().front();
  EXPECT_NEAR(unit.Position().x, 128.39, 1e-4) << "130 cos 9 degrees, cut down";
  EXPECT_NEAR(unit.Position().y, 10.95, 1e-4);
  units.Update(now + 0.01);
  EXPECT_NEAR(unit.Position().x, 128.39, 1e-4) << "too soon for a second step";
  units.Update(now + 0.02);
  EXPECT_NEAR(unit.Position().x, 123.63, 1e-4);
  EXPECT_NEAR(unit.Position().y, 21.63, 1e-4);
  // Forty steps make a whole turn, after which it stands where the first step put it.
  for (int step = 3; step <= 41; ++step) units.Update(now + 0.02 + 0.021 * (step - 2));
  EXPECT_NEAR(unit.Position().x, 128.39, 1e-3);
  EXPECT_NEAR(unit.Position().y, 10.95, 1e-3);
  stage.RemoveFromParent();
}

// A jittering unit strays from its slot by up to the table's reach, its height turned over where
// the slot faces back (90 to 270 degrees), and turns by up to the table's angle; a fourth unit of
// three slots takes the first slot again.
TEST_F(SkillPreviewTest, AJitterStraysFromItsSlotAndTurnsOverTheHeightOfBackwardSlots) {
  constexpr int kJitter = 7020;  // Strays up to 24 across and 18 up, turns up to 15 degrees.
  const EffectRow row{.effect_id = kJitter,
                      .res_id = 222,
                      .effect_type = SKILL_EFFECT_TYPE::TUTUTUTUTUTUT,
                      .effect_count = 4};
  const EffectShowRule slots{
      .count = 3, .xs = {0, 0, 0}, .ys = {100, 100, 100}, .rotations = {180, 270, 271}};
  Node& stage = Window().Add();
  const EffectUnits::Draw draw = [&stage](int, const AnimPath& path,
                                          const LayerAnimOptions& options) {
    auto& unit = stage.Add<AnimateSprite>(path, AnimOptions{});
    unit.SetPosition(options.position.value_or(Vec2{}));
    unit.SetRotation(options.rotation.value_or(0));
    return &unit;
  };
  EffectUnits units(draw, row, slots, {.effect_id = kJitter, .is_preview = true});
  for (int unit = 0; unit < 4; ++unit) units.Update(Status::NowTime());
  ASSERT_EQ(stage.Children().size(), 4U);
  const struct {
    float height;
    float rotation;
  } expected[] = {{-100, 180}, {-100, 270}, {100, 271}, {-100, 180}};
  for (size_t unit = 0; unit < 4; ++unit) {
    const Node& drawn = *stage.Children()[unit];
    EXPECT_LE(std::abs(drawn.Position().x), 24) << unit;
    EXPECT_LE(std::abs(drawn.Position().y - expected[unit].height), 18) << unit;
    EXPECT_LE(std::abs(drawn.Rotation() - expected[unit].rotation), 15) << unit;
  }
  stage.RemoveFromParent();
}

}  // namespace
}  // namespace corvanth
