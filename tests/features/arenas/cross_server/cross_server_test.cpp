/*
 * Tests the hop to another server and back. A hop saves the target server as text in the login
 * record, remembers the home server, asks for a login replay and then has the connection dropped;
 * the return follows the same path with the saved home. The first tests check the activity kinds
 * and the record text alone, the CrossServerTest cases push server messages and read back the
 * login record and the sent requests, and the last two play whole round trips against the practice
 * server.
 */
#include <optional>
#include <string>

#include "features/arenas/cross_server/cross_server_ctrl.h"
#include "features/arenas/cross_server/cross_server_data.h"
#include "features/arenas/kuafu_onevone/kf_field_head_panel.h"
#include "features/arenas/kuafu_onevone/kuafu_onevone_ctrl.h"
#include "features/login/channels/agent_ms.h"
#include "features/login/login_controller.h"
#include "features/login/login_record.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/values/vo_store.h"
#include "player/activity/activity_data.h"
#include "player/activity/activity_seams.h"
#include "player/role/role_data.h"
#include "practice/server.h"
#include "protocol/activity_type.h"
#include "protocol/connection.h"
#include "protocol/cross_server.h"
#include "protocol/kuafu_1v1.h"
#include "protocol/scene_exit.h"
#include "support/client_fixture.h"
#include "support/expected_log.h"
#include "world/logic/logic_seams.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using namespace ACTIVITY_TYPE;

constexpr int kHomeId = 7;
// Travels as the parameter of the cross start request.
constexpr int kLieKunZone = 1;
constexpr int kLieKunGround = 6170;  // Zone 1 of the guild hunting ground.
constexpr int kDuelGround = 5002;
// The duel lasts at most this long, in seconds.
constexpr double kFightSeconds = 60;

// The hunting ground, KF_LIEKUN, is not a listed kind, so later tests need the rule of the last
// hop to keep a role there.
TEST(CrossServerDataTest, OnlyTheListedKindsCountAsCrossServerOnes) {
  const struct {
    int kind;
    bool is_cross;
  } cases[] = {
      {KF_HONORHALLS, true}, {KF_ONEVONE, true}, {KUAFU_LUANDOU, true}, {kf_FISHING, true},
      {KF_ONE_VS_N, false},  {KF_LIEKUN, false}, {KF_SHENYIN, false},   {0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CrossServerData::CheckIsKfType(c.kind), c.is_cross) << c.kind;
  }
}

TEST(CrossServerRecordTest, AGoodRecordReadsBackAndABadOneIsRefused) {
  const CrossServerRecord good{2001, "hopper", "127.0.0.1", 7788};
  const std::optional<std::string> text = good.ToText();
  ASSERT_TRUE(text);
  // Eleven fields joined by ##, with the name in both the second and the tenth place.
  EXPECT_EQ(*text, "2001##hopper##127.0.0.1##7788##0##0##0##0##0##hopper##0");
  const CrossServerRecord back = CrossServerRecord::Parse(*text);
  EXPECT_EQ(back.id, good.id);
  EXPECT_EQ(back.name, good.name);
  EXPECT_EQ(back.ip, good.ip);
  EXPECT_EQ(back.port, good.port);
  // 65535 is the highest port accepted; the list below holds its neighbour 65536, which is
  // refused.
  EXPECT_TRUE((CrossServerRecord{1, "a", "h", 65535}.ToText()));

  const CrossServerRecord bad[] = {
      {2001, "hop##10.0.0.9##1", "127.0.0.1", 7788},
      {2001, "hopper", "127.0.0.1##80", 7788},
      {2001, "hopper", "127.0.0.1", 0},
      {2001, "hopper", "127.0.0.1", 65536},
      {2001, "hopper", "127.0.0.1", -1},
  };
  for (const CrossServerRecord& record : bad) {
    // Declared inside the loop, so that each bad record has to log a refusal of its own.
    const ExpectedLog refused("refused a cross-server record");
    EXPECT_FALSE(record.ToText()) << record.name << " " << record.port;
  }
}

// Starts each test at home on server 7, with no hop saved and no replay asked, so that a test can
// tell an untouched record from a written one.
class CrossServerTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    LoginRecord::Write(LoginRecord::CROSS_SERVER_INFO, "");
    LoginRecord::Write(LoginRecord::CROSS_BEFORE_ID, "");
    LoginRecord::Write(LoginRecord::IS_RECONNECT_ING, "false");
    LoginRecord::Write(LoginRecord::PRVE_SRVER_ID, kHomeId);
  }
  void TearDown() override {
    // The flag is global and one test sets it by hand, so it is cleared here to keep the next test
    // from starting abroad.
    GLOBAL_CONFIG().is_on_cross_server = false;
    ClientTest::TearDown();
  }
};

TEST_F(CrossServerTest, TheRequestRemembersItsKindAndSendsZeroWithoutAParameter) {
  CrossServerCtrl::SendCrossStartReq(KF_ONEVONE);
  EXPECT_EQ(Sent().Last<CSCrossStartReq>()->cross_activity_type, KF_ONEVONE);
  EXPECT_EQ(Sent().Last<CSCrossStartReq>()->param, 0);
  EXPECT_EQ(ActivitySeams::Instance().last_cross_type(), KF_ONEVONE);
  // The seam takes the same way as the direct call: its second argument becomes the parameter, and
  // the remembered kind is replaced.
  ActivitySeams::Instance().cross_start(KF_LIEKUN, 3);
  EXPECT_EQ(Sent().Last<CSCrossStartReq>()->param, 3);
  EXPECT_EQ(ActivitySeams::Instance().last_cross_type(), KF_LIEKUN);
}

TEST_F(CrossServerTest, EnteringWritesTheRecordBeforeAskingToBeDropped) {
  // The account's current server is what the hop saves as the home to return to.
  VoStore::Account().plat_server_id = kHomeId;
  Push(SCCrossEnterServer{2001, "hopper", "127.0.0.1", 7788});
  EXPECT_EQ(LoginRecord::Text(LoginRecord::CROSS_SERVER_INFO),
            "2001##hopper##127.0.0.1##7788##0##0##0##0##0##hopper##0");
  EXPECT_EQ(LoginRecord::Number(LoginRecord::CROSS_BEFORE_ID), kHomeId);
  // The replay flag makes the coming drop part of a hop; the practice tests below wait for it to
  // clear again.
  EXPECT_TRUE(LoginRecord::IsReplayAsked());
  EXPECT_EQ(Sent().Count<CSDisconnectReq>(), 1);
}

TEST_F(CrossServerTest, ARecordThatWouldNotReadBackStopsTheHop) {
  const ExpectedLog refused("refused a cross-server record");
  Push(SCCrossEnterServer{2001, "a##b", "127.0.0.1", 7788});
  // The name is fine this time, but the port is above 65535.
  Push(SCCrossEnterServer{2001, "hopper", "127.0.0.1", 70000});
  // Still the empty text from SetUp: a refused record leaves nothing behind, and without a record
  // neither the replay nor the drop is asked for.
  EXPECT_EQ(LoginRecord::Text(LoginRecord::CROSS_SERVER_INFO), "");
  EXPECT_FALSE(LoginRecord::IsReplayAsked());
  EXPECT_EQ(Sent().Count<CSDisconnectReq>(), 0);
}

TEST_F(CrossServerTest, TheReturnWorksOnlyAbroadAndKeepsTheConfirmedServerWithoutASavedHome) {
  // The global flag still says home, so both the direct call and the server's message do nothing.
  CrossServerCtrl::ConnectBack();
  Push(SCReturnOriginalServer{});
  EXPECT_EQ(Sent().Count<CSDisconnectReq>(), 0);
  EXPECT_FALSE(LoginRecord::IsReplayAsked());

  GLOBAL_CONFIG().is_on_cross_server = true;
  Push(SCReturnOriginalServer{});
  // SetUp left the saved home empty, so the confirmed server 7 stays instead of being overwritten
  // with nothing.
  EXPECT_EQ(LoginRecord::Number(LoginRecord::PRVE_SRVER_ID), kHomeId);
  EXPECT_TRUE(LoginRecord::IsReplayAsked());
  EXPECT_TRUE(ActivitySeams::Instance().back_from_cross_forbids_pop);

  // Twice before the drop arrives: every step again, both requests included.
  LoginRecord::Write(LoginRecord::CROSS_BEFORE_ID, "12");
  LogicSeams::Instance().connect_back();
  // This time a home is saved, and 12 takes the place of 7.
  EXPECT_EQ(LoginRecord::Number(LoginRecord::PRVE_SRVER_ID), 12);
  // The count runs over the whole test: one request from the server's message and one from the
  // seam.
  EXPECT_EQ(Sent().Count<CSDisconnectReq>(), 2);
}

// A listed kind that is open keeps the role abroad, and so does the open activity of the last
// hop, listed or not: the hunting ground's own ground would otherwise send it straight home.
TEST_F(CrossServerTest, AnOpenCrossKindOrTheOpenActivityOfTheLastHopKeepsTheRoleAbroad) {
  const LogicSeams& seams = LogicSeams::Instance();
  ActivityData& activities = ActivityData::Instance();
  EXPECT_FALSE(seams.has_cross_server_activity());
  activities.SetActivityStatus(KF_LIEKUN, ACTIVITY_STATUS::OPEN);
  // Open alone is not enough for an unlisted kind; it must also be the kind of the last hop.
  EXPECT_FALSE(seams.has_cross_server_activity());
  CrossServerCtrl::SendCrossStartReq(KF_LIEKUN, kLieKunZone);
  EXPECT_TRUE(seams.has_cross_server_activity());
  // The channel's gift queries wait only for the listed kinds.
  EXPECT_FALSE(AgentMs::Instance().is_cross_activity_open());
  // Standby does not count as open, even for the kind of the last hop.
  activities.SetActivityStatus(KF_LIEKUN, ACTIVITY_STATUS::STANDY);
  EXPECT_FALSE(seams.has_cross_server_activity());

  // The last hop is still the hunting ground's, so this other unlisted kind keeps nobody abroad.
  activities.SetActivityStatus(KF_ONE_VS_N, ACTIVITY_STATUS::OPEN);
  EXPECT_FALSE(seams.has_cross_server_activity());
  // A listed kind needs no hop of its own to count.
  activities.SetActivityStatus(KF_PVP, ACTIVITY_STATUS::OPEN);
  EXPECT_TRUE(seams.has_cross_server_activity());
  EXPECT_TRUE(AgentMs::Instance().is_cross_activity_open());
}

// The gift queries wait for eight of the twelve cross kinds; the hot spring, the quiz, the fishing
// and the melee leave them running.
TEST_F(CrossServerTest, OnlyEightCrossKindsPauseTheChannelsGiftQueries) {
  const struct {
    int type;
    bool pauses;
  } cases[] = {{KF_HONORHALLS, true}, {KF_ONEVONE, true},     {KF_PVP, true},
               {KF_SHUIJING, true},   {KF_FARMHUNTING, true}, {KF_FUNNY_FARM, true},
               {KF_BOSS, true},       {KF_GUILDBATTLE, true}, {KF_HOTSPRING, false},
               {KF_ANSWER, false},    {kf_FISHING, false},    {KUAFU_LUANDOU, false}};
  ActivityData& activities = ActivityData::Instance();
  for (const auto& [type, pauses] : cases) {
    activities.SetActivityStatus(type, ACTIVITY_STATUS::OPEN);
    EXPECT_EQ(AgentMs::Instance().is_cross_activity_open(), pauses) << type;
    // Closed again before the next case, or a kind that pauses would stay open and make the later
    // ones seem to pause as well.
    activities.SetActivityStatus(type, ACTIVITY_STATUS::CLOSE);
  }
}

// Both servers are the practice server's: the hop goes out through its second login port and
// comes back through the first, with no screen on the way.
class CrossServerHopTest : public PracticeTest {};

TEST_F(CrossServerHopTest, TheHuntingGroundHopGoesAbroadAndTheReturnComesHome) {
  Play("enter veteran");
  Play("/gm liekun:open");
  // Scene and server are noted before the hop, because both change abroad and the return is
  // checked against them.
  const int home_scene = Scene::Instance().GetSceneId();
  const int home_id = VoStore::Account().plat_server_id;
  CrossServerCtrl::SendCrossStartReq(KF_LIEKUN, kLieKunZone);
  // Being in game is true at home as well, so arrival also takes the cross-server flag, a replay
  // that is used up and the ground's own scene.
  ASSERT_TRUE(WaitFor([] {
    return IS_ON_CROSSSERVER() && !LoginRecord::IsReplayAsked() &&
           LoginController::Instance().IsInGame() &&
           Scene::Instance().GetSceneId() == kLieKunGround;
  }));
  EXPECT_EQ(Sent().Last<CSLoginReq>()->plat_server_id, 2001);
  EXPECT_FALSE(IsShown("AgentLoginView"));
  // The saved target is cleared once used, so a later login does not go abroad again.
  EXPECT_EQ(LoginRecord::Text(LoginRecord::CROSS_SERVER_INFO), "");
  // The ground is stayed on while the hunt is open, though the hunt is no listed cross kind.
  Wait(10);
  EXPECT_TRUE(IS_ON_CROSSSERVER());
  EXPECT_EQ(Scene::Instance().GetSceneId(), kLieKunGround);
  // The one request is from the way out; a second would mean the role had been sent home during
  // the wait.
  EXPECT_EQ(Sent().Count<CSDisconnectReq>(), 1);

  // Honour is kept with the main role; a change of nothing shows no label.
  Push(SCCrossHonorChange{.honor = 500, .delta_honor = 0});
  EXPECT_EQ(RoleData::Vo().cross_honor, 500);
  Push(SCCrossHonorChange{.honor = 540, .delta_honor = 40});
  // The label shows the change of 40, not the new total of 540.
  EXPECT_TRUE(Shows(Lang("SysRemind", "AddShengWang", 40)));

  CrossServerCtrl::ConnectBack();
  // The same conditions as on the way out, turned round, with the scene noted at the start.
  ASSERT_TRUE(WaitFor([&] {
    return !IS_ON_CROSSSERVER() && !LoginRecord::IsReplayAsked() &&
           LoginController::Instance().IsInGame() && Scene::Instance().GetSceneId() == home_scene;
  }));
  EXPECT_EQ(Sent().Last<CSLoginReq>()->plat_server_id, home_id);
  EXPECT_FALSE(IsShown("AgentLoginView"));
}

// The whole duel: the match found hops to the duel ground, the fight plays under its head panel,
// the finish view leaves, and the arena opens at home with the fight counted.
TEST_F(CrossServerHopTest, AMatchedDuelIsFoughtAbroadAndTheArenaOpensAtHome) {
  Play("enter veteran");
  Play("/gm onevone:open");
  const int home_scene = Scene::Instance().GetSceneId();
  KuafuOnevoneCtrl& duel = KuafuOnevoneCtrl::Instance();
  // The score comes with this info, so reading it earlier would give no true starting value to
  // compare with at the end.
  ASSERT_TRUE(WaitFor([&] { return duel.Data().Get1V1Info().has_value(); }));
  const int score = duel.Data().Get1V1InfoJiFen();
  KuafuOnevoneCtrl::SendCrossMatch1V1Req();
  ASSERT_TRUE(WaitFor([] { return IsShown("KuafuMatchDialog"); }));
  // The test asks only for a match; the hop has to follow from the match being found.
  ASSERT_TRUE(
      WaitFor([] { return IS_ON_CROSSSERVER() && Scene::Instance().GetSceneId() == kDuelGround; }));
  EXPECT_EQ(Sent().Last<CSCrossStartReq>()->cross_activity_type, KF_ONEVONE);
  // Exactly one start request: the match must not begin the hop twice.
  EXPECT_EQ(Sent().Count<CSCrossStartReq>(), 1);
  EXPECT_FALSE(IsShown("KuafuMatchDialog"));
  ASSERT_TRUE(WaitFor([&] { return duel.HeadView().IsOpen(); }));

  // The fight runs in full before this view shows, so the wait is given the duel's longest time as
  // its limit.
  ASSERT_TRUE(WaitFor([] { return IsShown("KfOneVoneFisish"); }, kFightSeconds));
  ASSERT_TRUE(WaitFor([&] {
    return !IS_ON_CROSSSERVER() && LoginController::Instance().IsInGame() &&
           Scene::Instance().GetSceneId() == home_scene && IsShown("KuafuOnevoneView");
  }));
  // Nothing here taps the finish view, so the single leave is the view's own doing.
  EXPECT_EQ(Sent().Count<CSLeaveFB>(), 1);
  EXPECT_FALSE(duel.HeadView().IsOpen());
  // Strictly greater than before the match, which shows that the result fought abroad reached the
  // data at home.
  EXPECT_GT(duel.Data().Get1V1InfoJiFen(), score);
}

}  // namespace
}  // namespace corvanth
