/*
 * Checks the state machine of a character through a bare probe that records the hooks it receives.
 * The probe is stepped by hand with an exact frame length, so walks, settling and throws can be
 * checked to the frame. Timers kept outside the probe run on the game's clock instead, and the
 * tests that need them use Wait. The hooks are expected in a fixed order: the end of a direction,
 * the end of a move, the end of the path and, a frame later, the stop.
 */
#include <string>
#include <vector>

#include "base/status.h"
#include "framework/constants/frame_time.h"
#include "ui/render_unit.h"
#include "world/actors/actor_fixture.h"
#include "world/actors/character.h"

namespace corvanth {
namespace {

using testing::ElementsAre;

// A bare character that writes down the hooks its state machine calls.
class Probe : public Character {
 public:
  explicit Probe(std::shared_ptr<CharacterVo> vo) : Character(SceneObjType::Unknown, vo) {}

  using Character::OnMainAnimateStop;

  std::vector<std::string> calls;
  // Counts entries into the state rather than blows, which shows that a second blow does not enter
  // it again.
  int atk_main_role_entries = 0;
  bool keep_walking = false;  // MoveEnd answers that the move goes on.

 protected:
  void OnMoveDirEnd() override { calls.emplace_back("dir_end"); }
  bool MoveEnd() override {
    calls.emplace_back("move_end");
    return !keep_walking;
  }
  void OnMovePathEnd() override { calls.emplace_back("path_end"); }
  void OnMoveStop() override { calls.emplace_back("stop"); }
  void OnSpecialMoveEnd() override { calls.emplace_back("special_end"); }
  void EnterAtkMainRoleState() override { ++atk_main_role_entries; }
};

class CharacterStateTest : public ActorTest {
 protected:
  static constexpr double kFrame = 1.0 / 64;  // Exact, so that the clock sums exactly.
  // In world pixels per second: 64 times a frame of 1/64 second is one pixel, so a distance in
  // pixels is also a number of frames.
  static constexpr double kOnePixelAFrame = 64;

  // Each call replaces the probe, so a reference from an earlier call is no longer valid. The
  // private clock starts at the game's present time and then moves only through Run.
  Probe& MakeProbe(int64_t hp = 1000) {
    auto vo = std::make_shared<CharacterVo>();
    vo->obj_id = 900;
    vo->pos_x = kHome.x + 5;
    vo->pos_y = kHome.y;
    vo->hp = vo->max_hp = hp;
    probe_ = std::make_unique<Probe>(vo);
    probe_->Init(Scene::Instance());
    now_ = Status::NowTime();
    return *probe_;
  }

  // Frames of the probe alone, on its own clock.
  void Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      now_ += kFrame;
      probe_->Update(now_, kFrame);
    }
  }

  std::unique_ptr<Probe> probe_;
  double now_ = 0;
};

TEST_F(CharacterStateTest, AWalkEndsItsSegmentSettlesAndThenStopsAFrameLater) {
  struct Case {
    const char* name;
    Vec2 offset;  // From where it stands, in world pixels.
    int dir_number;
  };
  const std::vector<Case> cases = {
      {"a stretch to the right", {30, 0}, GameMath::DirRight},
      {"a move to its own place, counted as one pixel", {0, 0}, GameMath::DirDown},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Probe& probe = MakeProbe();
    probe.SetDirNumber(GameMath::DirUp);
    probe.SetMoveSpeed(kOnePixelAFrame);
    const Vec2 end = probe.GetRealPos() + test.offset;
    probe.DoMove(end);
    EXPECT_TRUE(probe.IsMove());
    EXPECT_EQ(probe.GetDirNumber(), test.dir_number);
    EXPECT_EQ(probe.GetAnimRequest().action_name, SceneObjState::Move);

    // A walk of 30 pixels takes 30 frames. A walk of no length still needs one frame, hence the
    // lower bound of 1.
    const int frames_to_end = std::max(1, static_cast<int>(test.offset.Length()));
    Run(frames_to_end);
    EXPECT_EQ(probe.GetRealPos(), end);
    EXPECT_THAT(probe.calls, ElementsAre("dir_end", "move_end"));
    EXPECT_TRUE(probe.IsMove()) << "it settles for 0.05 seconds first";

    // Three frames make 0.047 seconds, still under the 0.05 it settles for; the fourth makes
    // 0.0625 and it stands.
    Run(3);
    EXPECT_TRUE(probe.IsMove());
    Run(1);
    EXPECT_TRUE(probe.IsStand());
    EXPECT_THAT(probe.calls, ElementsAre("dir_end", "move_end", "path_end"));
    // The stop hook comes with the next update after leaving the move state, not with the change
    // itself.
    Run(1);
    EXPECT_THAT(probe.calls, ElementsAre("dir_end", "move_end", "path_end", "stop"));
  }
}

TEST_F(CharacterStateTest, AMoveThatIsNotOverIsAskedAgainAndLeavingMoveOnlyStops) {
  Probe& probe = MakeProbe();
  probe.keep_walking = true;
  probe.SetMoveSpeed(kOnePixelAFrame);
  // Two pixels are covered in two frames. As MoveEnd keeps answering that the move goes on, frames
  // 2, 3 and 4 each report the end once more.
  probe.DoMove(probe.GetRealPos() + Vec2{2, 0});
  Run(4);
  EXPECT_TRUE(probe.IsMove());
  EXPECT_THAT(probe.calls,
              ElementsAre("dir_end", "move_end", "dir_end", "move_end", "dir_end", "move_end"));

  // An attack in the middle of a walk: the walk stops on the next frame and never settles.
  probe.calls.clear();
  probe.DoAttack({.skill_id = 111});
  EXPECT_TRUE(probe.IsAtk());
  Run(1);
  EXPECT_THAT(probe.calls, ElementsAre("stop"));
  Run(20);
  EXPECT_THAT(probe.calls, ElementsAre("stop"));

  // A walk while dead goes nowhere.
  probe.SetRealHp(0);
  probe.ChangeToCommonState();
  const Vec2 fallen_at = probe.GetRealPos();
  probe.DoMove(fallen_at + Vec2{50, 0});
  Run(60);
  EXPECT_TRUE(probe.IsDead());
  EXPECT_EQ(probe.GetRealPos(), fallen_at);
  EXPECT_EQ(probe.GetAnimRequest().action_name, SceneObjState::Dead);
  EXPECT_TRUE(probe.GetAnimRequest().is_pause_last_frame);
}

TEST_F(CharacterStateTest, AnAttackLastsOnePlayUnlessAnotherStateTookOverAndADanceAlwaysEnds) {
  Probe& probe = MakeProbe();
  probe.DoAttack({.skill_id = 111});
  EXPECT_EQ(probe.GetAnimRequest().loops, 1);
  probe.OnMainAnimateStop();
  EXPECT_TRUE(probe.IsStand());

  // The walk takes over from the attack, so the late end of the attack's animation must not turn
  // it into standing.
  probe.DoAttack({.skill_id = 111});
  probe.DoMove(probe.GetRealPos() + Vec2{40, 0});
  probe.OnMainAnimateStop();  // The attack's play ends under the walk.
  EXPECT_TRUE(probe.IsMove());

  probe.ChangeState(ActorState::Dance);
  probe.PlayAnimation("dance", FrameTime::Stand, 1);
  probe.OnMainAnimateStop();
  EXPECT_TRUE(probe.IsStand());

  // A once-skill fights without an attack animation.
  probe.DoAttack({.skill_id = 202, .target_type = SceneObjType::Monster});
  EXPECT_TRUE(probe.IsStand());
  EXPECT_EQ(probe.GetCurAttackSkillId(), 202);
  EXPECT_TRUE(probe.IsFightState());
}

// The time counts from the last blow. The check after 9 seconds is 13 seconds after the first blow
// and still holds; 1.1 seconds later it is 10.1 after the second and the state is over.
TEST_F(CharacterStateTest, TwoBlowsAtTheMainRoleEnterItsStateOnceUntilTenSecondsAfterTheLast) {
  Probe& probe = MakeProbe();
  probe.DoAttack({.skill_id = 111, .target_type = SceneObjType::MainRole});
  Wait(4);
  probe.DoAttack({.skill_id = 111, .target_type = SceneObjType::MainRole});
  EXPECT_EQ(probe.atk_main_role_entries, 1);
  Wait(9);
  EXPECT_TRUE(probe.IsAtkMainRole());
  Wait(1.1);
  EXPECT_FALSE(probe.IsAtkMainRole());
}

TEST_F(CharacterStateTest, AThrowDuringAnAttackKeepsTheAttackAndEndsWithoutAStep) {
  Probe& probe = MakeProbe();
  probe.SetMoveSpeed(10);
  int callbacks = 0;
  probe.SetSpeicalMoveCallBack([&](Character&) { ++callbacks; });
  probe.DoAttack({.skill_id = 111});
  const Vec2 from = probe.GetRealPos();
  const TilePos target{probe.GetLogicPos().x + 4, probe.GetLogicPos().y};
  // The throw moves the body without changing the state, so the attack and its animation go on.
  probe.OnSkillResetPos(1, 0, target);
  EXPECT_TRUE(probe.IsAtk());
  EXPECT_EQ(probe.GetAnimRequest().action_name, SceneObjState::Atk);

  Run(1);
  // The throw adds 1000 to the walking speed of 10, so the first frame covers 1010 / 64, about
  // 15.8 pixels.
  EXPECT_NEAR(Distance(from, probe.GetRealPos()), (10 + 1000) * kFrame, 1e-2);
  const Vec2 landing = RenderUnit::LogicToWorld(target);
  // The limit of 100 frames lets the test fail instead of hanging if the landing point is missed.
  for (int frame = 0; frame < 100 && probe.GetRealPos() != landing; ++frame) Run(1);
  EXPECT_EQ(probe.GetRealPos(), landing);
  EXPECT_TRUE(probe.IsAtk());
  EXPECT_FALSE(probe.GetIsSpecialMove());
  EXPECT_EQ(probe.GetMoveSpeed(), 10);
  EXPECT_EQ(callbacks, 1);
  // A throw ends through its own hook alone; the hooks of a walk stay silent and the old speed is
  // back.
  EXPECT_THAT(probe.calls, ElementsAre("special_end"));

  // The callback stays for the next throw.
  probe.DoStand();
  probe.OnSkillResetPos(1, 0, {target.x + 1, target.y});
  EXPECT_TRUE(probe.IsStand());
  Run(20);
  EXPECT_EQ(callbacks, 2);
}

}  // namespace
}  // namespace corvanth
