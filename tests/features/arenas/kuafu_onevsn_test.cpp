/*
 * Drives the one-against-N contest's lobby and award window by pushing server messages, setting
 * the activity status and tapping nodes, then reads back texts, buttons, count-downs and sent
 * requests. Pushed messages reach the controller, which holds the model and both windows, so a
 * test checks the screen instead of the handler. Frames have to be stepped between a push and a
 * check of what is drawn. Tests that count requests clear the sent list first, so that earlier
 * traffic is left out. A few tests call the text and reward helpers directly, and the last one
 * plays rounds against the practice server.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/count_down_manager.h"
#include "engine/sound/sound_device.h"
#include "features/arenas/kuafu_onevsn/kuafu_award_view.h"
#include "features/arenas/kuafu_onevsn/kuafu_onevsn_ctrl.h"
#include "features/arenas/kuafu_onevsn/kuafu_onevsn_pages.h"
#include "features/arenas/kuafu_onevsn/kuafu_onevsn_view.h"
#include "framework/audio/audio_manager.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/activity/activity_seams.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "protocol/kuafu_1vn.h"
#include "support/scene_fixture.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

using namespace CROSS_COMMON_OPERA_REQ;

// Serves both as the fixture's starting level and as the bound of the match notice test, which
// tries 299 and then 300.
constexpr int kActivityLevel = 300;
constexpr const char* kFight = KuafuOneVsNMatchPage::kFightCountDown;
constexpr const char* kRound = KuafuOneVsNMatchPage::kRoundCountDown;

// Starts each test inside a scene with a role that meets the level and has combat power. Tests
// about a lacking level or power overwrite that one value before they push anything.
class KuafuOneVsNTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    // Replaces the start of the cross-server hop with a recorder, so tapping the join button
    // leaves the test in its scene. The activity type is kept for comparison and the second
    // argument is dropped.
    hop_ = ActivitySeams::Instance().cross_start.Override(
        [this](int type, int) { hops_.push_back(type); });
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, kActivityLevel);
    // The braces make the argument an int64_t; the test without combat power passes its zero the
    // same way.
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::capability, int64_t{250000});
  }

  static KuafuOneVsNCtrl& Ctrl() { return KuafuOneVsNCtrl::Instance(); }
  static KuafuOneVsNView& Lobby() { return Ctrl().View(); }

  // The third argument lies 600 past the current server time, well beyond the waits these tests
  // make.
  static void SetStatus(ACTIVITY_STATUS status) {
    ActivityData::Instance().SetActivityStatus(
        ACTIVITY_TYPE::KF_ONE_VS_N, status, static_cast<int64_t>(TimeCtrl::GetServerTime()) + 600);
  }

  // Two steps follow the push so that the lobby has redrawn before the caller looks at it. Fields
  // the caller doesn't name keep their defaults, so each push replaces the whole state: leaving
  // out has_sign_up means not signed up.
  void PushInfo(SCCross1vNInfo info) {
    Push(info);
    Step(2);
  }

  void OpenAt(int tab) {
    Ctrl().Open(tab);
    Step(2);
  }

  // The name must belong to a PushButton that exists in the lobby, since the cast's result is
  // dereferenced at once. Open the lobby before calling this.
  static PushButton& ButtonOf(std::string_view name) {
    return *dynamic_cast<PushButton*>(FindNode("KuafuOneVsNView/" + std::string(name)));
  }

  // Keeps the order of sending, so comparing the result checks the sequence of requests as well as
  // their types.
  std::vector<int> RequestTypes() {
    std::vector<int> types;
    for (const CSCrossCommonOperaReq& request : Sent().All<CSCrossCommonOperaReq>()) {
      types.push_back(request.req_type);
    }
    return types;
  }

  Token hop_;
  std::vector<int> hops_;
};

// ---- Texts --------------------------------------------------------------------------------------

TEST_F(KuafuOneVsNTest, ScheduleMinutesTakeTwoDigitsAndTimeLeftWritesWhatIsAboveZero) {
  // Times are written as hour times 100 plus minutes: 905 is 9:05 and 2359 is 23:59. The hour gets
  // no leading zero, while the minutes are padded, as 0 giving 0:00 shows.
  const struct {
    int from, to;
    std::string shown;
  } spans[] = {{2100, 2105, "Monday  21:00 – 21:05"},
               {2130, 2200, "Monday  21:30 – 22:00"},
               {905, 1015, "Monday  9:05 – 10:15"},
               {0, 2359, "Monday  0:00 – 23:59"}};
  for (const auto& c : spans) EXPECT_EQ(ScheduleSpan("Monday", c.from, c.to), c.shown) << c.from;
  // Units come from the language table, so the expectations below hold whatever the wording is.
  const std::string d = LangAt("Common", "TimeList", "d");
  const std::string h = LangAt("Common", "TimeList", "h");
  const std::string m = LangAt("Common", "TimeList", "min");
  const std::string s = LangAt("Common", "TimeList", "s");
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit. Days, hours and minutes are left out at
  // zero, but the seconds are still written: 3600 gives one hour and 0 seconds, with no minutes
  // between.
  const struct {
    int64_t seconds;
    std::string shown;
  } lefts[] = {{65, "1" + m + "5" + s},
               {47, "47" + s},
               {60, "1" + m + "0" + s},
               {3600, "1" + h + "0" + s},
               {90061, "1" + d + "1" + h + "1" + m + "1" + s}};
  for (const auto& c : lefts) EXPECT_EQ(OneVsNTimeLeft(c.seconds), c.shown) << c.seconds;
}

TEST_F(KuafuOneVsNTest, ServerNamesLoseEveryBracketedPartOfBothKinds) {
  // The first name carries an ASCII pair and a full-width pair. In the second, the text between
  // two pairs must survive, so a match may not run from the first opening bracket to the last
  // closing one. An unclosed bracket is left as it stands.
  EXPECT_EQ(StripServerName("Willowmere(new)（双线）"), "Willowmere");
  EXPECT_EQ(StripServerName("A(1) B(2)"), "A B");
  EXPECT_EQ(StripServerName("Open (unclosed"), "Open (unclosed");
}

// ---- The model ----------------------------------------------------------------------------------

TEST_F(KuafuOneVsNTest, TheModelStartsEmptyAndOrdersTheOneAgainstNRowsByTheMostFaced) {
  const KuafuOneVsNData& data = Ctrl().Data();
  EXPECT_FALSE(data.GetCross1vNInfo().has_value());
  EXPECT_EQ(data.GetCross1vNPersonInfo(), 0);
  EXPECT_TRUE(data.GetRankData().empty());
  // Collects the rows in the order the model returns them, which is what the comparison is about.
  std::vector<int> most;
  for (const Cross1vNRewardRow& row : data.Get1VNRewardCfg()) most.push_back(row.max1vN);
  EXPECT_EQ(most, (std::vector<int>{32, 16, 8, 4, 3, 2}));
  // The table lists them from the fewest; the model's own order is not the table's.
  EXPECT_EQ(data.Get1VNRewardCfg().front().reward_1vn_cross_honor, 1000);
  EXPECT_EQ(data.Get1VNRewardCfg().back().reward_1vn_cross_honor, 500);
}

TEST_F(KuafuOneVsNTest, ARankValueReadsItsRoundFromTheHighHalf) {
  // Rounds 3, 5 and 8 give 2, 4 and 32 opponents. Rounds 0 and 1, as well as 9 and -1 outside the
  // range, fall back to 1.
  const struct {
    int64_t round;
    int versus;
  } cases[] = {{0, 1}, {1, 1}, {3, 2}, {5, 4}, {8, 32}, {9, 1}, {-1, 1}};
  for (const auto& c : cases) {
    // Multiplying by 2^32 puts the round in the high half, and the 77 fills the low half, which
    // must not affect the result. Multiplication also serves the negative round.
    EXPECT_EQ(KuafuOneVsNData::RoundVersus(c.round * 4294967296LL + 77), c.versus) << c.round;
  }
}

// ---- Enrol --------------------------------------------------------------------------------------

TEST_F(KuafuOneVsNTest, TheStandByOpensTheLobbyAtTheEnrolTabWithItsSchedule) {
  // Level 1 is far below the activity's level, yet the stand-by still opens the lobby. The match
  // notice, in contrast, does check the level.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 1);
  // No test code opens the lobby here; the change of status alone has to do it.
  SetStatus(ACTIVITY_STATUS::STANDY);
  Step(2);
  ASSERT_TRUE(Lobby().IsOpen());
  EXPECT_EQ(Lobby().GetShowIndex(), KFONEVSN_TAB_TYPE::ENROLL);
  const std::string day = LangAt("KuafuOneVsN", "WeekDesc", 0);
  EXPECT_EQ(TextOf("KuafuOneVsNView/lbl_enroll_time"), day + "  21:15 – 21:30");
  EXPECT_EQ(TextOf("KuafuOneVsNView/lbl_game_time"), day + "  21:30 – 22:00");
  EXPECT_EQ(Sent().Last<CSCrossCommonOperaReq>()->req_type, CROSS_COMMON_OPERA_REQ_1VN_INFO);
}

TEST_F(KuafuOneVsNTest, TheEnrolButtonFollowsTheStandByTheCountAndTheSignUp) {
  // Neither a contest state nor a stand-by has arrived at this point, so the button must start out
  // disabled.
  OpenAt(KFONEVSN_TAB_TYPE::ENROLL);
  EXPECT_FALSE(ButtonOf("btn_enroll").IsEnabled());
  // Before the stand-by nothing can be signed.
  PushInfo({.sign_up_user_count = 12});
  EXPECT_FALSE(ButtonOf("btn_enroll").IsEnabled());
  SetStatus(ACTIVITY_STATUS::STANDY);
  // A full contest keeps the button off for one who has not signed up.
  PushInfo({.sign_up_user_count = 128});
  EXPECT_EQ(TextOf("KuafuOneVsNView/lbl_enroll_count"), "128/128");
  EXPECT_FALSE(ButtonOf("btn_enroll").IsEnabled());
  // Same stand-by, with 12 of 128 places taken: the count was the one thing holding the button
  // off.
  PushInfo({.sign_up_user_count = 12});
  ASSERT_TRUE(ButtonOf("btn_enroll").IsEnabled());
  Sent().Clear();
  Tap("KuafuOneVsNView/btn_enroll");
  // The sign-up must go out before the query, so that the query can bring back a state that
  // includes it.
  EXPECT_EQ(RequestTypes(), (std::vector<int>{CROSS_COMMON_OPERA_REQ_1VN_SIGN_UP,
                                              CROSS_COMMON_OPERA_REQ_1VN_INFO}));
  // No answer has been pushed yet. The tap itself turns the button off, which keeps a second tap
  // from sending another sign-up.
  EXPECT_FALSE(ButtonOf("btn_enroll").IsEnabled());
  PushInfo({.sign_up_user_count = 13, .has_sign_up = 1});
  EXPECT_EQ(ButtonOf("btn_enroll").ShownText(), Lang("KuafuOneVsN", "BaoMinZhuanTai"));
  EXPECT_FALSE(ButtonOf("btn_enroll").IsEnabled());
}

TEST_F(KuafuOneVsNTest, NoCombatPowerSignsNothingUp) {
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::capability, int64_t{0});
  // With the stand-by on and places free, the missing combat power is the remaining reason to
  // refuse.
  SetStatus(ACTIVITY_STATUS::STANDY);
  Step(2);
  PushInfo({.sign_up_user_count = 3});
  Sent().Clear();
  Tap("KuafuOneVsNView/btn_enroll");
  Step();
  // Neither the sign-up nor the query that normally follows it may be sent.
  EXPECT_EQ(Sent().Count<CSCrossCommonOperaReq>(), 0);
  EXPECT_TRUE(Shows(Lang("KuafuOneVsN", "CapabilityLack")));
}

// ---- Match --------------------------------------------------------------------------------------

TEST_F(KuafuOneVsNTest, AMatchNoticeOpensTheMatchTabOnlyForARoleOfTheActivitysLevel) {
  // One level short of the bound, so the notice below must leave the closed lobby closed.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, kActivityLevel - 1);
  PushInfo({.has_sign_up = 1, .cur_round = 1});
  Push(SCCross1vNMathingNotify{.cur_round = 1});
  Step(2);
  EXPECT_FALSE(Lobby().IsOpen());
  EXPECT_FALSE(CountDownManager::HasCountDown(kFight));
  // The request waits for the match tab; showing it starts the fight's count-down.
  OpenAt(KFONEVSN_TAB_TYPE::MATCH);
  EXPECT_TRUE(CountDownManager::HasCountDown(kFight));
  // The notice enables the button after the state without a match has been drawn.
  EXPECT_TRUE(ButtonOf("btn_participate").IsEnabled());
  // Shown elsewhere, the lobby goes to the match tab.
  Lobby().ChangeToIndex(KFONEVSN_TAB_TYPE::RANK);
  Step(2);
  // The role is still at level 299. The level therefore bars the notice from opening a closed
  // lobby, but not from switching the tab of an open one.
  Push(SCCross1vNMathingNotify{.cur_round = 2});
  Step(2);
  EXPECT_EQ(Lobby().GetShowIndex(), KFONEVSN_TAB_TYPE::MATCH);
  Tap("KuafuOneVsNView/btn_close_window");
  Step();
  // Exactly the activity's level is enough; the bound is inclusive.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, kActivityLevel);
  Push(SCCross1vNMathingNotify{.cur_round = 3});
  Step(2);
  EXPECT_TRUE(Lobby().IsOpen());
  EXPECT_EQ(Lobby().GetShowIndex(), KFONEVSN_TAB_TYPE::MATCH);
}

TEST_F(KuafuOneVsNTest, TheFightCountDownRestartsFromTheFullWaitAndHoldsTheRoundCountDownOff) {
  SetStatus(ACTIVITY_STATUS::OPEN);
  // Read once, so both states pushed below carry the same absolute end of the round.
  const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  PushInfo({.has_sign_up = 1, .cur_round = 2, .cur_round_end_time = now + 40});
  OpenAt(KFONEVSN_TAB_TYPE::MATCH);
  EXPECT_TRUE(CountDownManager::HasCountDown(kRound));
  EXPECT_TRUE(IsShown("KuafuOneVsNView/label_time"));
  Push(SCCross1vNMathingNotify{.cur_round = 2});
  Step(2);
  // 50 s of the table's wait, less 3.
  EXPECT_NEAR(CountDownManager::GetRemainTime(kFight), 47, 1);
  EXPECT_TRUE(ButtonOf("btn_participate").IsEnabled());
  EXPECT_EQ(TextOf("KuafuOneVsNView/label_time_daoji"), Lang("KuafuOneVsN", "ZhanDouDesc"));
  Wait(10);
  EXPECT_NEAR(CountDownManager::GetRemainTime(kFight), 37, 1);
  // A new state while the fight counts does not bring the round's count-down back.
  PushInfo(
      {.has_sign_up = 1, .cur_round = 2, .cur_round_has_match = 1, .cur_round_end_time = now + 40});
  // The pushed state still has a round end ahead of it, so a redraw that ignored the running fight
  // would start the round's count-down again.
  EXPECT_FALSE(CountDownManager::HasCountDown(kRound));
  Push(SCCross1vNMathingNotify{.cur_round = 2});
  Step(2);
  // The second notice sets the count back to 47 instead of letting it run on from 37.
  EXPECT_NEAR(CountDownManager::GetRemainTime(kFight), 47, 1);
  Tap("KuafuOneVsNView/btn_participate");
  // Comparing the whole list proves that one tap makes exactly one hop.
  EXPECT_EQ(hops_, std::vector<int>{ACTIVITY_TYPE::KF_ONE_VS_N});
  EXPECT_EQ(TextOf("KuafuOneVsNView/label_time_daoji"), Lang("KuafuOneVsN", "NextLunDesc"));
  // Longer than the 47 seconds left at the last notice, so the fight's time has run out by the
  // check.
  Wait(50);
  EXPECT_FALSE(ButtonOf("btn_participate").IsEnabled());
}

TEST_F(KuafuOneVsNTest, ClosingStopsThePollAndTheRoundButTheFightCountsOn) {
  SetStatus(ACTIVITY_STATUS::OPEN);
  const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  PushInfo({.has_sign_up = 1, .cur_round = 1, .cur_round_end_time = now + 300});
  OpenAt(KFONEVSN_TAB_TYPE::MATCH);
  Sent().Clear();
  // The extra half second puts the check clearly past the second poll and short of the third.
  Wait(KuafuOneVsNMatchPage::kPollSeconds * 2 + 0.5);
  EXPECT_EQ(Sent().Count<CSCrossCommonOperaReq>(), 2);
  Push(SCCross1vNMathingNotify{.cur_round = 1});
  Step(2);
  Tap("KuafuOneVsNView/btn_close_window");
  Step();
  EXPECT_FALSE(CountDownManager::HasCountDown(kRound));
  // The count-down is looked up in the manager by name and does not depend on the window being
  // open.
  EXPECT_TRUE(CountDownManager::HasCountDown(kFight));
  Sent().Clear();
  Wait(KuafuOneVsNMatchPage::kPollSeconds * 2);
  EXPECT_EQ(Sent().Count<CSCrossCommonOperaReq>(), 0);
  // Shown again, the tab asks at once and polls again.
  OpenAt(KFONEVSN_TAB_TYPE::MATCH);
  // This is a different message from the polled request; the list was cleared after closing, so
  // the one found comes from reopening.
  EXPECT_EQ(Sent().Count<CSCross1vNInfo>(), 1);
  Wait(KuafuOneVsNMatchPage::kPollSeconds + 0.5);
  // One and a half seconds' worth of margin is not needed here: a single poll period has passed,
  // so one request comes from the poll and the other from showing the tab.
  EXPECT_GE(Sent().Count<CSCrossCommonOperaReq>(), 2);
}

TEST_F(KuafuOneVsNTest, TheMatchTabShowsTheRecordAndTheBattleReport) {
  // The best streak arrives in this message and the current one in the next. Their values differ,
  // 6 against 3, so mixing them up would show.
  Push(SCCross1vNPersonInfo{.cross_1vn_best_continue_win_times = 6});
  PushInfo({.cur_round = 4,
            .continue_win_times = 3,
            .is_in_win_group = 1,
            .history_count = 2,
            .history_list = {{.user_name = "Wren_s1503", .user_1vn_count = 4},
                             {.user_name = "Thorne_s1502", .user_1vn_count = 2}}});
  OpenAt(KFONEVSN_TAB_TYPE::MATCH);
  EXPECT_EQ(TextOf("KuafuOneVsNView/lbl_group"), Lang("KuafuOneVsN", "WinnerDesc"));
  EXPECT_EQ(TextOf("KuafuOneVsNView/lbl_progress"), Lang("KuafuOneVsN", "ProgressDesc", 4));
  EXPECT_EQ(TextOf("KuafuOneVsNView/lbl_record"), Lang("KuafuOneVsN", "RecordDesc", 3));
  EXPECT_EQ(TextOf("KuafuOneVsNView/lbl_best"), Lang("KuafuOneVsN", "OptimumDesc", 6));
  // A state alone, without a match notice, does not enable joining.
  EXPECT_FALSE(ButtonOf("btn_participate").IsEnabled());
  EXPECT_TRUE(Shows("Wren_s1503"));
  EXPECT_TRUE(Shows("1V4"));
  EXPECT_TRUE(Shows(LangAt("KuafuOneVsN", "PromotionDesc", 2)));
  // Without a sign-up the time stays hidden.
  EXPECT_FALSE(IsShown("KuafuOneVsNView/label_time"));
}

// ---- Rank ---------------------------------------------------------------------------------------

TEST_F(KuafuOneVsNTest, TheRankTabAsksNobodyAndDrawsADeliveredListInOrder) {
  OpenAt(KFONEVSN_TAB_TYPE::RANK);
  // A copy of what has been sent so far; the size check after the two tab changes is measured
  // against it.
  const std::vector<MessageType> before = Sent().Types();
  Lobby().ChangeToIndex(KFONEVSN_TAB_TYPE::ENROLL);
  Step(2);
  Lobby().ChangeToIndex(KFONEVSN_TAB_TYPE::RANK);
  Step(2);
  // Only the enrol tab's own query went out.
  EXPECT_EQ(Sent().Types().size(), before.size() + 1);
  // The name carries both kinds of brackets, so the rank row must look the server up by id 7 and
  // then strip the name.
  GLOBAL_CONFIG().server_info.server_list.push_back({.id = 7, .name = "Willowmere(new)（双线）"});
  const int plat = RoleData::Vo().plat_type;
  // Delivered out of order on purpose: the high halves hold rounds 3, 8 and 0. Sorted by
  // rank_value from the highest, they become First, Second and Third, with 32, 2 and 1 opponents.
  Ctrl().SetRankCallBack(0, {{.rank_value = (int64_t{3} << 32) + 9,
                              .plat_type = plat,
                              .server_id = 7,
                              .user_name = "Second",
                              .flexible_ll = 120000},
                             {.rank_value = (int64_t{8} << 32),
                              .plat_type = plat + 1,
                              .server_id = 12,
                              .user_name = "First",
                              .flexible_ll = 990000},
                             {.rank_value = 5,
                              .plat_type = plat,
                              .server_id = 99,
                              .user_name = "Third",
                              .flexible_ll = 1}});
  Step(2);
  EXPECT_EQ(TextOf("KuafuOneVsNView/img9_line_bg1/lbl_name"), "First");
  // This row's plat_type differs from the role's, so it shows the general word with the server id
  // instead of a listed name.
  EXPECT_EQ(TextOf("KuafuOneVsNView/img9_line_bg1/lbl_server"), Lang("Common", "WaiYu") + "_s12");
  EXPECT_EQ(TextOf("KuafuOneVsNView/img9_line_bg1/lbl_record"), "1 V 32");
  EXPECT_EQ(TextOf("KuafuOneVsNView/img9_line_bg2/lbl_server"), "Willowmere");
  EXPECT_EQ(TextOf("KuafuOneVsNView/img9_line_bg2/lbl_record"), "1 V 2");
  EXPECT_EQ(TextOf("KuafuOneVsNView/img9_line_bg3/lbl_record"), "1 V 1");
  EXPECT_TRUE(IsShown("KuafuOneVsNView/img9_line_bg3/img_medal"));
  // Three entries were delivered, so the fourth row must stay hidden.
  EXPECT_FALSE(IsShown("KuafuOneVsNView/img9_line_bg4"));
  // A server that is not listed shows the row's own text, not the last holder's.
  Ctrl().SetRankCallBack(0, {{.rank_value = 1, .plat_type = plat, .server_id = 99}});
  Step(2);
  EXPECT_EQ(TextOf("KuafuOneVsNView/img9_line_bg1/lbl_server"), "--");
  // The list shrank from three entries to one, so rows filled before have to be hidden again.
  EXPECT_FALSE(IsShown("KuafuOneVsNView/img9_line_bg2"));
}

// ---- Rewards ------------------------------------------------------------------------------------

TEST_F(KuafuOneVsNTest, RankBracketsEndWhereTheNextBeginsAndTheLastIsForTakingPart) {
  std::vector<std::string> labels;
  // An entry's last rank is the next one's first rank less 1: 3 followed by 5 gives 3-4, and 2
  // followed by 3 gives a plain 2. The final entry has no successor and is labelled as the award
  // for taking part. Rank 1 does not appear among them.
  for (const OneVsNAwardEntry& entry : RankBracketEntries(Ctrl().Data().GetRankRewardCfg())) {
    labels.push_back(AwardEntryLabel(entry));
  }
  const auto rank = [](std::string ranks) { return Lang("KuafuOneVsN", "Rank", ranks); };
  EXPECT_EQ(labels,
            (std::vector<std::string>{rank("2"), rank("3-4"), rank("5-8"), rank("9-16"),
                                      rank("17-32"), Lang("KuafuOneVsN", "ParticipationAward")}));
  // A table with nothing but rank 1 leaves no brackets to list.
  EXPECT_TRUE(RankBracketEntries({{.rank = 1}}).empty());
  EXPECT_EQ(AwardEntryLabel({.kind = OneVsNAwardEntry::Kind::kOneVersusN, .max1vN = 16}),
            "1 VS 16");
}

TEST_F(KuafuOneVsNTest, TheAwardWindowOpensGiftsIntoTheirItemsAndCrownsTheChampion) {
  OpenAt(KFONEVSN_TAB_TYPE::ENROLL);
  // The lobby's own opening sound is past; the award window plays its own, once.
  AudioManager::Instance().ClearAllEffect();
  std::vector<std::string> heard;
  // Connected before the tap so that the opening sound is caught. The vector is declared first and
  // so outlives the connection that writes to it.
  const Token listening = SoundDevice::Instance().on_effect.Connect(
      [&heard](const std::string& path) { heard.push_back(path); });
  Tap("KuafuOneVsNView/layout_award_panel");
  Step(2);
  ASSERT_TRUE(Ctrl().AwardView().IsOpen());
  EXPECT_EQ(std::ranges::count(heard, "res/audio/other/open_close_ui.mp3"), 1);
  EXPECT_EQ(Ctrl().AwardView().GetShowIndex(), KFONEVSN_AWARD_TAB_TYPE::RANK);
  EXPECT_EQ(TextOf("KuafuAwardView/label_rank_order"), Lang("KuafuOneVsN", "FirstReward"));
  // The champion's chest holds the title item first.
  const std::vector<ItemDataWrapper> shown = ShownRewards({{.item_id = 48001, .num = 1}});
  // Must stop the test here, because front() on an empty vector is undefined.
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front().item_id, 48010);
  // The count of 3 has to carry through to the shown reward.
  EXPECT_EQ(ShownRewards({{.item_id = 26320, .num = 3}}).front().num, 3);
  // Remembers the node itself, so the check after the tab change compares identity and not just
  // text.
  const Node* shared = FindNode("KuafuAwardView/label_rank_order");
  Ctrl().AwardView().ChangeToIndex(KFONEVSN_AWARD_TAB_TYPE::NV1);
  Step(2);
  // The two tabs draw on the same widgets.
  EXPECT_EQ(FindNode("KuafuAwardView/label_rank_order"), shared);
  EXPECT_EQ(TextOf("KuafuAwardView/label_rank_order"), Lang("KuafuOneVsN", "OneVs32Reward"));
  EXPECT_TRUE(Shows("1 VS 16"));
  EXPECT_TRUE(Shows("1 VS 2"));
}

class KuafuOneVsNPracticeTest : public PracticeTest {};

// Against the practice server: the player wins the first rounds, loses the third and reads the
// losers' group with a streak begun anew.
TEST_F(KuafuOneVsNPracticeTest, ALostRoundTurnsTheLobbyToTheLosersGroup) {
  // The count going from 97 to 98 shows that the server took the sign-up, and only then does the
  // script move the activity on to its matches.
  Play(
      "enter veteran\n/gm activitynextstate:3084\nuntil KuafuOneVsNView/lbl_enroll_count 97/128\n"
      "tap KuafuOneVsNView/btn_enroll\nuntil KuafuOneVsNView/lbl_enroll_count 98/128\n"
      "/gm activitynextstate:3084\nuntil KuafuOneVsNView/label_time_daoji");
  EXPECT_EQ(TextOf("KuafuOneVsNView/lbl_group"), Lang("KuafuOneVsN", "WinnerDesc"));
  // Waiting for a record of 1 makes sure the win has been drawn before the next round is asked
  // for.
  Play("/gm gauntlet:round\nuntil KuafuOneVsNView/lbl_record " +
       Lang("KuafuOneVsN", "RecordDesc", 1));
  Play("/gm gauntlet:round\nuntil KuafuOneVsNView/lbl_group " + Lang("KuafuOneVsN", "LoserDesc"));
  // The streak of 1 from the won round must be back at 0 once the group has changed.
  EXPECT_EQ(TextOf("KuafuOneVsNView/lbl_record"), Lang("KuafuOneVsN", "RecordDesc", 0));
  SaveShot("kuafu_onevsn_losers_group");
}

}  // namespace
}  // namespace corvanth
