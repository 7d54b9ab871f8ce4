/*
 * Plays the server's part against the KuafuPVP feature: messages are pushed in, a step lets them
 * take effect, and the checks then read the model, the messages sent back and the nodes on screen.
 * The controller, its model, its window and its fight panel are reached through one singleton, so
 * the panel tests destroy the panel before they begin. Two tests build a bare model of their own
 * instead, to look at reward rows and strongholds without messages. The request to cross over is
 * intercepted and recorded, so a found match can be checked as an entry in a list.
 */
#include <string>
#include <vector>

#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/arenas/kuafu_pvp/kf_pvp_info.h"
#include "features/arenas/kuafu_pvp/kf_pvp_scene_logic.h"
#include "features/arenas/kuafu_pvp/kuafu_pvp_ctrl.h"
#include "features/arenas/kuafu_pvp/kuafu_pvp_view.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/activity/activity_seams.h"
#include "player/role/role_data.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/kuafu_3v3.h"
#include "protocol/scene_vo.h"
#include "support/node_looks.h"
#include "support/scene_fixture.h"
#include "ui/controls/progress_bar.h"
#include "ui/text/markup.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

class KuafuPVPTest : public SceneTest {
 protected:
  static constexpr int kClashGrounds = 5100;

  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    // The override stands in for the whole test body and records the activity type alone; the
    // second argument is dropped.
    hop_ = ActivitySeams::Instance().cross_start.Override(
        [this](int type, int) { hops_.push_back(type); });
  }

  static KuafuPVPData& Data() { return KuafuPVPCtrl::Instance().Data(); }

  // Name and level are fixed by rule because the team question later expects them word for word:
  // id 42 must read "P42 Lv. 100". Platform and server keep their defaults, and a test that needs
  // a foreign mate sets them itself.
  static CrossMultiuserMatchUser User(int64_t id) {
    return {.role_id = id, .role_name = "P" + std::to_string(id), .level = 100};
  }

  // Steps once after the push, so a caller can check the model or the window right away.
  void PushMatching(int state, std::vector<CrossMultiuserMatchUser> users) {
    Push(SCCrossMultiuserChallengeMatchingState{.matching_state = state,
                                                .user_list = std::move(users)});
    Step();
  }

  // A member rather than a local of SetUp, so that the override outlives SetUp and covers the test
  // body.
  Token hop_;
  // Compared as a whole list, which proves the number of hops as well as their type.
  std::vector<int> hops_;
};

// Of the ids 1, 2, 1, 3, 4 the repeated 1 is dropped and 4 comes after the third place is taken,
// which leaves 1, 2, 3 and puts uid 3 at index 2.
TEST_F(KuafuPVPTest, MatchingKeepsThreeMatesOnceEachAndTheServersOwnSideWhole) {
  PushMatching(0, {User(1), User(2), User(1), User(3), User(4)});
  ASSERT_EQ(Data().GetMatesInfo().size(), 3U);
  EXPECT_EQ(Data().GetMatesInfo()[2].uid, 3);
  EXPECT_EQ(Data().GetMatesInfo()[1].user_name, "P2");
  // The side info follows another rule: its four entries are neither cut to three nor added to the
  // mates already held, so the size is 4 and not 3 or 7.
  Push(SCCrossMultiuserChallengeBaseSelfSideInfo{
      .user_list = {{.uid = 5}, {.uid = 6}, {.uid = 7}, {.uid = 8}}});
  Step();
  EXPECT_EQ(Data().GetMatesInfo().size(), 4U);
}

// State 2 asks for the hop, and the users that come with it, 7 and 8, must not replace the mate
// already stored. State 3 makes the client ask for its side's info. As the sent messages are
// cleared before both pushes, the final count of one also shows that state 2 did not ask.
TEST_F(KuafuPVPTest, AFoundMatchHopsAndLeavesTheSideAsItWas) {
  PushMatching(0, {User(1)});
  Sent().Clear();
  PushMatching(2, {User(7), User(8)});
  EXPECT_EQ(hops_, std::vector<int>{ACTIVITY_TYPE::KF_PVP});
  ASSERT_EQ(Data().GetMatesInfo().size(), 1U);
  EXPECT_EQ(Data().GetMatesInfo()[0].uid, 1);
  PushMatching(3, {User(1)});
  EXPECT_EQ(Sent().Count<CSCrossMultiuserChallengeGetBaseSelfSideInfo>(), 1);
}

// Only a matching the client believes in, 0 or 1, is called off when no match waits.
TEST_F(KuafuPVPTest, NoWaitingMatchCancelsOnlyAMatchingUnderWay) {
  const struct {
    int state;
    int cancels;
  } cases[] = {{-1, 0}, {0, 1}, {1, 1}, {3, 0}};
  for (const auto& c : cases) {
    // The self info is the way the client learns its matching state here; the clear after it keeps
    // anything sent in reply to this message out of the count.
    Push(SCCrossMultiuserChallengeSelfActicityInfo{.info = {.matching_state = c.state}});
    Step();
    Sent().Clear();
    Push(SCMultiuserChallengeHasMatchNotice{.has_match = 0});
    Step();
    EXPECT_EQ(Sent().Count<CSCrossMultiuerChallengeCancelMatching>(), c.cancels) << c.state;
  }
  // The last row left the state at 3, and the notice without a match has not overwritten it.
  EXPECT_EQ(Data().GetMatchStateInfo().matching_state, 3);
}

// Rows need 1, 5 and 10 matches; the counter names the next reward as seq + 1.
TEST_F(KuafuPVPTest, TheRewardRowWeighsTheCounterBeforeTheTarget) {
  // With counter 1 the row of seq 0 is named directly, although 3 matches already exceed its need
  // of 1. Counter 0 names no row, so the target decides: 3 matches lead to the row needing 5, seq
  // 1. At 12 matches no target is left to reach and the last row, seq 2, is the answer.
  const struct {
    int count;
    std::optional<int> counter;
    int seq;
  } cases[] = {{0, std::nullopt, 0}, {3, 0, 1}, {3, 1, 0}, {7, 2, 1}, {12, 0, 2}};
  for (const auto& c : cases) {
    // A new model for each case keeps one row's counter from leaking into the next, and lets the
    // case without a counter test the model's initial state.
    KuafuPVPData data;
    if (c.counter) data.SetKF3v3DayCount(*c.counter);
    const KuafuTvtJoinTimesRow* row = data.GetJoinTimesReward(c.count);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->seq, c.seq) << c.count;
  }
}

TEST_F(KuafuPVPTest, StrongholdsAreNamedAndDrawnByTheirHolder) {
  // The name's index is the owner's side plus one: -1 gives names[0], 0 gives names[1], 1 gives
  // names[2]. Side 5 lies outside that range and object 99 is not in the list; both fall back to
  // an empty name, white and picture 21.
  KuafuPVPData data;
  data.SetStrongHoldInfo({.stronghold_list = {{.obj_id = 11, .owner_side = -1},
                                              {.obj_id = 12, .owner_side = 0},
                                              {.obj_id = 13, .owner_side = 1},
                                              {.obj_id = 14, .owner_side = 5}}});
  const std::vector<std::string> names = LangList("KuafuPVP", "GatherName");
  // Stops the test before names[2] is read from a shorter list.
  ASSERT_EQ(names.size(), 3U);
  const struct {
    int obj_id;
    std::string name;
    Color color;
    int res;
  } cases[] = {{11, names[0], COLOR3B::WHITE, 21},
               {12, names[1], COLOR3B::RED, 22},
               {13, names[2], COLOR3B::BLUE, 15},
               {14, "", COLOR3B::WHITE, 21},
               {99, "", COLOR3B::WHITE, 21}};
  for (const auto& c : cases) {
    const KuafuPVPGatherName name = data.GetGatherNameByObjid(c.obj_id);
    EXPECT_EQ(name.name, c.name) << c.obj_id;
    EXPECT_EQ(name.color, c.color) << c.obj_id;
    EXPECT_EQ(data.GetGatherResByObjid(c.obj_id), c.res) << c.obj_id;
  }
}

TEST_F(KuafuPVPTest, TheSceneDrawsAStrongholdsNameBetweenFullWidthBrackets) {
  // The scene logic is handed no model, so the stronghold goes into the controller's own.
  Data().SetStrongHoldInfo({.stronghold_list = {{.obj_id = 12, .owner_side = 0}}});
  const KfPVPSceneLogic logic;
  GatherVo gather;
  gather.obj_id = 12;
  const NameBoardText text = logic.GetGatherSpecialText(gather);
  ASSERT_EQ(text.size(), 1U);
  EXPECT_EQ(text[0].text, "【" + LangList("KuafuPVP", "GatherName")[1] + "】");
  EXPECT_EQ(text[0].color, COLOR3B::RED);
  // An unknown object must yield no text at all, not a pair of empty brackets.
  gather.obj_id = 99;
  EXPECT_TRUE(logic.GetGatherSpecialText(gather).empty());
}

TEST_F(KuafuPVPTest, ThePrepareViewOpensOnlyInTheClashScene) {
  // The player stands in the fixture's default scene here, so the message may update the model but
  // must not bring up the view.
  Push(SCCrossMultiuserChallengeMatchState{.match_state = 0, .next_state_time = 0});
  Step();
  EXPECT_FALSE(IsShown("KfPVPPrepareView"));
  EXPECT_EQ(Data().GetPrepareInfo().match_state, 0);
}

TEST_F(KuafuPVPTest, TheFightPanelShowsScoresAndGoesWithoutTrace) {
  KfPVPInfo& info = KuafuPVPCtrl::Instance().InfoView();
  // Starts from an unbuilt panel, so that IsBuilt below proves the two pushes built it.
  info.DestroyTaskView();
  Push(SCCrossMultiuserChallengeMatchState{.match_state = 1});
  Push(SCCrossMultiuserChallengeMatchInfoRefresh{.side_score_list = {300, 0}});
  Step();
  ASSERT_TRUE(info.IsBuilt());
  // A score of 300 against a full score of 600 must give both this text and a bar at 50 percent.
  EXPECT_EQ(TextOf("label_war_red_score"), "300/600");
  ASSERT_NE(info.ScoreBar(0), nullptr);
  EXPECT_DOUBLE_EQ(info.ScoreBar(0)->GetCurPercent(), 50);
  info.DestroyTaskView();
  // Repeated on purpose: destroying a panel that is already gone must be harmless.
  info.DestroyTaskView();
  EXPECT_FALSE(info.IsBuilt());
  EXPECT_FALSE(IsShown("label_war_red_score"));
}

// A capture fills the stronghold itself with the taking side's gem, over the gem's own box.
TEST_F(KuafuPVPTest, ACaptureFillsTheStrongholdWithTheTakingSidesGem) {
  KfPVPInfo& info = KuafuPVPCtrl::Instance().InfoView();
  info.DestroyTaskView();
  Push(SCCrossMultiuserChallengeMatchState{.match_state = 1});
  // An end time ten seconds ahead keeps both captures running while the bars are inspected.
  const auto end = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 10;
  Push(SCCrossMultiuserChallengeMatchInfoRefresh{
      .side_score_list = {0, 0},
      .stronghold_list = {{.obj_id = 11, .cur_gather_side = 0, .cur_gather_end_time = end},
                          {.obj_id = 12, .cur_gather_side = 1, .cur_gather_end_time = end}}});
  Step();
  // Indexed by the taking side. Stronghold 1 is taken by side 0 and stronghold 2 by side 1, which
  // is why stronghold - 1 picks the right gem in the loop.
  const char* gems[] = {"kf_jing_1", "kf_jing_2"};
  for (int stronghold = 1; stronghold <= 2; ++stronghold) {
    const ProgressBar* bar = info.CaptureBar(stronghold);
    ASSERT_NE(bar, nullptr) << stronghold;
    EXPECT_TRUE(bar->IsVisible()) << stronghold;
    std::vector<std::string> pictures;
    // The fill picture sits two levels below the bar. All sprite paths at that depth are gathered
    // and searched, so other pictures in the bar do not disturb the check.
    for (const auto& child : bar->Children()) {
      for (const auto& inner : child->Children()) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(&*inner)) {
          pictures.push_back(sprite->PicturePath());
        }
      }
    }
    EXPECT_THAT(pictures, testing::Contains(ResPath::GetKf3V3(gems[stronghold - 1]))) << stronghold;
    const Node& gem = *FindNode("img_gem" + std::to_string(stronghold));
    EXPECT_EQ(bar->BoundsInParent(), gem.BoundsInParent()) << stronghold;
  }
  info.DestroyTaskView();
}

// The window first loaded on the clash grounds still matches once the player is home again, and
// the team dialog shows a mate's name as it stands.
TEST_F(KuafuPVPTest, TheMatchButtonAsksWhereThePlayerIsAtTheTap) {
  Push(SCActivityStatus{.activity_type = ACTIVITY_TYPE::KF_PVP,
                        .status = static_cast<int>(ACTIVITY_STATUS::OPEN)});
  EnterScene(kClashGrounds);
  KuafuPVPCtrl::Instance().Open();
  Step();
  // On the clash grounds the tap must not raise the question.
  Tap("KuafuPVPView/btn_matching");
  EXPECT_FALSE(IsShown("Alert"));
  KuafuPVPCtrl::Instance().View().Close();
  EnterScene();
  // The braces and semicolon in the second name would be taken for markup if the name were not
  // escaped on its way into the dialog.
  PushMatching(3, {User(RoleData::Vo().role_id), {.role_id = 42, .role_name = "Vex{b;x}"}});
  KuafuPVPCtrl::Instance().Open();
  Step();
  Tap("KuafuPVPView/btn_matching");
  ASSERT_TRUE(IsShown("Alert"));
  EXPECT_TRUE(Shows("Vex{b;x}"));
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Count<CSCrossMultiuserChallengeMatchgingReq>(), 1);
}

// Without a record the clash reads as ended; a preparation that runs out reads as under way while
// the button waits for the registry, and an activity that runs out ends and says so.
TEST_F(KuafuPVPTest, TheActivityStateCountsDownAndItsEndMovesOnlyTheWords) {
  KuafuPVPCtrl::Instance().Open();
  Step();
  // Looks the button up anew at each call instead of holding a pointer across redraws.
  const auto button = [] {
    return static_cast<const PushButton*>(FindNode("KuafuPVPView/btn_matching"));
  };
  EXPECT_EQ(TextOf("KuafuPVPView/lbl_act_state"), Lang("Activity", "YiJieShu"));
  EXPECT_FALSE(IsShown("KuafuPVPView/lbl_act_time"));
  EXPECT_FALSE(button()->IsEnabled());

  const auto status = [this](ACTIVITY_STATUS state, int64_t seconds) {
    Push(SCActivityStatus{
        .activity_type = ACTIVITY_TYPE::KF_PVP,
        .status = static_cast<int>(state),
        .next_status_switch_time = static_cast<int64_t>(TimeCtrl::GetServerTime()) + seconds});
    Step();
  };
  status(ACTIVITY_STATUS::STANDY, 3);
  EXPECT_EQ(TextOf("KuafuPVPView/lbl_act_state"), Lang("Activity", "ZhunBeiZhong"));
  EXPECT_TRUE(IsShown("KuafuPVPView/lbl_act_time"));
  // One second past the three of the preparation, with no new message: the words move on by the
  // countdown alone.
  Wait(4);
  EXPECT_EQ(TextOf("KuafuPVPView/lbl_act_state"), Lang("Activity", "KaiQiZhong"));
  EXPECT_FALSE(button()->IsEnabled()) << "only the registry's word enables matching";

  status(ACTIVITY_STATUS::OPEN, 2);
  EXPECT_TRUE(button()->IsEnabled());
  // Outlasts the two seconds of the open state, so the end is again reached by the clock and not
  // by a push.
  Wait(3);
  EXPECT_EQ(TextOf("KuafuPVPView/lbl_act_state"), Lang("Activity", "YiJieShu"));
  EXPECT_TRUE(Shows(ActivityData::ClosedNotice(ACTIVITY_TYPE::KF_PVP)));
}

// The count's colour turns at ten matches; a mate of another platform is marked foreign; the
// button cancels while a matching runs, and a side of one or of three gets its own question.
TEST_F(KuafuPVPTest, TheWindowDrawsTheCountTheMatesAndTheQuestionByState) {
  Push(SCActivityStatus{.activity_type = ACTIVITY_TYPE::KF_PVP,
                        .status = static_cast<int>(ACTIVITY_STATUS::OPEN)});
  KuafuPVPCtrl::Instance().Open();
  Step();
  // Nine and ten lie on either side of the threshold, which shows that ten itself already takes
  // the second colour.
  for (const auto& [today, colour] :
       {std::pair{9, Color{0xff, 0x00, 0x00}}, std::pair{10, Color{0xf3, 0xf2, 0x32}}}) {
    Push(SCCrossMultiuserChallengeSelfActicityInfo{
        .info = {.today_match_count = today, .matching_state = 3}});
    Step();
    const Node* count = FindNode("KuafuPVPView/rich_pass_count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(looks::ColorOfWords(*count, std::to_string(today)), colour) << today;
  }

  // One more than the player's own platform number is certain to differ from it; the server id 7
  // returns as "-S7" in the last check.
  CrossMultiuserMatchUser far = User(43);
  far.plat_type = RoleData::Vo().plat_type + 1;
  far.server_id = 7;
  // States 3 and -1 ask, 0 and 5 cancel. In the side of three the player is left out of the
  // question, so it lists P42 and P43 alone. The empty question of the cancelling rows is never
  // compared.
  const struct {
    int state;
    std::vector<CrossMultiuserMatchUser> side;
    bool cancels;
    std::string question;
  } cases[] = {
      {3, {User(RoleData::Vo().role_id)}, false, Lang("KuafuPVP", "SelfMatch")},
      {-1,
       {User(RoleData::Vo().role_id), User(42), far},
       false,
       Lang("KuafuPVP", "TeamMatch", "    P42 Lv. 100\n    P43 Lv. 100\n")},
      {0, {User(RoleData::Vo().role_id)}, true, ""},
      {5, {User(RoleData::Vo().role_id)}, true, ""},
  };
  for (const auto& c : cases) {
    PushMatching(c.state, c.side);
    // Writes the state into the model directly, then has the window redraw from it before the tap.
    Data().SetMatchState({.matching_state = c.state});
    KuafuPVPCtrl::Instance().View().Flush();
    Step();
    // Sent messages pile up over the cases, so each is judged by the difference its own tap makes.
    const int cancels = Sent().Count<CSCrossMultiuerChallengeCancelMatching>();
    Tap("KuafuPVPView/btn_matching");
    EXPECT_EQ(Sent().Count<CSCrossMultiuerChallengeCancelMatching>() - cancels, c.cancels ? 1 : 0)
        << c.state;
    EXPECT_EQ(IsShown("Alert"), !c.cancels) << c.state;
    if (!c.cancels) EXPECT_TRUE(Shows(PlainTextOf(c.question))) << c.state;
    // Dismisses the question, so that an alert seen in the next case is that case's own.
    if (IsShown("Alert")) Tap("Alert/btn_cancel");
  }
  PushMatching(3, {User(RoleData::Vo().role_id), far});
  EXPECT_TRUE(Shows(Lang("Common", "WaiYu") + "-S7"));
}

}  // namespace
}  // namespace corvanth
