/*
 * Tests characters in a running scene: hits and deaths, buffs, clothing, shared mounts, jumps and
 * flight for roles, then names, words and falls for monsters, then riding looks as server messages
 * change them. Most checks read what is drawn, by the name of the animation on a layer or the text
 * on the screen, so they follow a change from the record to the picture. Messages are fed in with
 * Push and time passes with Wait. The last part steps a bare probe on its own clock to check the
 * order of movement hooks frame by frame.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/maths.h"
#include "base/status.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/sound/sound_device.h"
#include "engine/stage/game_scene.h"
#include "framework/constants/colors.h"
#include "framework/constants/frame_time.h"
#include "protocol/base_vo.h"
#include "protocol/config.h"
#include "protocol/scene_view.h"
#include "ui/render_unit.h"
#include "world/actors/actor_fixture.h"
#include "world/actors/actor_services.h"
#include "world/actors/boards/hp_board.h"
#include "world/actors/boards/name_board.h"
#include "world/actors/character.h"
#include "world/actors/character/vitals.h"
#include "world/actors/robert.h"
#include "world/scene/party_seams.h"

namespace corvanth {
namespace {

using namespace InnerLayerType;
using testing::ElementsAre;
using CharacterTest = ActorTest;

// A sprite of that inner layer beside a character's body, other than the body itself.
const AnimateSprite* FindBesideBody(const Character& character, int layer) {
  const Node* body = character.GetModel().GetMainAnimate();
  if (!body || !body->Parent()) return nullptr;
  for (const std::unique_ptr<Node>& node : body->Parent()->Children()) {
    const auto* sprite = dynamic_cast<const AnimateSprite*>(node.get());
    if (sprite && sprite != body && node->Tag() == layer) return sprite;
  }
  return nullptr;
}

// Every riding cloud in the world.
std::vector<const AnimateSprite*> FindClouds() {
  std::vector<const AnimateSprite*> clouds;
  const std::function<void(const Node&)> visit = [&](const Node& node) {
    const auto* sprite = dynamic_cast<const AnimateSprite*>(&node);
    if (sprite && node.Tag() == InnerLayerType::JinDouYun) clouds.push_back(sprite);
    for (const std::unique_ptr<Node>& child : node.Children()) visit(*child);
  };
  visit(HandleRenderUnit().GetCoreScene());
  return clouds;
}

// The real hit points drop with the message, 1000 - 250 = 750, while the shown ones wait for the
// hit delay of 0.2 seconds. At 0.3 seconds the bar reads 75, and at 0.5 the second effect, due at
// 0.4, has followed the first.
TEST_F(CharacterTest, ShowsAHitAfterItsDelayWithBothEffects) {
  GiveEverySkill({.hit_effect = 1, .hit_effect2 = 6, .hit_delay = 0.2, .hit_delay_effect2 = 0.4});
  std::vector<int> effects;
  scope_ += ActorServices::Instance().effect_requested.Connect(
      [&](const EffectRequest& request) { effects.push_back(request.effect_id); });
  Monster& hare = AddMonster(Beast(5, {33, 20}));

  hare.DoHpChange({.atk_key = 7, .real_blood = -250, .blood = -250, .deliverer = &Hero()});
  EXPECT_EQ(hare.GetRealHp(), 750);
  EXPECT_EQ(hare.GetHp(), 1000);
  Wait(0.3);
  EXPECT_EQ(hare.GetHpBoard()->GetPercent(), 75);
  EXPECT_TRUE(Shows("-250"));
  EXPECT_EQ(hare.GetModel().GetMainAnimate()->Tint(), kWhite) << "the body keeps its colours";
  Wait(0.2);
  EXPECT_THAT(effects, ElementsAre(1, 6));

  // The fight ends by itself after this time without another blow, and the bar goes with it.
  Wait(COMMON_CONSTS::FIGHT_STATE_TIME);
  EXPECT_FALSE(hare.IsFightState());
  EXPECT_FALSE(hare.GetHpBoard()->IsShown());
}

TEST_F(CharacterTest, ATeamMatesBarOutlastsItsFightAndABarWithNoMaximumIsFull) {
  RoleVo unmeasured = Player(9, {39, 20});
  // With no maximum there is nothing to divide by, and the bar is expected at 100. The stranger,
  // hit for 100 of 1000, stands at 90.
  unmeasured.max_hp = 0;
  Role& mate = AddRole(Player(6, {35, 20}));
  Role& stranger = AddRole(Player(8, {37, 20}));
  Role& odd = AddRole(unmeasured);
  // Only the first role counts as a team mate, which is the one difference that decides whose bar
  // stays after the fight.
  scope_ += PartySeams::Instance().is_team_member.Override(
      [&](int64_t role_id) { return role_id == mate.GetRoleId(); });
  for (Role* role : {&mate, &stranger, &odd}) {
    role->DoHpChange({.real_blood = -100, .blood = -100, .deliverer = &Hero()});
  }
  EXPECT_EQ(stranger.GetHpBoard()->GetPercent(), 90);
  EXPECT_EQ(odd.GetHpBoard()->GetPercent(), 100);
  Wait(COMMON_CONSTS::FIGHT_STATE_TIME + 0.5);
  EXPECT_FALSE(stranger.GetHpBoard()->IsShown());
  EXPECT_TRUE(mate.GetHpBoard()->IsShown()) << "a team mate's bar stays up outside a fight";
}

TEST_F(CharacterTest, AHitOutlivesItsAttackerAndIsQuietInAStory) {
  GiveEverySkill({.hit_effect = 1, .hit_delay = 0.2, .kill_act = "1"});
  Monster& hare = AddMonster(Beast(5, {33, 20}));
  Monster& doe = AddMonster(Beast(7, {37, 20}));
  Role& other = AddRole(Player(6, {35, 20}));
  hare.DoHpChange({.atk_key = 7, .real_blood = -100, .blood = -100, .deliverer = &other});
  doe.DoHpChange({.atk_key = 7, .real_blood = -1000, .blood = -1000, .deliverer = &other});
  // The place is noted before the blow takes effect, since the throw is measured from it.
  const Vec2 fell = doe.GetRealPos();
  // The attacker is deleted while both hits still wait for their 0.2 seconds. The damage must
  // arrive all the same, and the throw must use where the attacker stood: it was at tile 35 and
  // the victim at 37, so the body flies 400 to the right.
  Scene::Instance().DeleteObj(6);
  Wait(0.3);
  EXPECT_EQ(hare.GetHp(), 900);
  Wait(1);
  EXPECT_NEAR(doe.GetRealPos().x, fell.x + 400, 0.1) << "thrown away from where its killer stood";

  // During a story the hit still counts, 900 - 33 = 867, but its number is not shown.
  scope_ += ActorServices::Instance().is_story_playing.Override([] { return true; });
  hare.DoHpChange({.real_blood = -33, .blood = -33, .deliverer = &Hero()});
  EXPECT_EQ(hare.GetHp(), 867);
  EXPECT_FALSE(Shows("-33"));
}

TEST_F(CharacterTest, AnAttackEndsEvenUnseenAndDeathIsFinal) {
  Role& other = AddRole(Player(6, {35, 20}));
  // This skill leaves the role standing, yet the blow still marks it as attacking the main role.
  other.DoAttack({.skill_id = 201, .target_type = SceneObjType::MainRole});
  EXPECT_TRUE(other.IsStand());
  EXPECT_TRUE(other.IsAtkMainRole());

  // A hidden model must not keep the role in its attack; the state has to end without anyone
  // seeing the animation.
  other.GetModel().SetVisible(false);
  other.DoAttack({.skill_id = 111});
  EXPECT_TRUE(other.IsAtk());
  Wait(0.6);
  EXPECT_TRUE(other.IsStand());

  other.GetModel().SetVisible(true);
  other.DoAttack({.skill_id = 111});
  // The role dies in the middle of an attack. Neither the move order nor the end of the attack may
  // bring it back to life.
  other.SetRoleVoValue("hp", 0);
  other.DoMove({0, 0});
  Wait(2);
  EXPECT_TRUE(other.IsDead());
  EXPECT_FALSE(other.CanClick());
}

TEST_F(CharacterTest, BuffsFollowTheMarkAndIgnoreTypesOutsideIt) {
  Role& other = AddRole(Player(6, {35, 20}));
  // The mark has 64 bits in two halves, so types below 0 or above 63 are ignored. Type 40 falls in
  // the high half as bit 40 - 32 = 8.
  for (const int wild : {-1, 64, 65, 1 << 30}) other.AddBuff(wild);
  other.AddBuff(40);
  EXPECT_EQ(other.GetVo().buff_mark_low, 0U);
  EXPECT_EQ(other.GetVo().buff_mark_high, 1U << 8);

  other.SetBuffMark(0, 1 << BUFF_TYPE::XUANYUN | 1 << BUFF_TYPE::BIAN_XING);
  // Looks the sprite up afresh each time, because hiding the buffs removes it and showing them
  // makes a new one.
  const auto stun = [&] {
    const AnimateSprite* sprite = FindBesideBody(other, Buff);
    return sprite ? sprite->Path().name : "";
  };
  EXPECT_EQ(stun(), "effect_3101");
  // Hiding affects the effect alone: the role stays stunned while no effect is drawn.
  other.SetBuffVisible(false);
  EXPECT_TRUE(other.IsXuanYun());
  EXPECT_EQ(stun(), "");
  other.SetBuffVisible(true);
  EXPECT_EQ(stun(), "effect_3101") << "a new sprite, in the same frame";
  other.SetBuffVisible(false);
  // The transformation replaces the body with a monster's and takes the weapon away, whether buff
  // effects are visible or not.
  EXPECT_EQ(Playing(other), "monster_124_stand_1");
  EXPECT_EQ(Playing(other, WuqiUp), "");
  // The transformation puffs once, in the body's own layer.
  const AnimateSprite* puff = FindBesideBody(other, Main);
  ASSERT_NE(puff, nullptr);
  EXPECT_EQ(puff->Path().name, "effect_5302");
  EXPECT_TRUE(puff->IsPlaying());
  Wait(3);
  EXPECT_FALSE(puff->IsPlaying());
  // The finished puff is still found beside the body, so the lookup gives a node; what matters is
  // that it does not play again.
  other.RemoveBuff(BUFF_TYPE::BIAN_XING);
  EXPECT_EQ(Playing(other), "role_1_stand_1");
  EXPECT_FALSE(FindBesideBody(other, Main)->IsPlaying()) << "no puff on turning back";
}

// While the main role wears its profession's buff, every change of its buffs sounds the skill
// again, not only the one that brought it.
TEST_F(CharacterTest, TheMainRolesProfessionBuffSoundsItsSkillAtEveryChangeOfItsBuffs) {
  GiveEverySkill({.effect1 = 1, .perform_sound = 9});
  int sounded = 0;
  // Counts every sound effect played from here on. The waits of 0.3 seconds keep one sound apart
  // from the next.
  scope_ += SoundDevice::Instance().on_effect.Connect([&](const std::string&) { ++sounded; });
  Hero().AddBuff(BUFF_TYPE::EBT_ROLE_SKILL115_BUFF);
  Wait(0.3);
  // Gaining and losing an unrelated buff sounds the skill twice more, for three in all. Losing the
  // profession's own buff adds none.
  Hero().AddBuff(BUFF_TYPE::HUDUN);
  Wait(0.3);
  Hero().RemoveBuff(BUFF_TYPE::HUDUN);
  Wait(0.3);
  EXPECT_EQ(sounded, 3);
  Hero().RemoveBuff(BUFF_TYPE::EBT_ROLE_SKILL115_BUFF);
  Wait(0.3);
  EXPECT_EQ(sounded, 3);

  Role& other = AddRole(Player(6, {35, 20}));
  other.AddBuff(BUFF_TYPE::EBT_ROLE_SKILL115_BUFF);
  Wait(0.3);
  EXPECT_EQ(sounded, 3) << "only the main role's buff sounds";
}

// Follows one role from its record to the animation names on its layers, first on foot, then
// mounted, then fighting.
TEST_F(CharacterTest, ARoleWearsWhatItsRecordSays) {
  RoleVo vo = Player(6, {35, 20});
  vo.prof = 23;
  vo.appearance.fashion_body = 2;
  vo.wing_appeid = 4;
  Role& other = AddRole(vo);
  EXPECT_EQ(Playing(other), "role_23_stand_1");
  EXPECT_EQ(Playing(other, ChibangDown), "chibang_4_stand_1");

  // Setting the mount changes the body's action to its mounted form, mrun, on the next move.
  // Walking this way the weapon is drawn on the lower layer and the upper one is empty.
  other.SetRoleVoValue(&RoleVo::mount_appeid, 2);
  other.DoMove(other.GetRealPos() + Vec2{0, 90});
  EXPECT_EQ(Playing(other), "role_23_mrun_0");
  EXPECT_EQ(Playing(other, WuqiDown), "wuqi_3_mrun_0");
  EXPECT_EQ(Playing(other, WuqiUp), "");

  // The value 2 of duan picks the second mounted attack, qatk2. The wings vanish for the fight and
  // return in their mounted pose after the wing time.
  other.DoAttack({.skill_id = 111, .duan = 2});
  EXPECT_EQ(Playing(other), "role_23_qatk2_0");
  EXPECT_EQ(Playing(other, ChibangUp), "");
  Wait(COMMON_CONSTS::FIGHT_WING_APPEAR_TIME + 0.1);
  EXPECT_EQ(Playing(other, ChibangUp), "chibang_4_mstand_0");

  other.SetRoleVoValue(&RoleVo::name, "Renamed");
  other.SetRoleVoValue(&RoleVo::used_title_list, {2, 0, 0});
  other.SetSpecialIcon("gc_1");
  EXPECT_TRUE(Shows("Renamed"));
  EXPECT_TRUE(IsShown("title_2"));
  // Hiding the titles leaves the special icon, which does not belong to that layer.
  other.SetTitleLayerVisible(false);
  EXPECT_FALSE(IsShown("title_2"));
  EXPECT_TRUE(IsShown("gc_1"));
}

// Shows which field decides in each row: the heading gives the facing unless the role is a shadow
// copy, and zero hit points give the dead state.
TEST_F(CharacterTest, ANewRoleTakesItsFacingAndFirstStateFromItsRecord) {
  struct Case {
    const char* name;
    double dir;  // Radians.
    int is_shadow;
    int64_t hp;
    int dir_number;
    ActorState state;
  };
  const std::vector<Case> cases = {
      {"heading right", 0, 0, 1000, GameMath::DirRight, ActorState::Stand},
      {"heading left", kPi, 0, 1000, GameMath::DirLeft, ActorState::Stand},
      {"a shadow copy faces the viewer whatever its heading", 0, 1, 1000, GameMath::DirDown,
       ActorState::Stand},
      {"made without hit points it lies dead", 0, 0, 0, GameMath::DirRight, ActorState::Dead},
  };
  int obj_id = 60;
  for (const Case& test : cases) {
    // Each case gets a new object id, from 61 on, so that the roles can stand in the scene
    // together.
    SCOPED_TRACE(test.name);
    RoleVo vo = Player(++obj_id, {35, 20});
    vo.dir = test.dir;
    vo.is_shadow = test.is_shadow;
    vo.hp = test.hp;
    const Role& role = AddRole(vo);
    EXPECT_EQ(role.GetDirNumber(), test.dir_number);
    EXPECT_EQ(role.GetState(), test.state);
  }
}

TEST_F(CharacterTest, APassengerIsCarried) {
  Role& owner = AddRole(Player(6, {35, 20}));
  // Carrier and passenger name each other by role id and by object id; the flag is 1 for the one
  // who owns the mount and 0 for the one who is carried.
  owner.SetMultiMountIdAndOnwerFlag(5, 1, Hero().GetRoleId());
  owner.SetMountOtherObjId(Hero().GetObjId());
  Hero().SetMultiMountIdAndOnwerFlag(5, 0, owner.GetRoleId());
  Hero().SetMountOtherObjId(6);
  // A passenger cannot walk by itself. It is moved by its carrier and must end within 30 pixels of
  // it.
  EXPECT_FALSE(Hero().CanDoMove());

  owner.DoMove(RenderUnit::LogicToWorld({44, 20}));
  ASSERT_TRUE(WaitUntilStanding(owner));
  EXPECT_LT(Distance(Hero().GetRealPos(), owner.GetRealPos()), 30);
  // The mount is drawn once, on the carrier.
  EXPECT_EQ(Playing(Hero(), Mount), "");
  // Both riders take one place: the passenger's name stands above the carrier's.
  const auto lines_of = [](const SceneObj& rider) {
    Rect lines;
    for (const std::unique_ptr<Node>& line : rider.GetNameBoard()->Children()) {
      lines = lines.Empty() ? line->BoundsOnScreen() : lines.Union(line->BoundsOnScreen());
    }
    return lines;
  };
  ASSERT_TRUE(Hero().GetNameBoard() && owner.GetNameBoard());
  EXPECT_GE(lines_of(Hero()).y, lines_of(owner).Top());

  // Leaving the mount is enough to bring the name down, with no frame in between.
  Hero().SetMultiMountIdAndOnwerFlag(0, 0, 0);
  EXPECT_LT(lines_of(Hero()).y, lines_of(owner).Top()) << "down again, the name comes back down";
}

TEST_F(CharacterTest, AWalkGivenWhileTheLastSettlesGoesOnWithoutAStop) {
  Role& other = AddRole(Player(6, {35, 20}));
  const Vec2 first = RenderUnit::LogicToWorld({37, 20});
  other.DoMove(first);
  // Waits for the exact end point, so the next order comes while the role is settling there.
  ASSERT_TRUE(WaitFor([&] { return other.GetRealPos() == first; }, 5));
  EXPECT_TRUE(other.IsMove()) << "a walk settles a moment before it stands";

  const Vec2 second = RenderUnit::LogicToWorld({39, 20});
  other.DoMove(second);
  // The state is checked at each frame, since a stand of a single frame between the two walks
  // would be the fault looked for. The limit of 600 frames keeps a stuck walk from running on.
  for (int frame = 0; frame < 600 && other.GetRealPos() != second; ++frame) {
    Step();
    ASSERT_TRUE(other.IsMove()) << frame;
  }
  EXPECT_EQ(other.GetRealPos(), second);
  EXPECT_TRUE(WaitUntilStanding(other));
}

// Watched by a walking hero, a flier grows to 1 / 0.85 of its size. A player rides a cloud,
// a monster that was given none flies without one, and both land exactly as they were.
TEST_F(CharacterTest, AnOnlookerSeesAFlierGrowOnItsCloudAndLandAsItWas) {
  using namespace COMMON_CONSTS;
  // Both fliers go through the same steps so that their scale, height and shadow can be compared
  // with one set of limits.
  Role& other = AddRole(Player(6, {35, 20}));
  Monster& hare = AddMonster(Beast(5, {33, 20}));
  for (Character* flier : {static_cast<Character*>(&other), static_cast<Character*>(&hare)}) {
    flier->StartFlyingUp();
  }
  Step(3);
  const double height = other.GetFlyingHeight();
  // The height must be unchanged right after the second call, which shows that the running ascent
  // was neither restarted nor reset.
  other.StartFlyingUp();
  EXPECT_EQ(other.GetFlyingHeight(), height) << "a second take-off starts nothing over";
  Wait(FLYING_UP_USE_TIME + 0.1);

  for (const Character* flier : {static_cast<Character*>(&other), static_cast<Character*>(&hare)}) {
    EXPECT_EQ(flier->GetFlyingProcess(), FLYING_PROCESS_TYPE::FLYING_IN_MAX_HEIGHT);
    // The factor 1 / 0.85 is about 1.176. The shadow goes the other way and is at its lowest
    // opacity while the body is highest.
    EXPECT_NEAR(flier->GetModel().GetScale(), 1 / 0.85, 1e-4);
    EXPECT_EQ(flier->GetModel().GetHightOffest(), FLYING_MAX_HEIGHT);
    EXPECT_EQ(flier->GetShadow()->Opacity(), FLYING_SHADOW_MIN_OPACITY);
    EXPECT_NEAR(flier->GetShadow()->Scale().x, FLYING_SHADOW_MAX_SCALE, 1e-4);
  }
  // The player's cloud alone: the monster has none.
  const std::vector<const AnimateSprite*> clouds = FindClouds();
  ASSERT_EQ(clouds.size(), 1U);
  // The size is compared without its sign, as a mirrored sprite has a negative x scale. At full
  // height it comes to 1.176 * 1.5, about 1.76.
  EXPECT_NEAR(std::abs(clouds[0]->Scale().x), other.GetModel().GetScale() * 1.5, 1e-4);
  EXPECT_EQ(clouds[0]->FrameInterval(), 0.15);

  other.StartFlyingDown();
  hare.StartFlyingDown();
  Wait(FLYING_DOWN_USE_TIME + 0.1);
  // The values are compared exactly, so a scale that stopped close to 1 would fail.
  for (const Character* flier : {static_cast<Character*>(&other), static_cast<Character*>(&hare)}) {
    EXPECT_FALSE(flier->GetIsFlying());
    EXPECT_EQ(flier->GetModel().GetScale(), 1);
    EXPECT_EQ(flier->GetModel().GetHightOffest(), 0);
    EXPECT_EQ(flier->GetShadow()->Opacity(), 255);
    EXPECT_EQ(flier->GetShadow()->Scale().x, 1);
  }
  EXPECT_TRUE(FindClouds().empty());
}

// The move message aims 10 tiles on from tile 47, so the landing is at 57, beyond the chasm from
// 50 to 54. Row 20 lies in the part of it that can be jumped.
TEST_F(CharacterTest, AnotherPlayersJumpLandsWhereItWasAimed) {
  Role& other = AddRole(Player(6, {47, 20}));
  Push(SCObjMove{.obj_id = 6, .pos_x = 47, .pos_y = 20, .distance = 10});
  // The parameter of the message becomes the jump's act; the second jump below brings step 2 and
  // act 3 without a landing in between.
  Push(SCObjMoveMode{.obj_id = 6, .move_mode = MOVE_MODE::MOVE_MODE_JUMP1, .move_mode_param = 2});
  Wait(0.3);
  EXPECT_GT(other.GetModel().GetHightOffest(), 100);
  // A second jump in the air, as the server's leapers make.
  Push(SCObjMoveMode{.obj_id = 6, .move_mode = MOVE_MODE::MOVE_MODE_JUMP2, .move_mode_param = 3});
  EXPECT_EQ(other.GetJump().jumping_step, 2);
  EXPECT_EQ(other.GetJump().jump_act, 3);
  // The second jump must not move the goal: the role still lands on the tile aimed at before the
  // first.
  ASSERT_TRUE(WaitFor([&] { return !other.IsJumping(); }));
  EXPECT_EQ(other.GetLogicPos(), (TilePos{57, 20}));
  EXPECT_TRUE(WaitUntilStanding(other));
}

// The first target lies off the map and is skipped. The second can be walked to, and the third
// lies across the chasm, so the robot has to jump.
TEST_F(CharacterTest, ARobotSkipsWhatItCannotReachAndEndsOnItsLastTarget) {
  Robert& robot =
      *Scene::Instance().Factory().CreateRobert(Player(COMMON_CONSTS::INVALID_OBJID, {44, 20}));
  EXPECT_EQ(robot.GetDirNumber(), GameMath::DirDown) << "its record names no direction";
  robot.StartMoveByTargetPosList({{-50, -50}, {46, 24}, {60, 14}});
  // At 0.95 seconds it must still be standing; with at most 1.1 more the limit is 2.05, just past
  // the two seconds it may take.
  Wait(0.95);
  EXPECT_TRUE(robot.IsStand()) << "it stands a second at least";
  EXPECT_TRUE(WaitFor([&] { return robot.IsMove(); }, 1.1))
      << "and within two walks on past the target it cannot reach";
  bool has_jumped = false;
  // The jump is noted at each check, as it would be over by the time the robot stands on its last
  // target.
  EXPECT_TRUE(WaitFor([&] {
    has_jumped |= robot.IsJumping();
    return robot.IsStand() && robot.GetLogicPos() == TilePos{60, 14};
  }));
  EXPECT_TRUE(has_jumped);
  // A robot moves on this client alone, so no move or jump may be sent to the server.
  EXPECT_EQ(Sent().Count<CSObjMove>() + Sent().Count<CSSetMoveMode>(), 0);
}

class MonsterTest : public ActorTest {
 protected:
  // The rows are written after the base set-up and then reloaded, since writing the file does not
  // change tables already read. Tests must add their monsters after this to get these rows.
  void SetUp() override {
    ActorTest::SetUp();
    WriteContent("scripts/config/auto_new/monster_auto.json", R"({"monster_list": {
        "1001": {"id": 1001, "name": "Hare", "resid": 101, "monster_words": "Hop off!"},
        "102": {"id": 102, "name": "Emberfang", "resid": 1036, "type": 1, "dietype": 1},
        "103": {"id": 103, "name": "Flag", "resid": 9007},
        "17501": {"id": 17501, "name": "Strongbox", "resid": 1},
        "104": {"id": 104, "name": "Warden", "resid": 101, "hp_show_bar": 1}}})");
    ConfigManager::Instance().ReloadAll();
  }
};

// An ordinary monster shows its name and level, in red, while it is chosen. A boss with an owner
// shows its name and its summoner without being chosen, even after a killing blow.
TEST_F(MonsterTest, ShowsItsNameWhenChosenUnlessItIsABossOrOwned) {
  Monster& hare = AddMonster(Beast(5, {33, 20}));
  EXPECT_FALSE(Shows("Hare Lv. 40"));
  hare.OnClick();
  EXPECT_TRUE(Shows("Hare Lv. 40"));
  ASSERT_FALSE(hare.GetNameBoard()->Children().empty());
  EXPECT_EQ(static_cast<const Label&>(*hare.GetNameBoard()->Children().front()).Style().color,
            COLOR3B::RED);
  hare.CancelSelect();
  EXPECT_FALSE(Shows("Hare Lv. 40"));

  MonsterVo summoned = Beast(6, {36, 20}, 102);
  summoned.is_has_owner = 1;
  summoned.gamer_name = "Lin";
  Monster& boss = AddMonster(summoned);
  boss.DoHpChange({.real_blood = -1000, .deliverer = &Hero()});
  EXPECT_EQ(boss.GetName(), "Emberfang");
  EXPECT_TRUE(Shows("Emberfang"));
  EXPECT_TRUE(Shows("Summoned by Lin"));

  // Id 999 has no row in the table, and the monster is drawn with body 1 instead.
  EXPECT_EQ(Playing(AddMonster(Beast(7, {26, 20}, 999))), "monster_1_stand_1");
}

TEST_F(MonsterTest, AFlagOnlyStandsAndFallsACartStandsAndAHareTalks) {
  Monster& flag = AddMonster(Beast(6, {36, 20}, 103));
  // The attack order leaves the flag in its standing animation; losing its hit points is what
  // changes it. Both animations carry direction 0.
  flag.DoAttack({});
  EXPECT_EQ(Playing(flag), "monster_9007_stand_0");
  flag.SetRoleVoValue("hp", 0);
  EXPECT_EQ(Playing(flag), "monster_9007_dead_0");

  // The caravan's strongbox is drawn as a laden cart at a slow pace, and cannot be chosen.
  Monster& cart = AddMonster(Beast(8, {30, 20}, 17501));
  cart.DoAttack({});
  EXPECT_TRUE(Playing(cart).starts_with("truck_5_stand_")) << Playing(cart);
  const auto* body =
      static_cast<const AnimateSprite*>(cart.GetModel().GetLayerNode(GRQ_SCENE_OBJ, Main));
  EXPECT_EQ(body->FrameInterval(), 0.5);
  EXPECT_FALSE(cart.CanClick());

  AddMonster(Beast(5, {33, 20}));
  // The words are up after 10.1 seconds in view and gone 5 seconds later.
  Wait(10.1);
  EXPECT_TRUE(Shows("Hop off!"));
  Wait(5);
  EXPECT_FALSE(Shows("Hop off!"));
}

// A row that asks for its life bar keeps its name up in a common scene, like a boss there.
TEST_F(MonsterTest, AWardensNameStaysUpAndOnlyItsOwnKeysChangeItsRecord) {
  Monster& warden = AddMonster(Beast(9, {31, 20}, 104));
  ASSERT_EQ(Scene::Instance().GetSceneType(), SceneType::Common);
  EXPECT_TRUE(warden.IsAlwaysShowName());
  EXPECT_TRUE(Shows("Warden Lv. 40"));
  // Choosing the warden and letting go again must not take down a name that is always shown.
  warden.OnClick();
  warden.CancelSelect();
  EXPECT_TRUE(Shows("Warden Lv. 40"));

  const int level = warden.GetVo().level;
  // The speed comes in hundredths of a tile, so 300 is stored as three tile widths.
  warden.SetRoleVoValue("move_speed", 300);
  warden.SetRoleVoValue("level", level + 5);
  EXPECT_DOUBLE_EQ(warden.GetVo().move_speed, 3 * Config::SCENE_TILE_WIDTH);
  EXPECT_EQ(warden.GetVo().level, level) << "a key the monster does not keep changes nothing";
}

// The hero stands at tile 30 and the hare at 27, so it is thrown 400 to the left and has faded out
// after 1.3 seconds. The boss takes the same blow and stays on its tile.
TEST_F(MonsterTest, TheKillingBlowThrowsItAwayFromTheKiller) {
  GiveEverySkill({.kill_act = "2#3"});
  Monster& hare = AddMonster(Beast(5, {27, 20}));
  Monster& boss = AddMonster(Beast(6, {36, 20}, 102));
  const Vec2 start = hare.GetRealPos();
  for (Monster* victim : {&hare, &boss}) {
    victim->DoHpChange({.real_blood = -1000, .deliverer = &Hero()});
  }
  Wait(1.3);
  EXPECT_NEAR(hare.GetRealPos().x, start.x - 400, 0.1);
  EXPECT_EQ(hare.GetModel().GetOpacity(), 0);
  EXPECT_EQ(boss.GetLogicPos(), (TilePos{36, 20}));
}

// Riders, as the scene hears of their mounts.
class RidingLookTest : public ActorTest {
 protected:
  // Gives -1 when there is no mount, so a missing mount cannot pass for one standing on the ground
  // at 0.
  static float MountLift(const Role& role) {
    const Node* mount = role.GetModel().GetLayerNode(GRQ_SCENE_OBJ, Mount);
    return mount ? mount->Position().y : -1;
  }
};

// Messages change the look of another role straight away: the mount appears on its layer and the
// body takes its seated pose, and both go back with image id 0.
TEST_F(RidingLookTest, ALookChangeSeatsAnyoneInViewAndTakesThemOffAgain) {
  Role& other = AddRole(Player(6, {35, 20}));
  Push(SCRoleAppeChange{
      .obj_id = 6, .appe_type = ROLE_APPE_TYPE::ROLE_APPE_TYPE_MOUNT, .appe_image_id = 3});
  EXPECT_EQ(other.GetVo().mount_appeid, 3);
  EXPECT_EQ(Playing(other, Mount), "mount_3_stand_1");
  EXPECT_EQ(Playing(other), "role_1_mstand_1");

  // The fight mount shows while the riding mount is away.
  Push(SCRoleAppeChange{
      .obj_id = 6, .appe_type = ROLE_APPE_TYPE::ROLE_APPE_TYPE_MOUNT, .appe_image_id = 0});
  Push(SCRoleAppeChange{
      .obj_id = 6, .appe_type = ROLE_APPE_TYPE::ROLE_APPE_TYPE_FIGHT_MOUNT, .appe_image_id = 7});
  EXPECT_EQ(Playing(other, Mount), "mount_7_stand_1");
  Push(SCRoleAppeChange{
      .obj_id = 6, .appe_type = ROLE_APPE_TYPE::ROLE_APPE_TYPE_FIGHT_MOUNT, .appe_image_id = 0});
  EXPECT_EQ(Playing(other, Mount), "");
  EXPECT_EQ(Playing(other), "role_1_stand_1");

  // Nobody of that id, or a kind we do not know, changes nothing.
  Push(SCRoleAppeChange{
      .obj_id = 99, .appe_type = ROLE_APPE_TYPE::ROLE_APPE_TYPE_MOUNT, .appe_image_id = 3});
  // The cast makes a kind outside the enumeration. The mount layer is still empty after it and
  // after the message for an unknown object.
  Push(SCRoleAppeChange{
      .obj_id = 6, .appe_type = static_cast<ROLE_APPE_TYPE>(77), .appe_image_id = 3});
  EXPECT_EQ(Playing(other, Mount), "");
}

TEST_F(RidingLookTest, TheMainRoleHearsItsOwnLookAndItsRecordKeepsIt) {
  int heard = 0;
  // Counts notices for this one field. The same message is pushed twice, and the second finds the
  // value already there.
  scope_ += RoleData::Instance().NotifyAttrChange(&RoleVo::mount_appeid, [&] { ++heard; });
  const SCRoleAppeChange mount_up{
      .obj_id = kMainObjId, .appe_type = ROLE_APPE_TYPE::ROLE_APPE_TYPE_MOUNT, .appe_image_id = 4};
  Push(mount_up);
  Push(mount_up);
  EXPECT_EQ(RoleData::Instance().role_vo.mount_appeid, 4);
  EXPECT_EQ(heard, 1) << "the same look again is no change";
  // The main role is checked after it has come to a stand, whereas other roles in these tests are
  // checked right after the message.
  ASSERT_TRUE(WaitUntilStanding(Hero()));
  EXPECT_EQ(Hero().GetMountResId(), 4);
  EXPECT_EQ(Playing(Hero(), Mount), "mount_4_stand_1");
}

// Only the main role getting on from foot sounds the mount-up.
TEST_F(RidingLookTest, OnlyTheMainRoleGettingOnSoundsTheMountUp) {
  AddRole(Player(6, {35, 20}));
  struct Case {
    const char* name;
    int obj_id;
    int image_id;
    int sounds;
  };
  // The rows share one scene and their order matters: the last one finds the main role riding
  // because the row before it put it on mount 5.
  const Case cases[] = {
      {"no mount given", kMainObjId, 0, 0},
      {"another role", 6, 5, 0},
      {"the main role on foot", kMainObjId, 5, 1},
      {"the main role already riding", kMainObjId, 6, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> played;
    // Each case listens with its own token, declared after the list it writes to, so the
    // connection is cut before the list goes.
    const Token listening = SoundDevice::Instance().on_effect.Connect(
        [&played](const std::string& path) { played.push_back(path); });
    Wait(0.2);  // Past the sound's repeat interval.
    Push(SCRoleAppeChange{.obj_id = c.obj_id,
                          .appe_type = ROLE_APPE_TYPE::ROLE_APPE_TYPE_MOUNT,
                          .appe_image_id = c.image_id});
    EXPECT_EQ(std::count(played.begin(), played.end(), "res/audio/other/mount_up.mp3"), c.sounds)
        << c.name;
  }
  // Shows that the message for the other role did arrive, so its silence is not that of a lost
  // message.
  EXPECT_EQ(Scene::Instance().GetRoleByObjId(6)->GetVo().mount_appeid, 5);
}

// The main role's new fight-mount look starts a mount change even while the riding mount, which
// it shows in place of the fight mount, stays.
TEST_F(RidingLookTest, TheMainRolesFightMountLookStartsAMountChange) {
  Push(SCRoleAppeChange{
      .obj_id = kMainObjId, .appe_type = ROLE_APPE_TYPE::ROLE_APPE_TYPE_MOUNT, .appe_image_id = 4});
  // The change begun by the first mount must be over, or the last check would pass because of it.
  ASSERT_TRUE(WaitFor([] { return !Hero().IsInMountChange(); }, 5));
  Push(SCRoleAppeChange{.obj_id = kMainObjId,
                        .appe_type = ROLE_APPE_TYPE::ROLE_APPE_TYPE_FIGHT_MOUNT,
                        .appe_image_id = 7});
  EXPECT_EQ(RoleData::Instance().role_vo.fight_mount_used_image_id, 7);
  // The riding mount is still the one shown, yet the record has the new look and the change has
  // begun.
  EXPECT_EQ(Hero().GetMountResId(), 4);
  EXPECT_TRUE(Hero().IsInMountChange());
}

TEST_F(RidingLookTest, ARiderJumpsWithItsMountAndLandsInTheSaddle) {
  Role& rider = AddRole(Player(6, {35, 20}));
  rider.SetRoleVoValue(&RoleVo::mount_appeid, 3);
  rider.StartJumpUp(1);
  // Waits until the jump is well off the ground, so the lift below cannot be mistaken for a seat
  // height.
  ASSERT_TRUE(WaitFor([&] { return rider.GetJump().jumping_height > 40; }, 2));
  EXPECT_EQ(Playing(rider, Mount), "mount_3_stand_1");
  const float lift = MountLift(rider);
  EXPECT_GT(lift, 40);
  // Mount and rider must rise together, so the mount's lift equals the height of the model. After
  // landing it has to be exactly 0 with the mount still in place.
  EXPECT_FLOAT_EQ(lift, rider.GetModel().GetHightOffest());
  EXPECT_TRUE(WaitFor([&] { return !rider.IsJumping(); }, 5));
  EXPECT_EQ(MountLift(rider), 0);
  EXPECT_EQ(Playing(rider, Mount), "mount_3_stand_1");
}

// A bare character that writes down the hooks its state machine calls.
class Probe : public Character {
 public:
  explicit Probe(std::shared_ptr<CharacterVo> vo) : Character(SceneObjType::Unknown, vo) {}

  using Character::OnMainAnimateStop;

  std::vector<std::string> calls;
  int atk_main_role_entries = 0;
  bool keep_walking = false;  // MoveEnd answers that the move goes on.
  bool reads_zone = true;     // Whether it asks the map if it stands in shadow.

 protected:
  void OnMoveDirEnd() override { calls.emplace_back("dir_end"); }
  bool MoveEnd() override {
    calls.emplace_back("move_end");
    return !keep_walking;
  }
  void OnMovePathEnd() override { calls.emplace_back("path_end"); }
  void OnMoveStop() override { calls.emplace_back("stop"); }
  void OnSpecialMoveEnd() override { calls.emplace_back("special_end"); }
  // Counts the calls in place of the usual work, so a walk that restarts its animation can be told
  // from one that keeps it.
  void RefreshAnimation() override { ++refreshes; }
  // Lets a test put the probe on a tile without the zone being read, and then see whether a later
  // move reads it.
  bool IsNeedCheckShadow() const override { return reads_zone; }

 public:
  int refreshes = 0;
  void EnterAtkMainRoleState() override { ++atk_main_role_entries; }
};

class CharacterStateTest : public ActorTest {
 protected:
  static constexpr double kFrame = 1.0 / 64;  // Exact, so that the clock sums exactly.
  // At this speed the probe covers one pixel in each frame of 1/64 second.
  static constexpr double kOnePixelAFrame = 64;

  // Destroys the previous probe, so references to it end here. The clock is set to the game's time
  // and then runs through Run alone.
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

TEST_F(CharacterStateTest, TheZoneIsReadOnANewTileOnlyAndOneNameBoardStandsOverTheBody) {
  Probe& probe = MakeProbe();
  // This tile lies inside the shadow zone of the fixture's map, which spans 28,8 to 32,10.
  const TilePos shaded{30, 9};
  // The probe is placed with the reading switched off, so it stands in the zone without being
  // marked. If a later move on the same tile read the zone, the mark would appear and show it.
  probe.reads_zone = false;
  probe.SetLogicPos(shaded);
  ASSERT_FALSE(probe.GetIsInShadow());

  // On the tile it already has, neither a world move nor a logic one reads the zone again.
  probe.reads_zone = true;
  const Vec2 centre = probe.GetRealPos();
  // Five pixels each way stay within the tile, so the logic position does not change.
  probe.SetRealPos(centre + Vec2{5, 5});
  EXPECT_EQ(probe.GetLogicPos(), shaded);
  probe.SetLogicPos(shaded);
  EXPECT_EQ(probe.GetRealPos(), centre) << "a logic move snaps to the tile's centre";
  EXPECT_FALSE(probe.GetIsInShadow());

  // The neighbouring tile is also in shadow. As it is a new tile the zone is read, and the body
  // turns half transparent; moving home in world pixels reads it again and restores 255.
  probe.SetLogicPos({shaded.x + 1, shaded.y});
  EXPECT_TRUE(probe.GetIsInShadow());
  EXPECT_EQ(probe.GetModel().GetOpacity(), 127);
  probe.SetRealPos(RenderUnit::LogicToWorld(kHome));
  EXPECT_EQ(probe.GetModel().GetOpacity(), 255);

  // A second board takes the first one's place, at the height the body gives.
  probe.SetNameBoard(std::make_unique<NameBoard>("First"));
  probe.SetHeight(100);
  const NameBoard& second = probe.SetNameBoard(std::make_unique<NameBoard>("Second"));
  ASSERT_TRUE(second.Parent());
  // Counts the nodes tagged as a name beside the second board; finding exactly one shows that the
  // first was taken away.
  EXPECT_EQ(std::ranges::count_if(second.Parent()->Children(),
                                  [](const auto& node) { return node->Tag() == Name; }),
            1);
  // The board stands 38 above the height set by hand, so 100 gives 138. The height was set before
  // this board was made, and the board has to take it up.
  EXPECT_EQ(second.Position().y, 100 + 38);

  // Rescaling to the scale it has leaves the height alone; another scale takes the body's.
  probe.SetScale(probe.GetModel().GetScale());
  EXPECT_EQ(probe.GetHeight(), 100);
  probe.SetScale(2);
  EXPECT_EQ(probe.GetHeight(), probe.GetModel().GetHeight());
}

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
    // A fresh probe for each case starts with an empty list of calls and its own clock.
    Probe& probe = MakeProbe();
    probe.SetDirNumber(GameMath::DirUp);
    probe.SetMoveSpeed(kOnePixelAFrame);
    const Vec2 end = probe.GetRealPos() + test.offset;
    probe.DoMove(end);
    EXPECT_TRUE(probe.IsMove());
    EXPECT_EQ(probe.GetDirNumber(), test.dir_number);
    EXPECT_EQ(probe.GetAnimRequest().action_name, SceneObjState::Move);

    // Thirty pixels need 30 frames; the move to its own place counts as one pixel and so needs
    // one.
    const int frames_to_end = std::max(1, static_cast<int>(test.offset.Length()));
    Run(frames_to_end);
    EXPECT_EQ(probe.GetRealPos(), end);
    EXPECT_THAT(probe.calls, ElementsAre("dir_end", "move_end"));
    EXPECT_TRUE(probe.IsMove()) << "it settles for 0.05 seconds first";

    // After three frames 3/64, about 0.047 seconds, have passed and it is still settling. The
    // fourth passes the 0.05 and ends the path.
    Run(3);
    EXPECT_TRUE(probe.IsMove());
    Run(1);
    EXPECT_TRUE(probe.IsStand());
    EXPECT_THAT(probe.calls, ElementsAre("dir_end", "move_end", "path_end"));
    // The stop is reported by the update that follows the change of state, so it takes one frame
    // more.
    Run(1);
    EXPECT_THAT(probe.calls, ElementsAre("dir_end", "move_end", "path_end", "stop"));
  }
}

TEST_F(CharacterStateTest, AWalkReplaysItsAnimationOnlyWhenItTurns) {
  Probe& probe = MakeProbe();
  const Vec2 start = probe.GetRealPos();
  probe.DoMove(start + Vec2{300, 0});
  // Taken after the first order, so the animation started by that order is not counted.
  const int first = probe.refreshes;
  probe.DoMove(start + Vec2{400, 0});
  EXPECT_EQ(probe.refreshes, first) << "the same way keeps the running animation";
  // The goal lies on the other side of the start, so the probe turns left, and the turn costs
  // exactly one refresh.
  probe.DoMove(start + Vec2{-400, 0});
  EXPECT_EQ(probe.refreshes, first + 1);
  EXPECT_EQ(probe.GetDirNumber(), GameMath::DirLeft);
  EXPECT_TRUE(probe.IsMove());
}

TEST_F(CharacterStateTest, AMoveThatIsNotOverIsAskedAgainAndLeavingMoveOnlyStops) {
  Probe& probe = MakeProbe();
  probe.keep_walking = true;
  probe.SetMoveSpeed(kOnePixelAFrame);
  probe.DoMove(probe.GetRealPos() + Vec2{2, 0});
  // The end is reached in the second frame. MoveEnd refuses to finish there, so the third and
  // fourth frames ask again, which makes three pairs of calls.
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

  // When the attack's animation ends, the probe is already walking, so that end no longer concerns
  // its state.
  probe.DoAttack({.skill_id = 111});
  probe.DoMove(probe.GetRealPos() + Vec2{40, 0});
  probe.OnMainAnimateStop();  // The attack's play ends under the walk.
  EXPECT_TRUE(probe.IsMove());

  // The dance is set by hand and played once; the end of that play returns it to standing.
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

// Uses Wait because this timer runs on the game's clock and not on the probe's. Nine seconds after
// the second blow are 13 after the first, so the state still holding shows that the second blow
// renewed it; at 10.1 it has ended.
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
  // Four tiles to the right of where it stands. The state and the animation of the attack must not
  // notice the throw.
  probe.OnSkillResetPos(1, 0, target);
  EXPECT_TRUE(probe.IsAtk());
  EXPECT_EQ(probe.GetAnimRequest().action_name, SceneObjState::Atk);

  Run(1);
  // Walking speed 10 and throwing speed 1000 add up, and one frame of 1/64 second covers about
  // 15.8 pixels.
  EXPECT_NEAR(Distance(from, probe.GetRealPos()), (10 + 1000) * kFrame, 1e-2);
  const Vec2 landing = RenderUnit::LogicToWorld(target);
  // Stops at the exact landing point, or after 100 frames so that a miss fails the checks below.
  for (int frame = 0; frame < 100 && probe.GetRealPos() != landing; ++frame) Run(1);
  EXPECT_EQ(probe.GetRealPos(), landing);
  EXPECT_TRUE(probe.IsAtk());
  EXPECT_FALSE(probe.GetIsSpecialMove());
  EXPECT_EQ(probe.GetMoveSpeed(), 10);
  EXPECT_EQ(callbacks, 1);
  // The end of a throw is not reported as the end of a walk, so no other hook appears.
  EXPECT_THAT(probe.calls, ElementsAre("special_end"));

  // The callback stays for the next throw.
  probe.DoStand();
  // This time the throw starts from standing, which it leaves unchanged, and covers one tile.
  probe.OnSkillResetPos(1, 0, {target.x + 1, target.y});
  EXPECT_TRUE(probe.IsStand());
  Run(20);
  EXPECT_EQ(callbacks, 2);
}

}  // namespace
}  // namespace corvanth
