/*
 * Plays the guild's scenes in a running client: the secret realm, the forbidden ground, the quiz
 * and the station. Tests push server messages, enter scenes, tap and let time pass, then look at
 * the realm's state, the texts on screen and the requests the client sent. Sent requests pile up
 * in one log, so tests clear it before a step whose requests they count. Ground tests also swap in
 * a small table of their own, which must be loaded before the scene is entered.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/script/driver.h"

#include "base/count_down_manager.h"
#include "features/hud/hud_api.h"
#include "features/hud/hud_tip.h"
#include "features/hud/mainui_icon.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/realm/guild_jiushedao_fb_follow.h"
#include "features/social/guild/realm/guild_realm.h"
#include "features/social/guild/realm/guild_realm_state.h"
#include "features/social/guild/realm/guild_scene_logics.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/language.h"
#include "framework/tables/config_manager.h"
#include "framework/time_ctrl.h"
#include "framework/util/common_data_manager.h"
#include "player/activity/activity_data.h"
#include "player/guild/guild_posts.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "protocol/fight.h"
#include "protocol/game_enum.h"
#include "protocol/guild.h"
#include "protocol/guild_activity.h"
#include "protocol/guild_answer.h"
#include "protocol/scene.h"
#include "protocol/scene_view.h"
#include "support/scene_fixture.h"
#include "ui/widgets/button.h"
#include "world/logic/base_scene_logic.h"
#include "world/logic/logic_consts.h"
#include "world/scene/hud_link.h"

namespace corvanth {
namespace {

namespace Reason = JIUSHEDAOFB_REQUESET_REASON;

constexpr int kRealmScene = 7005;

GuildCtrl& Guild() { return GuildCtrl::Instance(); }
// A read-only view, so tests change this state by pushing messages, the way the client itself
// receives it.
const GuildRealmState& State() { return Guild().Realm().State(); }

void SetRealmOpen(bool open) {
  ActivityData::Instance().SetActivityStatus(
      ACTIVITY_TYPE::GUILD_FB, open ? ACTIVITY_STATUS::OPEN : ACTIVITY_STATUS::CLOSE, 0);
}

// Takes the texts of the first page in display order. The state builds a page even before any
// push, which front() relies on.
std::vector<std::string> PanelLines() {
  std::vector<std::string> lines;
  const TaskFollowPages pages = State().GetGuildFbData();
  for (const TaskFollowText& line : pages.front().text_t) lines.push_back(line.str);
  return lines;
}

// Builds the four lines in the panel's order: progress, monsters left, the guard's health,
// experience. They come from the language table, so a change of wording doesn't break the tests.
std::vector<std::string> ExpectedLines(const std::string& progress, int monsters,
                                       const std::string& health, const std::string& exp) {
  return {Lang("Guild", "MiJingJinDu", progress), Lang("Guild", "MiJingRemainMonster", monsters),
          Lang("Guild", "MiJingGuardBlood", health), Lang("Guild", "MiJingExp", exp)};
}

class GuildRealmTest : public SceneTest {
 protected:
  // Membership is kept twice, in the role's record and in the model's GUILDVO. Both get the same
  // guild and post, so code that reads either one sees a member.
  static void JoinGuild() {
    constexpr int kGuildId = 7;
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, kGuildId);
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_post, GUILD_POST::CHENG_YUAN);
    Guild().Data().GUILDVO.guild_id = kGuildId;
    Guild().Data().GUILDVO.guild_post = GUILD_POST::CHENG_YUAN;
  }
};

// ---- The secret realm's panel ------------------------------------------------------------------

TEST(GuildRealmHealthTest, TheGuardsHealthIsCutToHundredthsAndNeverDividesByZero) {
  struct Case {
    int64_t hp;
    int64_t max_hp;
    std::string shown;
  };
  // The share is worked out in percent and cut to two decimals: 98765 of 100000 is 98.765 and
  // shows as 98.76. Closing zeros are dropped, so a half reads 50 and not 50.00.
  const std::vector<Case> cases = {
      {98'765, 100'000, "98.76"},  // cut down, not rounded
      {1, 3, "33.33"},
      {1, 2, "50"},
      {981, 1000, "98.1"},
      {100, 100, "100"},
      {0, 0, "0"},
      {5, 0, "0"},  // no maximum: 0, not a division by zero
      {5, -3, "0"},
      {150, 100, "100"},  // clamped to the whole
      {-5, 100, "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GuildRealmState::GuardHealthText(c.hp, c.max_hp), c.shown)
        << c.hp << " of " << c.max_hp;
  }
}

TEST_F(GuildRealmTest, ThePanelReadsItsDefaultsThenTheRealmsPushWithTheWaveCapped) {
  // Before any push the guard counts as whole, at 100. That differs from a push without a maximum,
  // which shows 0 below.
  EXPECT_EQ(PanelLines(), ExpectedLines("", 0, "100", "0"));
  EnterScene(kRealmScene, {20, 30});
  // Asked from the model and not written as a number, since the last wave depends on the guild's
  // level and the shipped table.
  const int waves = Guild().Data().GetGuildMiJingWave();
  Push(SCGuildFBInfo{.notify_reason = GuildFbNotifyReason::UPDATE,
                     .curr_wave = waves + 3,  // past the last wave
                     .wave_enemy_count = 4,
                     .hp = 0,
                     .max_hp = 0,
                     .exp_total = 45'500});
  EXPECT_EQ(PanelLines(), ExpectedLines(std::to_string(waves) + "/" + std::to_string(waves), 4, "0",
                                        CommonDataManager::ConverExp(45'500)));
  // Wave 0 is shown as 1, so the progress stays between 1 and the last wave. The new push also
  // replaces the health of the one before.
  Push(SCGuildFBInfo{.curr_wave = 0, .hp = 98'765, .max_hp = 100'000});
  EXPECT_EQ(PanelLines()[0], Lang("Guild", "MiJingJinDu", "1/" + std::to_string(waves)));
  EXPECT_EQ(PanelLines()[2], Lang("Guild", "MiJingGuardBlood", "98.76"));
}

// ---- The forbidden ground ----------------------------------------------------------------------

// A small ground around the tile the hero stands on, (40, 32): two overlapping platforms hold it
// and (40, 38), a third lies far off, and three springboard points stand 3.6, 4 and 10 tiles away.
class GroundTest : public GuildRealmTest {
 protected:
  void SetUp() override {
    GuildRealmTest::SetUp();
    // Platforms 1 and 2 share the revive point (50, 10), and one of them has no box. Reward keys 0
    // and 2 leave a gap, so a reader that counted keys up one by one would miss the second reward.
    WriteContent("scripts/config/auto_new/jiushedao_cfg_auto.json", R"({
      "other": [{"jump_platform_radius": 3}],
      "fuben": [{"pos_x": 10, "pos_y": 10,
                 "reward_item": {"0": {"item_id": 26978, "num": 1}, "2": {"item_id": 22620, "num": 2}},
                 "bossdrop_item": {"1": {"item_id": 26979, "num": 1}}}],
      "platform": [{"platform": 0, "has_box": 1, "relive_x": 30, "relive_y": 10},
                   {"platform": 1, "has_box": 0, "relive_x": 50, "relive_y": 10},
                   {"platform": 2, "has_box": 1, "relive_x": 50, "relive_y": 10}],
      "safe_arer": [{"x": 38, "y": 34, "radius": 6}, {"x": 44, "y": 36, "radius": 6},
                    {"x": 80, "y": 80, "radius": 2}],
      "area": [{"point_x": 43, "point_y": 34}, {"point_x": 44, "point_y": 32},
               {"point_x": 50, "point_y": 32}]})");
    // The new table has to be loaded before the scene is entered, so that nothing on the way in
    // works with the shipped ground.
    ConfigManager::Instance().ReloadAll();
    EnterScene(kField, kMeadow);
    // Entering a scene can send requests of its own; clearing them lets Reports() start from none.
    Sent().Clear();
  }

  // The live list names the springboards that still stand; area points left out of it are traps.
  // The revive point defaults to the ground's entry at (10, 10). The fixed 45, 2 and 6 are what
  // the follow panel test expects to read.
  void PushGround(std::vector<TilePos> live, TilePos revive = {10, 10}) {
    Push(SCJiuSheDaoFBInfo{.boss_hp_per = 45,
                           .has_taken_box = 2,
                           .has_passed_count = 6,
                           .brith_pos = revive,
                           .live_pos = std::move(live)});
  }

  std::vector<CSJiuSheDaoFBHandler> Reports() { return Sent().All<CSJiuSheDaoFBHandler>(); }
};

TEST_F(GroundTest, ThePlatformIndexIsMinusOneAtTheEntryThePlatformOnItsReviveAndNothingElse) {
  // Before the first push there is no index at all, which is not the same as -1, the answer for
  // the entry.
  EXPECT_EQ(State().GetJiuSheDaoFBPlatformIndex(), std::nullopt);
  EXPECT_EQ(State().GetJiuSheDaoFBBossHpPer(), 0);
  PushGround({});
  EXPECT_EQ(State().GetJiuSheDaoFBPlatformIndex(), -1);
  PushGround({}, {50, 10});
  EXPECT_EQ(State().GetJiuSheDaoFBPlatformIndex(), 1);  // the first platform with that point
  // One tile beside the entry matches neither the entry nor a platform, because revive points are
  // compared exactly. The answer is again no value.
  PushGround({}, {11, 10});
  EXPECT_EQ(State().GetJiuSheDaoFBPlatformIndex(), std::nullopt);
  // Counts the platforms marked as having a box, here 0 and 2, and not all three.
  EXPECT_EQ(Guild().Data().GetJiuSheDaoFBBoxNum(), 2);
}

// A fall plays its effect once where the fallen role stands; a role not in the scene plays none.
TEST_F(GroundTest, AFallPlaysItsEffectAtTheFallenRoleAndNothingForOneAbsent) {
  constexpr int kFell = 7;
  constexpr int kOther = 5;
  constexpr int kSplash = 3071;
  Push(PlayerAt(kOther, {44, 32}));
  // Role 99 is not in the scene, so there is no place to show the effect; the push must pass
  // without one.
  Push(SCJiuSheDaoFBInfo{.notify_reason = kFell, .dead_role_obj_id = 99, .effect_id = kSplash});
  EXPECT_FALSE(IsShown("once_effect"));
  // The role is present this time, but the reason is not a fall, so nothing plays.
  Push(SCJiuSheDaoFBInfo{.notify_reason = kFell - 1, .dead_role_obj_id = kOther});
  EXPECT_FALSE(IsShown("once_effect"));

  Push(SCJiuSheDaoFBInfo{.notify_reason = kFell, .dead_role_obj_id = kOther, .effect_id = kSplash});
  const Node* splash = FindNode("once_effect");
  ASSERT_NE(splash, nullptr);
  const Role* fallen = GetScene().GetRoleByObjId(kOther);
  ASSERT_NE(fallen, nullptr);
  // Compared with the role's drawn position, which shows that the effect stands at the fallen role
  // and not at the hero.
  EXPECT_EQ(splash->Position(), fallen->GetRealPos());
}

TEST_F(GroundTest, DistancesAreFlooredBeforeTheJumpRadius) {
  // Just (44, 32) is live, so the other two area points become traps.
  PushGround({{44, 32}});
  EXPECT_EQ(State().GetJiuSheDaoFBBoomArea(), (std::vector<TilePos>{{43, 34}, {50, 32}}));
  // The distance is cut to whole tiles before it is compared with the radius 3. From (40, 32) to
  // (43, 34) it is 3.6, which becomes 3 and is in reach; from (40, 37) it is 4.2, which becomes 4
  // and is not.
  EXPECT_TRUE(State().GetJiuSheDaoFBIsStandingBoom(40, 32));       // 3.6 tiles from (43, 34)
  EXPECT_FALSE(State().GetJiuSheDaoFBIsStandingBoom(40, 37));      // 4.2 from it
  EXPECT_FALSE(State().GetJiuSheDaoFBIsStandingSafeArea(40, 32));  // 4 from the springboard
  EXPECT_TRUE(State().GetJiuSheDaoFBIsStandingSafeArea(41, 32));
}

TEST_F(GroundTest, TheRoleStateReportsATrapASpringboardOrEachPlatformFromZero) {
  PushGround({{44, 32}, {50, 32}});  // (43, 34) is a trap, 3.6 tiles off
  // The tile (40, 32) also lies on both near platforms, yet one report goes out: a trap in reach
  // ends the check before springboards and platforms.
  State().GetJiuSheDaoFBRoleState();
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_EQ(Reports()[0].request_reason, Reason::REQUESET_REASON_DEAD);

  Sent().Clear();
  // With (43, 34) live the same tile now touches a springboard. That report carries the hero's own
  // tile, (40, 32), and again keeps the platforms from being reported.
  PushGround({{43, 34}, {44, 32}, {50, 32}});  // every springboard stands; one is in reach
  State().GetJiuSheDaoFBRoleState();
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_EQ(Reports()[0].request_reason, Reason::REQUESET_REASON_BEEN_SPRINGBOARD);
  EXPECT_EQ(Reports()[0].gold_relive_pos_x, 40);
  EXPECT_EQ(Reports()[0].gold_relive_pos_y, 32);

  // Off every springboard and trap, the role reports both platforms that hold it, from 0, and
  // not the far one.
  EnterScene(kField, {40, 38});
  Sent().Clear();
  State().GetJiuSheDaoFBRoleState();
  ASSERT_EQ(Reports().size(), 2u);
  EXPECT_EQ(Reports()[0].request_reason, Reason::REQUESET_REASON_BEEN_PLATFORM);
  EXPECT_EQ(Reports()[0].platform, 0);
  EXPECT_EQ(Reports()[1].request_reason, Reason::REQUESET_REASON_BEEN_PLATFORM);
  EXPECT_EQ(Reports()[1].platform, 1);
}

// On the ground itself the role's place is reported as it changes, and once while it stays.
TEST_F(GroundTest, OnTheGroundWhereTheRoleStandsIsReportedOnceUntilItChanges) {
  constexpr int kGround = 1403;
  PushGround({{43, 34}, {44, 32}, {50, 32}});
  // In this scene nothing calls the role-state check by hand; the scene does so as time passes,
  // and the tests before this one called it themselves.
  EnterScene(kGround, {40, 38});
  Wait(1);
  ASSERT_EQ(Reports().size(), 2u);
  EXPECT_EQ(Reports()[1].platform, 1);
  // Standing still for two more seconds adds nothing, so the count stays at 2 and the server isn't
  // flooded with the same place.
  Wait(2);
  EXPECT_EQ(Reports().size(), 2u);
  Sent().Clear();
  // The new tile, (40, 32), has a springboard in reach. The changed place is reported again, this
  // time once.
  EnterScene(kGround, kMeadow);
  Wait(1);
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_EQ(Reports()[0].request_reason, Reason::REQUESET_REASON_BEEN_SPRINGBOARD);
}

TEST_F(GroundTest, TheFollowPanelShowsZerosFirstThenTheBoxesOfAllAndTheRewardsInKeyOrder) {
  // Opened before any push, so the panel must cope with missing state. The box total of 2 already
  // shows, as it comes from the table and not from the server.
  Guild().OpenGuildJiuSheDaoFBFollowView();
  Wait(0.3);
  EXPECT_EQ(TextOf("GuildJiuSheDaoFBFollowView/lbl_boss_hp"), "0%");
  EXPECT_EQ(TextOf("GuildJiuSheDaoFBFollowView/lbl_get_box"), "0/2");
  EXPECT_EQ(TextOf("GuildJiuSheDaoFBFollowView/lbl_reborn"), "0");
  PushGround({});
  Wait(0.1);
  EXPECT_EQ(TextOf("GuildJiuSheDaoFBFollowView/lbl_boss_hp"), "45%");
  EXPECT_EQ(TextOf("GuildJiuSheDaoFBFollowView/lbl_get_box"), "2/2");
  EXPECT_EQ(TextOf("GuildJiuSheDaoFBFollowView/lbl_reborn"), "6");
  // Rewards 0 and 2 fill the first two box cells; the one boss drop fills the first boss cell.
  EXPECT_TRUE(IsShown("GuildJiuSheDaoFBFollowView/ph_boxcell_1/img_cell_bg"));
  EXPECT_TRUE(IsShown("GuildJiuSheDaoFBFollowView/ph_boxcell_2/img_cell_bg"));
  EXPECT_FALSE(IsShown("GuildJiuSheDaoFBFollowView/ph_boxcell_3/img_cell_bg"));
  EXPECT_TRUE(IsShown("GuildJiuSheDaoFBFollowView/ph_bosscell_1/img_cell_bg"));
  EXPECT_FALSE(IsShown("GuildJiuSheDaoFBFollowView/ph_bosscell_2/img_cell_bg"));
}

TEST_F(GroundTest, TheArrowSlidesThePanelOffByItsWidthAndBackAndTurnsEachTime) {
  Guild().OpenGuildJiuSheDaoFBFollowView();
  Wait(0.3);
  const Node& root = *Guild().Realm().Follow().GetRootNode();
  // Noted before the first tap. The second tap must bring the panel back to this very place, or it
  // would creep across the screen with repeated folding.
  const float home = root.Position().x;
  Tap("GuildJiuSheDaoFBFollowView/img_fold");
  // Gives the slide time to end; the position is not checked while the panel is still moving.
  Wait(0.6);
  EXPECT_TRUE(Guild().Realm().Follow().IsFolded());
  EXPECT_LT(root.Position().x, home - 200);
  EXPECT_FLOAT_EQ(FindNode("GuildJiuSheDaoFBFollowView/img_fold")->Rotation(), -180);
  Tap("GuildJiuSheDaoFBFollowView/img_fold");
  Wait(0.6);
  EXPECT_FLOAT_EQ(root.Position().x, home);
  EXPECT_FLOAT_EQ(FindNode("GuildJiuSheDaoFBFollowView/img_fold")->Rotation(), 0);
}

// ---- The secret realm's page -------------------------------------------------------------------

TEST_F(GuildRealmTest, TheRealmButtonFollowsTheActivityAndThePass) {
  struct Case {
    bool open;
    int is_pass;
    std::string_view caption;
    bool enabled;
  };
  // A closed activity wins over the pass: both closed rows show the ended caption. Just an open
  // realm that has not been passed leaves the button enabled.
  const std::vector<Case> cases = {{true, 1, "PassedMiJing", false},
                                   {true, 0, "GoToGuildMiJing", true},
                                   {false, 0, "MiJingEnd", false},
                                   {false, 1, "MiJingEnd", false}};
  JoinGuild();
  // The page stays open through all the cases, so each one also checks that the button changes in
  // place when the activity or the pass does.
  Guild().Open(GuildViewIndex::MJ);
  Wait(0.3);
  for (const Case& c : cases) {
    SetRealmOpen(c.open);
    Push(SCGuildFBPassInfo{.is_pass = c.is_pass});
    Wait(0.1);
    const auto* button = dynamic_cast<const PushButton*>(FindNode("GuildView/btn_open_mijing"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(TextOf("GuildView/btn_open_mijing"), Lang("Guild", c.caption)) << c.open << c.is_pass;
    EXPECT_EQ(button->IsEnabled(), c.enabled) << c.open << c.is_pass;
  }
  // The last case left the realm closed and the button disabled, so the one state that allows a
  // tap has to be set again.
  SetRealmOpen(true);
  Push(SCGuildFBPassInfo{.is_pass = 0});
  Wait(0.1);
  Sent().Clear();
  Tap("GuildView/btn_open_mijing");
  EXPECT_EQ(Sent().Count<CSGuildFbEnterReq>(), 1);
}

// ---- The secret realm's scene ------------------------------------------------------------------

class MiJingSceneTest : public GuildRealmTest {
 protected:
  // The activity is opened before the scene is entered, and the tests start with the hero at (20,
  // 30) in the realm.
  void SetUp() override {
    GuildRealmTest::SetUp();
    SetRealmOpen(true);
    EnterScene(kRealmScene, {20, 30});
  }
  // Casts to a reference, so a scene with some other logic throws std::bad_cast at once and
  // doesn't hand back a null pointer.
  static GuildMiJingSceneLogic& Logic() {
    return dynamic_cast<GuildMiJingSceneLogic&>(Scene::Instance().GetSceneLogic());
  }
  // The server sends the moment of the next wave, not the time left, so the wait is added to the
  // server's clock. The cast drops the fraction, which can make the wait up to a second shorter.
  void PushWait(double seconds_ahead) {
    Push(SCGuildFBInfo{
        .notify_reason = GuildFbNotifyReason::WAIT,
        .next_wave_time = static_cast<int64_t>(TimeCtrl::GetServerTime() + seconds_ahead)});
  }
};

TEST_F(MiJingSceneTest, ASecondWaitKeepsTheCountDownAndTheEndHidesItAtOnce) {
  PushWait(5);
  ASSERT_TRUE(Logic().IsCountDownShown());
  Wait(2);
  // A new wait of 30 seconds must not restart the running one. After 2 of the 5 seconds about 3
  // are left; the bounds 2 and 4 allow for the dropped fraction, and a restart would show nearly
  // 30.
  PushWait(30);
  const double left = CountDownManager::GetRemainTime(GuildMiJingSceneLogic::kNextWaveKey);
  EXPECT_GT(left, 2);
  EXPECT_LT(left, 4);
  // The end has to remove the running timer as well as its display, or the timer would go on under
  // its key and a later wait would find it there.
  Push(SCGuildFBInfo{.is_finish = 1});
  EXPECT_FALSE(Logic().IsCountDownShown());
  EXPECT_FALSE(CountDownManager::HasCountDown(GuildMiJingSceneLogic::kNextWaveKey));
  // A wait whose time has gone starts nothing.
  PushWait(-3);
  EXPECT_FALSE(Logic().IsCountDownShown());
  EXPECT_FALSE(CountDownManager::HasCountDown(GuildMiJingSceneLogic::kNextWaveKey));
}

// The realm's end leaves ten seconds on the HUD's leave icon.
TEST_F(MiJingSceneTest, TheEndOfTheRealmCountsTheLeaveIconDownFromTenSeconds) {
  // Puts the leave icon on the HUD first, as the count-down is shown on it.
  HudLink::Instance().set_dungeon_icons("btn_outfb");
  Push(SCGuildFBInfo{.notify_reason = GuildFbNotifyReason::FINISH, .is_finish = 1});
  Wait(0.5);
  // Half a second into the ten leaves 9.5, and the text shows whole seconds cut down, so it reads
  // 9.
  EXPECT_EQ(TextOf("btn_outfb"), "00:09");
}

TEST_F(MiJingSceneTest, TheGuardsPlaceStopsTheBattleWalksThereAndFightsOnArrival) {
  // The battle is switched on first, so that the stop caused by the guard's place can be seen.
  Logic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  Push(SCGuildFBGuardPos{.pos_x = 40, .pos_y = 30});
  EXPECT_EQ(Logic().GuardPos(), (TilePos{40, 30}));
  // The battle must pause for the walk, or a monster on the way could draw the hero off.
  EXPECT_EQ(Logic().GetGuaiJiType(), GUAI_JI_TYPE::NOT);
  // The range is taken on each axis by itself, so the hero has arrived inside a square around the
  // guard, not a circle.
  const auto near_the_guard = [] {
    const TilePos here = Hero().GetLogicPos();
    return std::abs(here.x - 40) <= COMMON_CONSTS::GATHER_TRIIGER_RANGE &&
           std::abs(here.y - 30) <= COMMON_CONSTS::GATHER_TRIIGER_RANGE;
  };
  ASSERT_TRUE(WaitFor(near_the_guard, 20));
  // The battle comes back by itself after the arrival; the test doesn't switch it on again.
  EXPECT_TRUE(WaitFor([] { return Logic().GetGuaiJiType() == GUAI_JI_TYPE::MONSTER; }, 2));
}

TEST_F(MiJingSceneTest, NoPlayerIsAnEnemyInTheRealm) {
  // This mode lets the role attack any player, so the answer below can come just from the realm's
  // own rule.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::attack_mode, GameEnum::ATTACK_MODE_ALL);
  Push(PlayerAt(7, {24, 30}));
  const SceneObj* other = GetScene().GetAllObjByObjId(7);
  ASSERT_NE(other, nullptr);
  EXPECT_FALSE(GetScene().IsEnemy(*other));
}

// The icon's tap, which opens the realm's page, is played in the realm's journey.
TEST_F(MiJingSceneTest, LeavingAnOpenRealmBringsTheInvitationBackAndAClosedOneDoesNot) {
  // The icon may not exist yet or may exist and be hidden; both count as no invitation.
  const auto invited = [] {
    const MainUiIcon* icon = hud::GetTipIcon(MAINUI_TIP_TYPE::MI_JING);
    return icon != nullptr && icon->IsVisible();
  };
  EXPECT_FALSE(invited());
  // Leaving while the activity is still open brings the icon up. Going back in must hide it again,
  // and with the activity closed a second exit leaves it hidden.
  EnterScene(kField, kMeadow);
  EXPECT_TRUE(invited());
  EnterScene(kRealmScene, {20, 30});
  EXPECT_FALSE(invited());
  SetRealmOpen(false);
  EnterScene(kField, kMeadow);
  EXPECT_FALSE(invited());
}

// ---- The quiz ---------------------------------------------------------------------------------

// The court's table kind is the quiz's gather; another kind nearer by is passed over, and once the
// member has gathered, the battle does nothing at all.
TEST_F(GuildRealmTest, TheQuizBattleGathersTheNearestTableOnceAndNeverFights) {
  constexpr int kQuizScene = 1402;
  constexpr int kTable = 128;
  EnterScene(kQuizScene, {10, 14});
  // From (10, 14) table 12 is about 10 tiles away and table 11 about 34. Object 13 is just 3 away
  // but of another kind, and the monster is nearer still, so a wrong choice by kind, distance or
  // target would show.
  Push(SCVisibleObjEnterGather{.obj_id = 11, .pos_x = 40, .pos_y = 30, .gather_id = kTable});
  Push(SCVisibleObjEnterGather{.obj_id = 12, .pos_x = 20, .pos_y = 16, .gather_id = kTable});
  Push(SCVisibleObjEnterGather{.obj_id = 13, .pos_x = 13, .pos_y = 14, .gather_id = 301});
  Push(MonsterAt(5, {12, 15}));
  Sent().Clear();
  GetScene().GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  ASSERT_TRUE(WaitFor([this] { return Sent().Count<CSStartGatherReq>() > 0; }, 20));
  EXPECT_EQ(Sent().Last<CSStartGatherReq>()->gather_obj_id, 12);
  // The battle was started in monster mode with a monster close by, yet no skill was used: in the
  // quiz the mode means gathering.
  EXPECT_EQ(Sent().Count<CSPerformSkillReq>(), 0);

  // Marks the member as having gathered. The scene is entered anew to put the hero back at the
  // start, and a table is within easy reach again.
  Push(SCGuildQuestionPlayerInfo{.is_gather = 1});
  EnterScene(kQuizScene, {10, 14});
  Push(SCVisibleObjEnterGather{.obj_id = 12, .pos_x = 20, .pos_y = 16, .gather_id = kTable});
  Sent().Clear();
  GetScene().GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  Wait(3);
  EXPECT_EQ(Sent().Count<CSStartGatherReq>(), 0);
  // The hero hasn't moved either, so the battle didn't walk to the table and then hold back the
  // request.
  EXPECT_EQ(Hero().GetLogicPos(), (TilePos{10, 14}));
}

// ---- The station ------------------------------------------------------------------------------

// In the field a tapped monster starts the battle; in the station the same tap only chooses it,
// and nobody there can be attacked.
TEST_F(GuildRealmTest, InTheStationATapNeitherFightsNorWalksAndNoPlayerIsAnEnemy) {
  constexpr int kStation = 7004;
  struct Case {
    int scene_id;
    GUAI_JI_TYPE after_tap;
  };
  // The field goes first to show that this tap does hit the monster and start a battle. Without
  // it, a tap that missed would pass for the station's rule.
  for (const Case c : {Case{kField, GUAI_JI_TYPE::MONSTER}, Case{kStation, GUAI_JI_TYPE::NOT}}) {
    const TilePos start{20, 30};
    EnterScene(c.scene_id, start);
    // Resets the battle mode, so one left over from the scene before can't pass for the result of
    // the tap.
    GetScene().GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::NOT);
    Push(MonsterAt(5, {23, 30}));
    Wait(0.2);
    GetDriver().Tap(ScreenPointOf({23, 30}) + Vec2{0, 20});
    Wait(0.5);
    EXPECT_EQ(GetScene().GetSceneLogic().GetGuaiJiType(), c.after_tap) << c.scene_id;
  }
  // The loop ended in the station, so the hero's place and the checks after it belong there. Still
  // on the start tile, the hero didn't walk to the monster either.
  const TilePos here = Hero().GetLogicPos();
  EXPECT_EQ(here, (TilePos{20, 30}));
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::attack_mode, GameEnum::ATTACK_MODE_ALL);
  Push(PlayerAt(7, {21, 31}));
  // The player has to be in the scene, or the enemy check below would have no object to ask about.
  ASSERT_NE(GetScene().GetAllObjByObjId(7), nullptr);
  EXPECT_FALSE(GetScene().IsEnemy(*GetScene().GetAllObjByObjId(7)));
}

}  // namespace
}  // namespace corvanth
