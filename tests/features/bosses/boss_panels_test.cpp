#include "features/bosses/panels/boss_panels.h"
#include "base/format.h"
#include "base/maths.h"
#include "engine/nodes/label.h"
#include "features/bosses/boss_api.h"
#include "features/bosses/boss_ctrl.h"
#include "features/hud/hud_api.h"
#include "features/hud/map/map_seams.h"
#include "features/hud/revive/fuhuo_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/time_ctrl.h"
#include "protocol/boss.h"
#include "protocol/boss_cross.h"
#include "protocol/boss_sacred.h"
#include "protocol/fight.h"
#include "protocol/fuben.h"
#include "protocol/game_enum.h"
#include "protocol/scene_exit.h"
#include "support/digit_bars.h"
#include "support/scene_fixture.h"
#include "ui/controls/number_bar.h"
#include "world/scene/hud_link.h"

namespace corvanth {
namespace {

// Of the content: the first world-boss ground, the two cavern layers and the first VIP hall.
constexpr int kWorldGround = 300;
constexpr int kCavernOne = 311;
constexpr int kCavernTwo = 312;
constexpr int kVipHall = 321;
constexpr int kDeepLurker = 3103;  // On cavern layer 2; its kill adds 40 anger.
constexpr TilePos kInside = {20, 46};
constexpr int kBoar = 5;
constexpr int kWeariedFrom = 3;  // relive_tire_max_level of the content.

BossPanels& Panels() { return BossCtrl::Instance().Panels(); }
int64_t Now() { return static_cast<int64_t>(TimeCtrl::GetServerTime()); }
// Whether a count-down's text shows the whole seconds left until a time of the server's; its
// half-second ticks may lag behind by one.
bool CountsTo(const std::string& shown, std::string_view pattern, int64_t end) {
  const int left = FloorToInt(static_cast<double>(end) - TimeCtrl::GetServerTime());
  return shown == Format(pattern, left) || shown == Format(pattern, left + 1);
}

class BossPanelTest : public SceneTest {
 protected:
  void Die() {
    Push(MonsterAt(kBoar, {22, 46}));
    Push(SCObjChangeBlood{
        .obj_id = kMainObjId, .deliverer = kBoar, .real_blood = -RoleData::Vo().hp - 50});
    Wait(0.3);
  }

  void Revive() {
    Push(SCRoleAttributeValue{kMainObjId, {{GameEnum::FIGHT_CHARINTATTR_TYPE_HP, 100}}});
  }

  // A scene of the content played as another type.
  void EnterAs(SceneType type) {
    WriteContent("scripts/config/scenes/scene_102.json",
                 Format(R"({"id": 102, "scene_type": %d, "width": 3000, "height": 2400})", type));
    EnterScene();
  }

  std::optional<CSRoleReAliveReq> LastRevive() { return Sent().Last<CSRoleReAliveReq>(); }
};

// ---- Revival ----

TEST_F(BossPanelTest, ABossGroundCountsToTheServersReviveTimeOrElseTheGivenMinute) {
  struct Case {
    std::optional<int64_t> revive_in;  // From now; none leaves the server silent.
    double home_after;
  };
  // Long past counts the minute too: never a negative number, never home at once.
  for (const Case c : {Case{{}, 60}, Case{-30, 60}, Case{20, 20}}) {
    SCOPED_TRACE(c.home_after);
    StartClient();
    EnterScene(kWorldGround, kInside);
    const int64_t revive_at = Now() + c.revive_in.value_or(0);
    if (c.revive_in) {
      Push(SCWorldBossReliveTire{.relive_times = 1, .tire_can_relive_time = revive_at});
    }
    Die();
    const std::string shown = TextOf("BeKilledView/lbl_fuhuo_time");
    if (c.revive_in > 0) {
      EXPECT_TRUE(CountsTo(shown, "Back at the revive point in %d s", revive_at)) << shown;
    } else {
      EXPECT_EQ(shown, "Back at the revive point in 60 s");
    }
    Wait(c.home_after - 1.5);
    EXPECT_EQ(Sent().Count<CSRoleReAliveReq>(), 0);
    Wait(2);
    ASSERT_TRUE(LastRevive());
    EXPECT_EQ(LastRevive()->realive_type, REALIVE_TYPE::BACK_HOME);
    EXPECT_EQ(LastRevive()->is_timeout_req, 1);
  }
}

TEST_F(BossPanelTest, UnderWearinessTheHomeButtonWaitsInsteadOfSending) {
  struct Case {
    int relive_times;
    int64_t tire_ends_in;
    bool waits;
  };
  for (const Case c : {Case{kWeariedFrom + 1, 120, true}, Case{kWeariedFrom + 1, -5, false},
                       Case{kWeariedFrom - 1, 120, false}}) {
    SCOPED_TRACE(c.relive_times);
    StartClient();
    EnterScene(kWorldGround, kInside);
    const int64_t revive_at = Now() + 30;
    Push(SCWorldBossReliveTire{.relive_times = c.relive_times,
                               .tire_end_time = Now() + c.tire_ends_in,
                               .tire_can_relive_time = revive_at});
    Die();
    Tap("BeKilledView/btn_home");
    Step(2);
    EXPECT_EQ(IsShown("FatigueCountTimeView"), c.waits);
    if (c.waits) {
      EXPECT_EQ(Sent().Count<CSRoleReAliveReq>(), 0);
      EXPECT_TRUE(CountsTo(TextOf("FatigueCountTimeView/ph_time"), "%d", revive_at));
      // A revival closes both panels.
      Revive();
      Step(2);
      EXPECT_FALSE(IsShown("FatigueCountTimeView"));
      EXPECT_FALSE(IsShown("BeKilledView"));
    } else {
      ASSERT_TRUE(LastRevive());
      EXPECT_EQ(LastRevive()->is_timeout_req, 0);
    }
  }
}

// A revival is told to one panel only, the first open one in turn: the revive panel before the
// fatigue count-down, which then runs on to its own end.
TEST_F(BossPanelTest, OnlyTheFirstOpenPanelHearsTheRevival) {
  EnterScene();
  Die();
  ASSERT_TRUE(IsShown("FuhuoView"));
  Play("route boss_fatigue");
  ASSERT_TRUE(IsShown("FatigueCountTimeView"));
  Revive();
  Step(2);
  EXPECT_FALSE(IsShown("FuhuoView"));
  EXPECT_TRUE(IsShown("FatigueCountTimeView"));
}

TEST_F(BossPanelTest, AKillerNamedLateIsShownAndForgottenWithThePanel) {
  EnterScene(kWorldGround, kInside);
  Die();
  EXPECT_NE(TextOf("BeKilledView/rich_killer").find("Bristleback Boar"), std::string::npos);
  FuhuoCtrl::Instance().SetKillerName("Moonlit");
  FuhuoCtrl::Instance().SetKillerLevel("(70)");
  Step(2);
  EXPECT_EQ(TextOf("BeKilledView/rich_killer"), "Struck down by Moonlit (70)");
  Revive();
  Panels().be_killed.Open();
  Step(2);
  // The next death without a killer shows the same words with empty fields.
  EXPECT_EQ(TextOf("BeKilledView/rich_killer").find("Moonlit"), std::string::npos);
  EXPECT_THAT(TextOf("BeKilledView/rich_killer"), testing::StartsWith("Struck down by"));
}

TEST_F(BossPanelTest, ATimedGroundSendsItsOwnWayHomeEvenIfTheRoleLivesFirst) {
  struct Case {
    int scene_id;
    std::optional<SceneType> played_as;
    bool leaves;
    int timeout;
    double seconds;
  };
  const Case cases[] = {
      {kVipHall, {}, true, 1, 5},
      {kCavernOne, {}, false, 1, 5},
      {0, SceneType::JIUSHEDAO_FB, false, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene_id);
    StartClient();
    c.played_as ? EnterAs(*c.played_as) : EnterScene(c.scene_id, kInside);
    Die();
    ASSERT_TRUE(IsShown("BeKilledInVIPView"));
    Wait(c.seconds - 1);
    EXPECT_EQ(Sent().Count<CSRoleReAliveReq>(), 0);
    Wait(1.5);
    EXPECT_EQ(Sent().Count<CSLeaveFB>(), c.leaves ? 1 : 0);
    ASSERT_TRUE(LastRevive());
    EXPECT_EQ(LastRevive()->is_timeout_req, c.timeout);
    EXPECT_FALSE(IsShown("BeKilledInVIPView"));
  }
  // Revived within the grace: the panel stays and still ends in the hall's way out.
  StartClient();
  EnterScene(kVipHall, kInside);
  Die();
  Revive();
  Wait(1);
  EXPECT_TRUE(IsShown("BeKilledInVIPView"));
  EXPECT_EQ(Sent().Count<CSLeaveFB>(), 0);
  Wait(5);
  EXPECT_EQ(Sent().Count<CSLeaveFB>(), 1);
  ASSERT_TRUE(LastRevive());
  EXPECT_EQ(LastRevive()->is_timeout_req, 1);
  EXPECT_FALSE(IsShown("BeKilledInVIPView"));
}

TEST_F(BossPanelTest, TheSacredGroundsWaitTheirReviveTimeWithoutAWord) {
  EnterAs(SceneType::SHENGYU_BOSS);
  Die();
  ASSERT_TRUE(IsShown("FatigueCountTimeView"));
  EXPECT_EQ(TextOf("FatigueCountTimeView/rich_tip"), "");
  EXPECT_EQ(TextOf("FatigueCountTimeView/ph_time"), "10");
  // A blow's attacker is dropped here: it leaves the count-down as it runs.
  Wait(3);
  FuhuoCtrl::Instance().SetKillerName("Moonlit");
  Step(2);
  EXPECT_EQ(TextOf("FatigueCountTimeView/ph_time"), "7");
  EXPECT_FALSE(LastRevive());
  Wait(7.5);
  ASSERT_TRUE(LastRevive());
  EXPECT_EQ(LastRevive()->is_timeout_req, 1);
}

// The leave icon counts down to the time the server gives the role there, looked at once a second;
// a time already past is left alone.
TEST_F(BossPanelTest, TheSacredGroundsLeaveIconCountsDownToTheRolesLeaveTime) {
  std::vector<double> ends;
  const Token told = HudLink::Instance().set_dungeon_end_time.Override(
      [&ends](double end) { ends.push_back(end); });
  EnterAs(SceneType::SHENGYU_BOSS);
  Push(SCSacredBossPlayerInfo{.leave_timestamp = Now() - 5});
  Wait(1.5);
  EXPECT_TRUE(std::ranges::find(ends, static_cast<double>(Now() - 5)) == ends.end());
  const int64_t leave = Now() + 300;
  Push(SCSacredBossPlayerInfo{.leave_timestamp = leave});
  Wait(1.1);
  ASSERT_FALSE(ends.empty());
  EXPECT_EQ(ends.back(), static_cast<double>(leave));
  const size_t told_times = ends.size();
  Wait(2.1);
  EXPECT_GE(ends.size(), told_times + 2);  // Once a second.
}

// ---- Anger ----

TEST_F(BossPanelTest, FullAngerCountsToTheKickOutAndCalmingDownEndsIt) {
  EnterScene(kCavernOne, kInside);
  ASSERT_TRUE(IsShown("DabaoBossAngryView"));
  Push(SCDabaoBossSceneInfo{.angry_value = 99});
  Step(2);
  EXPECT_FALSE(IsShown("DabaoBossAngryView/layout_bubble"));
  EXPECT_FALSE(Panels().angry.IsCountingDown());

  const int64_t kick_out = Now() + 8;
  Push(SCDabaoBossSceneInfo{.angry_value = 130, .kick_out_time = kick_out});
  Step(2);
  EXPECT_TRUE(IsShown("DabaoBossAngryView/layout_bubble"));
  EXPECT_EQ(TextOf("DabaoBossAngryView/ph_anger"), "100");
  EXPECT_TRUE(CountsTo(TextOf("DabaoBossAngryView/ph_time"), "%d", kick_out));

  // The server lowers the anger: nobody is driven out for it.
  Push(SCDabaoBossSceneInfo{.angry_value = 60, .kick_out_time = Now() + 8});
  Step(2);
  EXPECT_FALSE(IsShown("DabaoBossAngryView/layout_bubble"));
  Wait(10);
  EXPECT_EQ(Sent().Count<CSLeaveFB>(), 0);
  EXPECT_TRUE(IsShown("DabaoBossAngryView"));
}

// Leaving a cavern or an ancient ground with the anger full says why the role was put out; one
// short of full says nothing.
TEST_F(BossPanelTest, LeavingAtFullAngerSaysWhyTheRoleWasPutOut) {
  struct Case {
    SceneType type;
    int anger;
    bool told;
  };
  for (const Case c :
       {Case{SceneType::DABAO_BOSS, 100, true}, Case{SceneType::DABAO_BOSS, 99, false},
        Case{SceneType::SG_BOSS, 100, true}, Case{SceneType::SG_BOSS, 99, false}}) {
    SCOPED_TRACE(Format("type %d anger %d", c.type, c.anger));
    EnterAs(c.type);
    if (c.type == SceneType::DABAO_BOSS) {
      Push(SCDabaoBossSceneInfo{.angry_value = c.anger, .kick_out_time = Now() + 600});
    } else {
      Push(SCShangGuBossSceneInfo{.angry_value = c.anger, .kick_out_time = Now() + 600});
    }
    Step(2);
    EXPECT_FALSE(IsShown("DabaoBossDriveView"));
    EnterScene(103, {20, 20});
    Step(2);
    EXPECT_EQ(IsShown("DabaoBossDriveView"), c.told);
    if (c.told) Tap("DabaoBossDriveView/btn_ok");
    Step(2);
  }
}

// A personal boss left before the server reported it fallen shows the loss; after the kill not.
TEST_F(BossPanelTest, LeavingAPersonalBossUnkilledShowsTheLoss) {
  const int personal = static_cast<int>(SceneType::PERSON_BOSS);
  for (const int passed : {0, 1}) {
    SCOPED_TRACE(passed);
    EnterAs(SceneType::PERSON_BOSS);
    Push(SCFBSceneLogicInfo{.scene_type = personal, .is_pass = passed});
    Step(2);
    EnterScene(103, {20, 20});
    Step(2);
    EXPECT_EQ(IsShown("FuBenLoseView"), passed == 0);
    Wait(11);  // The loss closes by itself.
    EXPECT_FALSE(IsShown("FuBenLoseView"));
  }
}

TEST_F(BossPanelTest, TheKickOutLeavesTheCavernAndSaysWhyForTenSeconds) {
  EnterScene(kCavernOne, kInside);
  Push(SCDabaoBossSceneInfo{.angry_value = 100, .kick_out_time = Now() + 3});
  ASSERT_TRUE(WaitFor([] { return IsShown("DabaoBossDriveView/btn_ok"); }, 5));
  EXPECT_EQ(Sent().Count<CSLeaveFB>(), 1);
  EXPECT_FALSE(IsShown("DabaoBossAngryView"));
  ASSERT_TRUE(IsShown("DabaoBossDriveView"));
  EXPECT_EQ(TextOf("DabaoBossDriveView/btn_ok"), "Confirm(10)");
  // Leaving the ground asks for the panel again, which changes nothing: the count goes on.
  EnterScene(103, {20, 20});
  EXPECT_TRUE(IsShown("DabaoBossDriveView"));
  Wait(4);
  const std::string counted = TextOf("DabaoBossDriveView/btn_ok");
  boss::OpenDriveView(SceneType::DABAO_BOSS);
  Step(2);
  EXPECT_EQ(TextOf("DabaoBossDriveView/btn_ok"), counted);
  EXPECT_NE(counted, "Confirm(10)");
  Wait(7);
  EXPECT_FALSE(IsShown("DabaoBossDriveView"));
}

TEST_F(BossPanelTest, TheTargetPanelShowsTheAngerThatAKillAdds) {
  EnterScene(kCavernTwo, kInside);
  constexpr int kLurkerObj = 30;
  Push(MonsterAt(kLurkerObj, {22, 46}, kDeepLurker));
  hud::SetTargetObj(GetScene().GetObjectByObjId(kLurkerObj));
  Step(2);
  const NumberBar* anger = DigitBarIn(FindNode("TargetHeadPanel/ph_angry"));
  ASSERT_NE(anger, nullptr);
  EXPECT_EQ(anger->GetRootPath(), "res/xui/mainui/num4_");
  EXPECT_EQ(anger->GetNumber(), 40);
}

// The ancient grounds' bosses are not in the home grounds' index: their anger comes from the
// ancient sheet, and the hidden boss's from its own row.
TEST_F(BossPanelTest, TheTargetPanelShowsWhatAnAncientKillAddsToTheAnger) {
  struct Case {
    int scene_id;
    int monster_id;
    int anger;
  };
  constexpr int kObj = 31;
  for (const Case c : {Case{2200, 3436, 45}, Case{2201, 3435, 30}, Case{2200, 3431, 10}}) {
    SCOPED_TRACE(c.monster_id);
    EnterScene(c.scene_id, {30, 30});
    Push(MonsterAt(kObj, {32, 30}, c.monster_id));
    hud::SetTargetObj(GetScene().GetObjectByObjId(kObj));
    Step(2);
    const NumberBar* anger = DigitBarIn(FindNode("TargetHeadPanel/ph_angry"));
    ASSERT_NE(anger, nullptr);
    EXPECT_EQ(anger->GetNumber(), c.anger);
    SaveShot(Format("ancient_target_%d", c.monster_id));
  }
}

TEST_F(BossPanelTest, TheAncientGroundsShowAngerAndTheEliteSwitchUntilLeft) {
  EnterAs(SceneType::SG_BOSS);
  ASSERT_TRUE(IsShown("DabaoBossAngryView"));
  ASSERT_TRUE(IsShown("BossEliteView/btn_switch"));
  EXPECT_TRUE(Panels().elite.ShowsElitesNext());
  Tap("BossEliteView/btn_switch");
  EXPECT_FALSE(Panels().elite.ShowsElitesNext());
  EXPECT_FALSE(IsShown("BossEliteView/layout_bubble"));
  Tap("BossEliteView/btn_switch");
  EXPECT_TRUE(Panels().elite.ShowsElitesNext());

  Push(SCShangGuBossSceneInfo{.angry_value = 100});
  EnterScene(103, {20, 20});
  EXPECT_FALSE(IsShown("DabaoBossAngryView"));
  EXPECT_FALSE(IsShown("BossEliteView"));
  EXPECT_TRUE(IsShown("DabaoBossDriveView"));
}

// ---- The sacred grounds ----

TEST_F(BossPanelTest, HurtPlacesAreTakenOnlyWhereTheListHoldsThemLargestFirst) {
  BossData& model = BossCtrl::Instance().Data();
  const auto names = [&] {
    std::vector<std::string> shown;
    for (const SacredBossHurter& place : model.GetSacredBossOwnBossInfoChange()) {
      shown.push_back(Format("%s:%d", place.user_name, place.hurt_per));
    }
    return shown;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{":0", ":0", ":0"}));
  // The second record claims place 3 from place 2: only the first takes its place.
  Push(SCSacredBossOwnBossInfoChange{
      .hurter_list = {{.index = 1, .hurt_per = 20, .user_name = "Ash"},
                      {.index = 3, .hurt_per = 50, .user_name = "Birch"}}});
  EXPECT_EQ(names(), (std::vector<std::string>{"Ash:20", ":0", ":0"}));
  Push(SCSacredBossOwnBossInfoChange{
      .hurter_list = {{.index = 1, .hurt_per = 20, .user_name = "Ash"},
                      {.index = 2, .hurt_per = 45, .user_name = "Birch"},
                      {.index = 3, .hurt_per = 5, .user_name = "Cedar"},
                      {.index = 4, .hurt_per = 30, .user_name = "Dove"}}});
  EXPECT_EQ(names(), (std::vector<std::string>{"Birch:45", "Ash:20", "Cedar:5"}));
  EXPECT_FALSE(model.GetShengyuBossBossLeaveTimestamp());
}

TEST_F(BossPanelTest, TheSacredBossShowsItsHurtersWhileUpAndItsReturnWhileDown) {
  WriteContent("scripts/config/auto_new/sacred_boss_auto.json",
               R"({"other": [{"relive_time": 10}], "layer_cfg": [
                   {"layer": 1, "scene_id": 102, "boss_id": 3001, "boss_pos": "30,40"}]})");
  EnterAs(SceneType::SHENGYU_BOSS);
  ASSERT_TRUE(BossCtrl::Instance().IsAscriptionShown());
  ASSERT_TRUE(Sent().Last<CSSacredBossReq>());
  EXPECT_EQ(Sent().Last<CSSacredBossReq>()->param1, 1);

  Push(SCSacredBossOwnBossInfoChange{
      .hurter_list = {{.index = 1, .hurt_per = 60, .user_name = "{Ash}"},
                      {.index = 2, .hurt_per = 30, .user_name = "Birch"}}});
  Wait(1.1);
  EXPECT_EQ(TextOf("BossAscription/lbl_name_1"), "{Ash}");
  EXPECT_EQ(TextOf("BossAscription/lbl_hurt_1"), "60%");
  EXPECT_TRUE(IsShown("BossAscription/img_rank_2"));
  EXPECT_EQ(TextOf("BossAscription/lbl_name_3"), "");
  EXPECT_FALSE(IsShown("BossAscription/img_rank_3"));
  EXPECT_FALSE(IsShown("BossAscription/lbl_refresh_time"));
  const auto color_of = [](std::string_view name) {
    const auto* label = dynamic_cast<const Label*>(FindNode(Format("BossAscription/%s", name)));
    return label ? std::optional(label->Style().color) : std::nullopt;
  };
  EXPECT_EQ(color_of("lbl_rank_title_2"), COLOR3B::DARK_ORANGE);

  Push(SCSacredBossSceneInfo{.layer = 1, .boss_info = {.next_flush_time = Now() + 90}});
  Wait(1.1);
  EXPECT_EQ(TextOf("BossAscription/lbl_name_1"), "");
  EXPECT_FALSE(IsShown("BossAscription/img_rank_1"));
  EXPECT_NE(TextOf("BossAscription/lbl_refresh_time").find("Next appearance 00:01:2"),
            std::string::npos);
  EXPECT_EQ(color_of("lbl_refresh_time"), COLOR3B::DARK_RED);

  Tap("BossAscription/btn_go");
  EXPECT_EQ(GetScene().GetMoveToPosCache().target_cfg_id, 3001);
  std::vector<MapMarker> markers;
  MapSeams::Instance().markers.CallAll(102, markers);
  ASSERT_EQ(markers.size(), 1u);
  EXPECT_EQ(markers[0].tile.x, 30);
  EXPECT_EQ(markers[0].tile.y, 40);

  // Put out when the time there is up: the panel goes, and the notice says why.
  Push(SCSacredBossPlayerInfo{.leave_timestamp = Now() - 1});
  EnterScene(103, {20, 20});
  EXPECT_FALSE(BossCtrl::Instance().IsAscriptionShown());
  EXPECT_TRUE(IsShown("DabaoBossDriveView"));
}

}  // namespace
}  // namespace corvanth
