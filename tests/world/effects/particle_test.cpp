/*
 * Drives the particle effects one frame at a time through the client fixture and judges them
 * mostly by counting nodes named "particle" under a parent. A service test plays a built-in
 * effect, or writes its own emitter definition first, then advances time with Wait or Step and
 * counts again. Other tests hand a seed, a definition and a motion straight to a Particle, or step
 * a motion alone, to pin down numbers that a count cannot show. The service is a single shared
 * instance, so every accepted play counts towards the limits that later plays in the same test
 * meet.
 */
#include "world/effects/particle.h"
#include "base/status.h"
#include "engine/nodes/particle_system.h"
#include "player/settings/setting_data.h"
#include "support/client_fixture.h"
#include "support/expected_log.h"
#include "ui/render_unit.h"
#include "world/effects/particle_effect_sys.h"
#include "world/effects/particle_emitter.h"

namespace corvanth {
namespace {

class ParticleTest : public ClientTest {
 protected:
  static ParticleEffectSys& Service() { return ParticleEffectSys::Instance(); }

  // Looks at direct children only, so particles sent to another node are missed unless that node
  // is passed. The default argument is evaluated at each call, so it is the root of that moment.
  static int ParticlesOn(const Node& parent = HandleRenderUnit().UiRoot()) {
    return static_cast<int>(std::ranges::count_if(
        parent.Children(), [](const auto& child) { return child->Name() == "particle"; }));
  }

  // Whether a play is accepted. It leaves nothing running.
  bool Starts(ParticleEffect effect) {
    // The answer is whether any particle is on the UI root, not whether this effect's own are, so
    // nothing else may be in flight when this is called.
    Service().ReplayEffect(effect);
    Step(2);
    const bool has_started = ParticlesOn() > 0;
    // Passing true kills the particles in flight as well. With the name alone they would finish
    // their flight, and the next call would count them as its own.
    Service().StopEffect(effect.name, true);
    return has_started;
  }

  // The argument is pasted in as JSON members ahead of "seed_list", so it needs no braces and no
  // trailing comma. Call it before replaying the effect.
  void Define(std::string_view emitter) {
    WriteContent("scripts/config/auto_new/particle_effect_auto.json",
                 Format(R"({"effects": {"test": {"emit_list": [{%s,
                     "seed_list": [{"seed_path": "res/xui/ps/petal_1.png"}]}]}}})",
                        emitter));
  }
};

TEST_F(ParticleTest, ARainLimitForgetsOnlyItsLatestPlay) {
  EXPECT_TRUE(Starts(Effect_Red_Flower));
  EXPECT_TRUE(Starts(Effect_Red_Flower));
  EXPECT_FALSE(Starts(Effect_Red_Flower));
  EXPECT_TRUE(Starts(Effect_Blue_Flower));
  Wait(20.1);
  // The lone blue play is forgotten: two start again at once.
  EXPECT_TRUE(Starts(Effect_Blue_Flower));
  EXPECT_TRUE(Starts(Effect_Blue_Flower));
  // The second red play took the first one's expiry, so one of them still counts.
  EXPECT_TRUE(Starts(Effect_Red_Flower));
  EXPECT_FALSE(Starts(Effect_Red_Flower));
  // The refused play in between must not restart the wait: 19 and then 1.1 seconds add up to just
  // over twenty since the last accepted red play. Then again only one of the two counted plays is
  // forgotten, so one gets in and the next is refused.
  Wait(19);
  EXPECT_FALSE(Starts(Effect_Red_Flower));
  Wait(1.1);
  EXPECT_TRUE(Starts(Effect_Red_Flower));
  EXPECT_FALSE(Starts(Effect_Red_Flower));
}

TEST_F(ParticleTest, OneFlowerWaitsTwelveSeconds) {
  EXPECT_TRUE(Starts(Effect_One_Flower));
  // Eleven seconds are too few, and one more makes twelve. As above, the refused try must leave
  // the wait as it was.
  Wait(11);
  EXPECT_FALSE(Starts(Effect_One_Flower));
  Wait(1);
  EXPECT_TRUE(Starts(Effect_One_Flower));
}

TEST_F(ParticleTest, APlayWithoutANameOrADefinitionDoesNothing) {
  {
    // The inner block ends the expected log's lifetime before the unknown effect is played.
    ExpectedLog no_name("so that it can be stopped");
    Service().PlayEffect(Effect_Test, "");
  }
  constexpr ParticleEffect kUnknown{"no_such_effect"};
  Service().PlayEffect(kUnknown, kUnknown.name);
  Step(2);
  EXPECT_EQ(ParticlesOn(), 0);
  // An effect without a definition reports itself as limited, while a defined one that is no
  // single flower does not.
  EXPECT_TRUE(Service().IsOneFlowerTimeLimit(kUnknown));
  EXPECT_FALSE(Service().IsOneFlowerTimeLimit(Effect_Test));
}

TEST_F(ParticleTest, StoppedParticlesFinishTheirFlightUnlessKilled) {
  // Counts live nodes of every kind, so coming back to this number shows that the particles and
  // whatever carried them are gone, not just off the root.
  const int nodes = Node::LiveCount();
  Service().ReplayEffect(Scene_Effect_12);
  Wait(1);
  const int in_flight = ParticlesOn();
  // Without a particle in flight the comparison after the stop would pass as 0 == 0.
  ASSERT_GT(in_flight, 0);
  Service().StopEffect(Scene_Effect_12.name);
  EXPECT_EQ(ParticlesOn(), in_flight);
  Wait(10);
  EXPECT_EQ(Node::LiveCount(), nodes);
}

TEST_F(ParticleTest, TheFlowerSettingRemovesAndRefusesOnlyShieldableEffects) {
  Service().ReplayEffect(Scene_Effect_13);
  Wait(2.2);
  // Makes sure that free particles exist too, so the setting has to clear these and not just the
  // ones an emitter still holds.
  ASSERT_GT(Service().GetFreeParticleCount(), 0U);
  // The event is fired directly, with true as the new value, which turns the shielding on.
  // Effect_Test is not shieldable and so still starts below.
  GlobalEventSystem::Fire(SettingEventType::SYSTEM_SETTING_CHANGE, SETTING_TYPE::FLOWER_EFFECT,
                          true);
  EXPECT_EQ(ParticlesOn(), 0);
  EXPECT_FALSE(Starts(Effect_Red_Flower));
  EXPECT_TRUE(Starts(Effect_Test));
}

TEST_F(ParticleTest, AnEmitterWaitsPausesWhenFullAndItsExcessGoesFourAFrame) {
  // A base of 70 at 100 to 100 percent leaves nothing to chance: each burst is exactly 70. The
  // limit of 140 is looked at before a burst and does not cut it short. After two bursts the count
  // is 140, which is not yet over the limit, so a third brings it to 210 and then the emitter
  // pauses.
  Define(R"("emit_start_time": 1, "emit_num_dynamic": [70, 100, 100], "max_num_in_rect": 140)");
  Service().ReplayEffect(Effect_Test);
  Wait(0.9);
  EXPECT_EQ(ParticlesOn(), 0);
  Wait(1);
  EXPECT_EQ(ParticlesOn(), 210);
  Service().StopEffect(Effect_Test.name);
  // Once stopped, the particles are free ones, of which 200 may stay. The excess of 10 goes as 4,
  // 4 and 2, and the fourth frame removes nothing.
  for (const int left : {206, 202, 200, 200}) {
    Step();
    EXPECT_EQ(ParticlesOn(), left);
  }
}

// Unmoving texture particles never end, so the count on the screen is the count emitted.
TEST_F(ParticleTest, AnEmitterEmitsOnlyBetweenItsDelayAndTheEndOfItsKeepTime) {
  // One particle a second from 2 s up to, but not at, 2 + 12 = 14 s makes twelve, at 2, 3 and so
  // on to 13 s. The checks fall at 1.9, 2.1, 13.6 and 23.6 s. The limit of 100 is never reached,
  // so it cannot be what stops the emitter.
  Define(R"("emit_start_time": 2, "emit_keep_time": 12, "emit_frequency": 1,
             "emit_num_dynamic": [1, 100, 100], "max_num_in_rect": 100)");
  Service().ReplayEffect(Effect_Test);
  Wait(1.9);
  EXPECT_EQ(ParticlesOn(), 0);
  Wait(0.2);
  EXPECT_EQ(ParticlesOn(), 1);
  Wait(11.5);
  EXPECT_EQ(ParticlesOn(), 12);
  Wait(10);
  EXPECT_EQ(ParticlesOn(), 12) << "stopped at 14 s, its particles carry on as free ones";
  // These particles never end, so a stop without the kill would leave all twelve on the root.
  Service().StopEffect(Effect_Test.name, true);
}

TEST(ParticleDrawTest, BurstsRoundUpAndSeedsOwnTheirClosedRanges) {
  // The size is the percentage of the base, rounded up: 50 percent of 3 is 1.5 and gives 2, and 1
  // percent of 15 is 0.15 and still gives 1. A positive share therefore never yields an empty
  // burst.
  const struct {
    int base, percent, size;
  } bursts[] = {{2, 50, 1}, {2, 100, 2}, {3, 50, 2}, {3, 100, 3}, {2, 10, 1}, {15, 1, 1}};
  for (const auto& b : bursts) EXPECT_EQ(BurstSize(b.base, b.percent), b.size) << b.base;

  // Three seeds of power 5 share the draws 0 to 15. The first owns 0 to 5, the second 6 to 10 and
  // the third 11 to 15, so the first has one value more than the others. A draw beyond 15 falls
  // back to the first seed.
  const std::vector<ParticleSeed> seeds(3, ParticleSeed{.power = 5});
  const std::pair<int, size_t> draws[] = {{0, 0}, {5, 0}, {6, 1}, {10, 1}, {11, 2}, {15, 2}};
  for (const auto& [draw, seed] : draws) EXPECT_EQ(SeedAt(seeds, draw), seed) << draw;
  EXPECT_EQ(SeedAt(seeds, 99), 0U) << "a draw past the total";
}

// A fading short of a field, or that always changes by the same, leaves the earlier one standing;
// a mount's particle lives as long as its last life, whatever its seed says.
TEST_F(ParticleTest, AParticleKeepsWhatItsNewSeedOrFadingDoesNotGive) {
  const Rect bounds{0, 0, 100, 100};
  Node& place = HandleRenderUnit().UiRoot().Add();
  // The seed is set before the particle is sent off. The new sprite is the last child of the
  // place, and the pointer returned does not own it.
  const auto send_off = [&](Particle& particle, const ParticleSeed& seed,
                            const ParticleEmitterDef& def) {
    particle.SetSeed(seed);
    particle.Emited(place, 0, def, ParticleMotion(def, {50, 30}, bounds));
    return place.Children().back().get();
  };
  const struct {
    ParticleOpacitySpeed fading;
    bool fades;
  } fadings[] = {{{-100, -90, 0}, true},
                 {{-100, -100, 0}, false},
                 {{-50, -40, std::nullopt}, false},
                 {{std::nullopt, -40, 0}, false}};
  for (const auto& [fading, fades] : fadings) {
    // Each row needs a new particle: a reused one would still carry the fading of the first row,
    // and the rows that must not fade would do so.
    Particle particle;
    const Node* sprite = send_off(particle, {}, {.p_opacity_speed = fading});
    ASSERT_TRUE(particle.Update(Status::NowTime() + 1));
    EXPECT_EQ(sprite->Opacity() < 166, fades) << fading.param2.value_or(0);
  }

  // One particle serves both lives below, because the second must inherit its length from the
  // first. The lambda feeds made-up times in half-second steps instead of waiting, and gives up
  // after 60 seconds so that a particle that never ends fails the test rather than hanging it.
  Particle particle;
  const auto life = [&particle] {
    const double from = Status::NowTime();
    double now = from;
    while (particle.Update(now) && now < from + 60) now += 0.5;
    return now - from;
  };
  send_off(particle, {.seed_type = "animation", .seed_id = 3001, .keep_max_time = 3}, {});
  EXPECT_DOUBLE_EQ(life(), 3);
  ASSERT_TRUE(particle.IsReusable());
  send_off(
      particle,
      {.seed_type = "animation_mount", .seed_id = 1, .action_name = "stand", .keep_max_time = 30},
      {});
  EXPECT_DOUBLE_EQ(life(), 3) << "a mount's seed gives no life of its own";
  place.RemoveFromParent();
}

TEST_F(ParticleTest, AnEffectEndsWithItsPlace) {
  const int nodes = Node::LiveCount();
  Node& place = HandleRenderUnit().UiRoot().Add();
  place.SetContentSize({400, 300});
  // The particles become children of the given place, so they have to be counted there and not on
  // the root.
  Service().ReplayEffect(Scene_Effect_11, &place);
  Wait(8);
  EXPECT_GT(ParticlesOn(place), 0);
  place.RemoveFromParent();
  Step(3);
  EXPECT_EQ(Node::LiveCount(), nodes);
}

TEST_F(ParticleTest, MotionsFollowTheirRules) {
  const Rect bounds{0, 0, 100, 100};
  const auto after = [&](const ParticleEmitterDef& def, int frames) {
    ParticleMotion motion(def, {50, 30}, bounds);
    for (int i = 0; i < frames; ++i) motion.Step();
    return motion;
  };
  // From y 30 at -1 a frame, 30 frames end exactly on the lower edge at 0, which still counts as
  // inside. The next frame is out.
  const ParticleEmitterDef sway{
      .p_move_type = "sinx_line", .p_move_param = {{1, 30}}, .p_move_speed = -1};
  EXPECT_NEAR(after(sway, 1).Position().x, 50 + std::sin(1), 1e-4);
  EXPECT_FALSE(after(sway, 30).IsOutOfBounds());
  EXPECT_TRUE(after(sway, 31).IsOutOfBounds());

  // At 5 a frame, 53, 54 and 55 frames cover 265, 270 and 275, and only the last is beyond the
  // widened edge.
  const ParticleEmitterDef slant{
      .p_move_type = "slant_line", .p_move_param = {{90, 90}}, .p_move_speed = 5};
  EXPECT_FALSE(after(slant, 53).IsOutOfBounds());
  EXPECT_FALSE(after(slant, 54).IsOutOfBounds()) << "on the widened edge it still flies";
  EXPECT_TRUE(after(slant, 55).IsOutOfBounds());

  // Ten frames turn it by 10 * 9 = 90 degrees and grow the radius to 10 * 2 = 20. The shift of 5
  // and 0 moves the centre from 50, 30 to 55, 30, and 20 below that is 55, 10.
  const ParticleEmitterDef tornado{.p_move_type = "tornado", .p_move_param = {{9, 2, 5, 0}}};
  EXPECT_LT(Distance(after(tornado, 10).Position(), {55, 10}), 0.01);
}

// A particle sent off again keeps the spiral of its last life: a tornado particle reappears where
// its last one had reached, not at the centre, and goes on turning and growing from there.
TEST_F(ParticleTest, AParticleUsedAgainGoesOnFromItsLastSpiral) {
  const Rect bounds{0, 0, 100, 100};
  const ParticleEmitterDef tornado{.p_move_type = "tornado", .p_move_param = {{9, 2, 5, 0}}};
  // Steps a new motion each time, which gives the position of an unbroken spiral after that many
  // frames.
  const auto after = [&](int frames) {
    ParticleMotion motion(tornado, {50, 30}, bounds);
    for (int i = 0; i < frames; ++i) motion.Step();
    return motion.Position();
  };
  const ParticleSeed seed{.seed_type = "animation", .seed_id = 3001, .keep_max_time = 1};
  Node& place = HandleRenderUnit().UiRoot().Add();
  Particle particle;
  const auto send_off = [&] {
    particle.SetSeed(seed);
    particle.Emited(place, 0, tornado, ParticleMotion(tornado, {50, 30}, bounds));
    return place.Children().back()->Position();
  };

  EXPECT_LT(Distance(send_off(), after(0)), 0.01);
  const double end = Status::NowTime() + seed.keep_max_time;
  // The time passed in stays the same, yet the spiral moves on: it advances by one step per
  // update, not by elapsed time.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(particle.Update(end - 0.5));
  ASSERT_FALSE(particle.Update(end));
  ASSERT_TRUE(particle.IsReusable());
  // A new motion is passed in, so the progress has to come from the particle itself. After the ten
  // updates, ending and being sent off again bring it to step 11, and the next live update to step
  // 12.
  EXPECT_LT(Distance(send_off(), after(11)), 0.01);
  ASSERT_TRUE(particle.Update(end - 0.5));
  EXPECT_LT(Distance(place.Children().back()->Position(), after(12)), 0.01);
  place.RemoveFromParent();
}

TEST_F(ParticleTest, ParticleFilesAreChecked) {
  for (const int id : {10001, 10002, 10003, 10017}) {
    EXPECT_TRUE(ParticleSystemCommon::Create(Format("res/ps/%d.plist", id))) << id;
  }
  EXPECT_FALSE(ParticleSystemCommon::Create("res/ps/1.plist"));
  // In turn: no count at all, a count far too large, a key without its value, and a life of zero
  // beside a count of 1.
  for (const char* entries :
       {"", "<key>count</key><integer>99999</integer>", "<key>count</key>",
        "<key>count</key><integer>1</integer><key>life</key><real>0</real>"}) {
    EXPECT_FALSE(ParticleSystemDef::Parse(Format("<plist><dict>%s</dict></plist>", entries)));
  }
}

}  // namespace
}  // namespace corvanth
