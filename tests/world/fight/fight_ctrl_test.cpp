/*
 * Acts as the server towards a scene with the main role and one monster, and checks what the
 * client sends, shows and counts in return. Casts go in through DoAtkOperate, wait there for their
 * cool-down and leave as CSPerformSkillReq. Hits and area casts arrive as pushed messages and turn
 * into attack states, health, floating texts and a growing attack key. Much of this depends on
 * time, so the waits are chosen to fall just before or just after a limit.
 */
#include "world/fight/fight_ctrl.h"
#include "world/actors/actor_services.h"

#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/skills/skill_data.h"
#include "protocol/skill.h"
#include "support/scene_fixture.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"
#include "world/actors/boards/name_board.h"
#include "world/actors/monster.h"
#include "world/fight/fight_events.h"
#include "world/fight/fight_playback.h"
#include "world/logic/base_scene_logic.h"

namespace corvanth {
namespace {

constexpr int kBoar = 5;
constexpr int kRival = 7;
constexpr TilePos kBeside{42, 32};

class FightCtrlTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    // Indices and ids differ: index 0 holds skill 1 and index 1 holds skill 111. Casts name the
    // index, while hits and area casts name the id.
    Push(SCSkillListInfoAck{.default_skill_index = 0,
                            .skill_list = {{0, {.index = 0, .skill_id = 1, .level = 1}},
                                           {1, {.index = 1, .skill_id = 111, .level = 1}}}});
    Push(MonsterAt(kBoar, kBeside));
  }

  static FightCtrl& Fight() { return FightCtrl::Instance(); }
};

TEST_F(FightCtrlTest, OnlyTheLatestCastGoesOutAndNotBeforeItsCoolDownEnds) {
  // Puts index 1, not skill 1, on a cool-down of 2 seconds. The cast for it stays pending at 1.8 s
  // and has gone at 2.8 s.
  SkillData::Instance().SetSkillCD(1, 2);
  Fight().DoAtkOperate({.skill_index = 0, .tile = kMeadow});
  // Replaces the cast for index 0 before a frame has run, so that one is never sent.
  Fight().DoAtkOperate({.skill_index = 1, .tile = kBeside});
  Fight().DoAtkOperate({.skill_index = 42, .tile = kMeadow});  // Unknown, so it replaces nothing.
  Wait(1.8);
  EXPECT_TRUE(Fight().HasAtkOperate());
  EXPECT_EQ(Sent().Count<CSPerformSkillReq>(), 0);

  Wait(1);
  EXPECT_FALSE(Fight().HasAtkOperate());
  ASSERT_EQ(Sent().Count<CSPerformSkillReq>(), 1);
  const CSPerformSkillReq cast = *Sent().Last<CSPerformSkillReq>();
  EXPECT_EQ(cast.skill_index, 1);
  // The request carries two places: pos_x is the tile aimed at, and client_pos_x is where the main
  // role stands.
  EXPECT_EQ(cast.pos_x, kBeside.x);
  EXPECT_EQ(cast.client_pos_x, kMeadow.x);
}

TEST_F(FightCtrlTest, ACastReachesItsTargetButNeverWhoeverTookItsId) {
  // The cool-down holds the cast back long enough for its target to leave and another monster to
  // enter with the same id. Looking up the id alone would find the newcomer, so the pending cast
  // has to remember the very object it was aimed at.
  SkillData::Instance().SetSkillCD(0, 1);
  Fight().DoAtkOperate({.tile = kBeside, .target_obj = FindCharacter(kBoar)});
  Push(SCVisibleObjLeave{.obj_id = kBoar});
  Push(MonsterAt(kBoar, kBeside));
  Wait(2);
  EXPECT_EQ(Sent().Count<CSPerformSkillReq>(), 0);

  // Looks the monster up anew, since the pointer used for the first cast belonged to the one that
  // left.
  Fight().DoAtkOperate({.tile = kBeside, .target_obj = FindCharacter(kBoar)});
  ASSERT_TRUE(WaitFor([&] { return Sent().Count<CSPerformSkillReq>() > 0; }, 2));
  EXPECT_EQ(Sent().Last<CSPerformSkillReq>()->target_id, kBoar);
}

TEST_F(FightCtrlTest, ASpecialFormTurnsEveryCastIntoItsOwn) {
  // While this provider is registered, the cast asked for with index 1 goes out with index 0 and
  // is_specialskill set.
  const Token form = Fight().special_form_skill.Add([] { return std::optional(1); });
  Fight().DoAtkOperate({.skill_index = 1, .tile = kMeadow});
  Step(2);
  ASSERT_TRUE(Sent().Last<CSPerformSkillReq>());
  EXPECT_EQ(Sent().Last<CSPerformSkillReq>()->skill_index, 0);
  EXPECT_EQ(Sent().Last<CSPerformSkillReq>()->is_specialskill, 1);
}

TEST_F(FightCtrlTest, AMonstersHitStartsItsAttackButTheMainRolesDoesNot) {
  const int64_t hp = FindCharacter(kBoar)->GetHp();
  // The two amounts have separate uses: real_blood changes the health, by 9, while blood is the
  // number that floats, -12.
  Push(SCObjChangeBlood{
      .obj_id = kBoar, .deliverer = kMainObjId, .skill = 1, .real_blood = -9, .blood = -12});
  EXPECT_FALSE(Hero().IsAtk());
  EXPECT_EQ(FindCharacter(kBoar)->GetHp(), hp - 9);
  EXPECT_EQ(TextOf("fight_text"), "-12");
  // The main role's own hit leaves the attack key alone. Below, it grows by one for each blow that
  // a hit starts, and stays put for the spirit's skill.
  EXPECT_EQ(Fight().GetAttackKey(), 0);

  Push(SCObjChangeBlood{.obj_id = kMainObjId, .deliverer = kBoar, .skill = 11, .real_blood = -1});
  EXPECT_TRUE(FindCharacter(kBoar)->IsAtk());
  EXPECT_EQ(Fight().GetAttackKey(), 1);

  // A role strikes on a hit only with a skill of its profession: not with a spirit's skill.
  Push(PlayerAt(kRival, kBeside));
  Push(SCObjChangeBlood{.obj_id = kBoar, .deliverer = kRival, .skill = 151, .real_blood = -1});
  EXPECT_FALSE(FindCharacter(kRival)->IsAtk());
  EXPECT_EQ(Fight().GetAttackKey(), 1);
  Push(SCObjChangeBlood{.obj_id = kBoar, .deliverer = kRival, .skill = 1, .real_blood = -1});
  EXPECT_TRUE(FindCharacter(kRival)->IsAtk());
  EXPECT_EQ(Fight().GetAttackKey(), 2);
}

// A critical hit shakes the target's panel on the HUD, and nothing else.
TEST_F(FightCtrlTest, TheMainRolesCriticalHitLeavesTheWorldStill) {
  const GameScene& world = HandleRenderUnit().GetCoreScene();
  const Vec2 before = world.WorldToScreen(Hero().GetRealPos());
  Push(SCObjChangeBlood{.obj_id = kBoar,
                        .deliverer = kMainObjId,
                        .fighttype = FIGHT_TYPE::BAOJI,
                        .skill = 1,
                        .real_blood = -9,
                        .blood = -9});
  // Looks at several frames, since a shake could begin later than the frame of the hit and could
  // pass through the starting position.
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    EXPECT_EQ(world.WorldToScreen(Hero().GetRealPos()), before) << frame;
  }
}

// Only the number floats, even in a story, and it reads as a loss.
TEST_F(FightCtrlTest, AShieldsLossFloatsAsALoss) {
  // The override has to stay in scope for the whole test, or the story would no longer count as
  // playing when the message arrives.
  const auto story = ActorServices::Instance().is_story_playing.Override([] { return true; });
  const int64_t hp = Hero().GetHp();
  // The loss comes as a positive 120 and must be shown as -120. It is taken from the shield, 500
  // down to 380, so the role's health stays as it was.
  Push(SCHpStoreChangeBlood{.obj_id = kMainObjId, .max_hp = 500, .left_hp = 380, .real_hurt = 120});
  EXPECT_EQ(TextOf("fight_text"), "-120");
  EXPECT_EQ(Hero().GetHp(), hp);
}

// A monster's skill has to be in the monster table before its caster strikes. A role's skill must
// not be held to that table, or this cast would show neither the attack nor the skill's name.
TEST_F(FightCtrlTest, ARolesAreaSkillPlaysThoughNoMonsterHasIt) {
  Push(SCPerformAOESkill{.obj_id = kMainObjId,
                         .skill = 112,
                         .pos_x = kBeside.x,
                         .pos_y = kBeside.y,
                         .target_count = 1,
                         .target_objid_list = {kBoar}});
  EXPECT_TRUE(Hero().IsAtk());
  EXPECT_EQ(Hero().GetCurAttack().target_obj_id, kBoar);
  EXPECT_TRUE(IsShown("skill_name"));
}

TEST_F(FightCtrlTest, AnAreaCastStrikesOnlyWithASkillItsCasterMayShow) {
  Push(PlayerAt(kRival, kBeside));
  struct Case {
    int caster;
    int skill;
    std::vector<int> targets;
    bool strikes;
  };
  const Case cases[] = {
      {kBoar, 21, {kMainObjId}, true},   // A monster's skill in the monster table.
      {kBoar, 99, {kMainObjId}, false},  // A monster's skill the table lacks.
      {kRival, 170, {kBoar}, true},      // A role's rage skill.
      {kRival, 151, {kBoar}, false},     // A role's spirit skill is no role skill.
      {kRival, 111, {99}, false},        // Its first target has gone.
      {kRival, 111, {}, true},           // Aimed at the ground.
  };
  for (const Case& c : cases) {
    Character& caster = *FindCharacter(c.caster);
    // Ends the attack left by an earlier row. Several rows share a caster, and without this a row
    // that must not strike would see the old attack.
    caster.DoStand();
    const int key = Fight().GetAttackKey();
    Push(SCPerformAOESkill{.obj_id = c.caster,
                           .skill = c.skill,
                           .pos_x = kMeadow.x,
                           .pos_y = kMeadow.y,
                           .target_count = static_cast<int>(c.targets.size()),
                           .target_objid_list = c.targets});
    EXPECT_EQ(caster.IsAtk(), c.strikes) << c.caster << " " << c.skill;
    // The key grows by one whether or not the caster strikes, unlike for hits, where it grows only
    // with a blow.
    EXPECT_EQ(Fight().GetAttackKey(), key + 1);
  }
  const int key = Fight().GetAttackKey();
  // An unknown caster must not end the handling before the key has been counted.
  Push(SCPerformAOESkill{.obj_id = 99, .skill = 21});  // Nobody in the scene.
  EXPECT_EQ(Fight().GetAttackKey(), key + 1);
}

TEST_F(FightCtrlTest, TheOnceSkillGoesOutFiveTimesASecondApartAndNeverAgain) {
  static constexpr int kOnceIndex = 2;
  Push(SCSkillInfoAck{.skill_info = {.index = kOnceIndex, .skill_id = 200, .level = 1}});
  // Counts by skill index over everything sent so far, so the expected numbers are running totals.
  const auto once_casts = [this] {
    return std::ranges::count(Sent().All<CSPerformSkillReq>(), kOnceIndex,
                              &CSPerformSkillReq::skill_index);
  };
  BaseSceneLogic& logic = Scene::Instance().GetSceneLogic();
  // Automatic battle is switched on first, as otherwise the check that an attempt ends it would
  // prove nothing.
  logic.SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  Fight().PerformOnceSkillOnLearnSkill();
  // The first cast leaves at once and the others at 1, 2, 3 and 4 s. The checks fall at 0.05,
  // 0.95, 1.15 and 5.15 s, and the last is late enough to catch a sixth.
  Wait(0.05);
  EXPECT_EQ(once_casts(), 1);
  EXPECT_EQ(logic.GetGuaiJiType(), GUAI_JI_TYPE::NOT);  // Each attempt ends automatic battle.
  Wait(0.9);
  EXPECT_EQ(once_casts(), 1);
  Wait(0.2);
  EXPECT_EQ(once_casts(), 2);
  Wait(4);
  EXPECT_EQ(once_casts(), 5);
  // A second request must add nothing, although the earlier series has long ended.
  Fight().PerformOnceSkillOnLearnSkill();
  Wait(3);
  EXPECT_EQ(once_casts(), 5);
}

TEST_F(FightCtrlTest, ASkillsNameRisesClearOfABigTargetsNameBoard) {
  constexpr float kBigMonster = 210;  // A boss's height: its board stands far above the role's.
  Character& boss = *FindCharacter(kBoar);
  Push(SCObjChangeBlood{.obj_id = kBoar, .deliverer = kMainObjId, .skill = 1, .real_blood = -1});
  boss.SetLogicPos({kMeadow.x + 1, kMeadow.y});  // Close enough to touch.
  boss.SetHeight(kBigMonster);
  Push(SCPerformSkill{.character = kMainObjId, .target = kBoar, .skill = 111});
  Wait(0.2);  // It has landed, at its full size.
  const Node* name = FindNode("skill_name");
  ASSERT_TRUE(name && boss.GetNameBoard());
  // With an empty board the loop would compare nothing and the test would pass.
  EXPECT_FALSE(boss.GetNameBoard()->Children().empty());
  for (const auto& line : boss.GetNameBoard()->Children()) {
    EXPECT_FALSE(name->BoundsOnScreen().Intersects(line->BoundsOnScreen()));
  }
}

TEST_F(FightCtrlTest, NumbersFloatClearOfTheMainRolesNameWhenAMonsterStandsOnIt) {
  FindCharacter(kBoar)->SetLogicPos(kMeadow);
  // A failing ASSERT returns from this lambda only, so the second hit is still tried.
  const auto expect_clear = [this](const SCObjChangeBlood& hit) {
    Push(hit);
    const Node* number = FindNode("fight_text");
    ASSERT_TRUE(number && Hero().GetNameBoard());
    const Rect words = number->BoundsOnScreen();
    EXPECT_FALSE(Hero().GetNameBoard()->Children().empty());
    for (const auto& line : Hero().GetNameBoard()->Children()) {
      EXPECT_FALSE(words.Intersects(line->BoundsOnScreen())) << hit.obj_id;
    }
    // The first number has to be gone before the second hit, or FindNode could return the old one.
    Wait(1);  // It has gone.
  };
  // Both stand on the same tile, so the number has to keep clear of the main role's name when the
  // role is hit and also when the monster is.
  expect_clear(
      {.obj_id = kMainObjId, .deliverer = kBoar, .skill = 11, .real_blood = -1, .blood = -147});
  expect_clear(
      {.obj_id = kBoar, .deliverer = kMainObjId, .skill = 1, .real_blood = -1, .blood = -672});
}

TEST_F(FightCtrlTest, AnAttackersNameIsShownAsItIsSpeltAndNotTooOften) {
  SCVisibleObjEnterRole rival = PlayerAt(kRival, kBeside);
  // This name looks like markup. It must appear letter by letter in the notice and not be turned
  // into a picture.
  rival.role_name = "{face;1}";
  Push(rival);
  Wait(3);
  const SCObjChangeBlood hit{.obj_id = kMainObjId, .deliverer = kRival, .real_blood = -1};
  Push(hit);
  EXPECT_TRUE(Shows("{face;1} is attacking you!"));
  EXPECT_FALSE(Fight().Throttles().CanBehitRemind());
  // The reminder closes with the notice and opens again after about three seconds.
  Wait(3.1);
  EXPECT_TRUE(Fight().Throttles().CanBehitRemind());
}

// In the free-for-all nobody learns who struck: the revive panel's killer and the notice are masked
// and green.
TEST_F(FightCtrlTest, TheFreeForAllMasksWhoStruck) {
  constexpr int kChaosField = 7501;
  EnterScene(kChaosField, kMeadow);
  // Declared before the token, so it is destroyed after it: the bound lambda writes to this
  // variable and must not outlive it.
  KillerText killer;
  const Token heard = GlobalEventSystem::Bind(FightEventType::KILLER_CHANGE,
                                              [&](const KillerText& text) { killer = text; });
  SCVisibleObjEnterRole rival = PlayerAt(kRival, kMeadow);
  rival.role_name = "Corvin";
  rival.level = 77;
  Push(rival);
  Wait(6);
  Push(SCObjChangeBlood{.obj_id = kMainObjId, .deliverer = kRival, .real_blood = -1});
  const std::string masked = Lang("Common", "MysteryMen");
  EXPECT_EQ(killer.name, Colored(masked, COLOR3B::GREEN));
  // Only the name is masked. The level still reads 77, but takes the same green.
  EXPECT_EQ(killer.level, Colored("(Lv. 77)", COLOR3B::GREEN));
  EXPECT_TRUE(Shows(masked + " is attacking you!"));
  EXPECT_FALSE(Shows("Corvin is attacking you!"));
}

TEST_F(FightCtrlTest, LimitsWhatDoesNotConcernTheMainRole) {
  FightThrottles& limits = Fight().Throttles();
  // Twenty-five numbers leave the way open and the twenty-sixth closes it, though only for numbers
  // that do not concern the main role.
  for (int hit = 0; hit < 25; ++hit) limits.RecordFlowHpTime();
  EXPECT_TRUE(limits.GetIsCanFlowHp(false));
  limits.RecordFlowHpTime();
  EXPECT_FALSE(limits.GetIsCanFlowHp(false));
  EXPECT_TRUE(limits.GetIsCanFlowHp(true));

  for (int effect = 0; effect < 2; ++effect) {
    EXPECT_TRUE(limits.GetIsCanPlayEffect(160, false, false));
    Fight().CreateEffect({.effect_id = 160, .target_obj_id = kBoar, .target = kBeside});
  }
  EXPECT_FALSE(limits.GetIsCanPlayEffect(160, false, false));
  EXPECT_TRUE(limits.GetIsCanPlayEffect(160, true, true));
  // The same question gets a different answer the second time: asking uses up the allowance, so
  // callers should ask just once for each effect they mean to play.
  EXPECT_FALSE(limits.GetIsCanPlayEffect(160, true, true));

  limits.RecordAudioTime(5, true);
  // Sound 5 blocks sound 6 as well, so the limit is shared between sounds and not kept for each
  // one.
  EXPECT_FALSE(limits.GetIsCanPlayAudio(6, false));

  Wait(2.1);
  EXPECT_TRUE(limits.GetIsCanFlowHp(false));
  EXPECT_TRUE(limits.GetIsCanPlayEffect(160, true, true));
  EXPECT_TRUE(limits.GetIsCanPlayAudio(6, false));
}

TEST_F(FightCtrlTest, RefusesRevivalOnTheSpotDuringItsCoolDown) {
  // The cool-down is stored as the server time at which it ends, under the type of scene. It holds
  // back revival on the spot and leaves the way home open.
  FightData::Instance().revive_here_cd[SceneType::Common] = TimeCtrl::GetServerTime() + 9;
  FightCtrl::SendRoleReAliveReq(REALIVE_TYPE::HERE_ICON);
  EXPECT_EQ(Sent().Count<CSRoleReAliveReq>(), 0);
  FightCtrl::SendRoleReAliveReq(REALIVE_TYPE::BACK_HOME);
  EXPECT_EQ(Sent().Count<CSRoleReAliveReq>(), 1);
}

}  // namespace
}  // namespace corvanth
