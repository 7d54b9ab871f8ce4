/*
 * Feeds status messages into the client as the server would send them and checks what each one
 * leaves behind: a record in the activity registry, a call to its listeners, a pop-up card, a line
 * in the system channel, or a trip home from a cross server. The fixture replaces the hall card
 * and the return with recorders, so a test reads cards_ and returns_ instead of looking at
 * windows. Registry, role level and global config are reached through shared accessors, so the
 * order of pushes within a test matters: a status is judged against the one stored before it. The
 * later tests follow the same events outward, to entry points, the invasion count-down, room
 * requests and the scene logic's questions. The last part checks the scene rewards and the daily
 * ring chains, which need no activity status.
 */
#include "features/events/activity/activity_ctrl.h"
#include "features/events/activity/activity_api.h"
#include "features/guidance/story/story.h"
#include "features/social/chat/chat_data.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "protocol/daily_activity.h"
#include "support/client_fixture.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/windows/view_manager.h"
#include "world/logic/logic_seams.h"

namespace corvanth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using namespace ACTIVITY_TYPE;

// Rows of the shipped daily list: the quiz from level 40, the hot spring from 80.
constexpr int kQuiz = QUESTION;
// A type that no row of the daily list names, for the paths where the registry knows a status but
// there is no name, level or window to go with it.
constexpr int kNoRow = 987654;

// The overrides capture this and write into the fixture's own members, so they are gathered in
// scope_, a member too, and not in a local of SetUp.
class ActivityCtrlTest : public ClientTest {
 protected:
  // The base set-up runs first, then the role is raised to level 400, above the rows' levels of 40
  // and 80. Tests of the level rule lower it themselves.
  void SetUp() override {
    ClientTest::SetUp();
    RoleData::Instance().role_vo.level = 400;
    ActivitySeams& seams = ActivitySeams::Instance();
    scope_ += seams.open_hall_card.Override([this](int type) { cards_.push_back(type); });
    // KF_BOSS alone is answered as a cross-server kind; other types, KF_SHUIJING among them, get
    // false.
    scope_ += seams.is_cross_server_kind.Override([](int type) { return type == KF_BOSS; });
    // Counts the returns instead of making them. The counter runs on through a test, so cases
    // compare it with its value before the push.
    scope_ += LogicSeams::Instance().connect_back.Override([this] { ++returns_; });
  }

  // Takes the whole road from message to handler, with the status as the plain number the message
  // carries. Writing to the registry directly, as the invasion test does, skips the handler.
  void PushStatus(int type, ACTIVITY_STATUS status, int64_t next_time = 0) {
    Push(SCActivityStatus{.activity_type = type,
                          .status = static_cast<int>(status),
                          .next_status_switch_time = next_time});
  }

  // Copies the texts in the channel's own order. Lines pile up during a test, so a later call
  // returns the earlier ones as well.
  static std::vector<std::string> SystemLines() {
    std::vector<std::string> lines;
    for (const ChatLine& line : ChatData::Instance().GetChannel(CHANNEL_TYPE::SYSTEM)->msg_list) {
      lines.push_back(line->content);
    }
    return lines;
  }

  static ActivityData& Registry() { return ActivityData::Instance(); }

  Scope scope_;
  std::vector<int> cards_;
  int returns_ = 0;
};

// Registry, listeners and cards follow different rules for a repeat: the second OPEN changes no
// record and calls no listener, yet the card is asked for again.
TEST_F(ActivityCtrlTest, AFirstCloseIsNotStoredAndARepeatKeepsTheRecordButPopsUpAgain) {
  std::vector<int> heard;
  // The token is named so that it lives until the end of the test and the listener goes on hearing
  // changes.
  const Token listening = Registry().NotifyActChangeCallback(
      [&](const ActivityChange& change) { heard.push_back(static_cast<int>(change.status)); });

  PushStatus(kQuiz, ACTIVITY_STATUS::CLOSE);
  EXPECT_FALSE(Registry().GetActivityStatuByType(kQuiz));

  PushStatus(kQuiz, ACTIVITY_STATUS::OPEN, 1000);
  PushStatus(kQuiz, ACTIVITY_STATUS::OPEN, 2000);
  // The repeat carried 2000, but the stored time is still the 1000 of the first OPEN. A new time
  // under an unchanged status does not get in this way.
  EXPECT_EQ(Registry().GetActivityStatuByType(kQuiz)->next_time, 1000);
  EXPECT_THAT(heard, ElementsAre(static_cast<int>(ACTIVITY_STATUS::OPEN)));
  EXPECT_THAT(cards_, ElementsAre(kQuiz, kQuiz));

  // A status that no row names is kept and told, but announced to nobody.
  PushStatus(kNoRow, ACTIVITY_STATUS::OPEN);
  EXPECT_TRUE(Registry().GetActivityIsOpen(kNoRow));
  // Two calls in all: the quiz's first OPEN and this one. The quiz's repeat added none.
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_THAT(cards_, ElementsAre(kQuiz, kQuiz));
}

TEST_F(ActivityCtrlTest, StagesAreToldByNoticeAndInTheSystemChannel) {
  PushStatus(kQuiz, ACTIVITY_STATUS::STANDY);
  PushStatus(kQuiz, ACTIVITY_STATUS::OPEN);
  PushStatus(kQuiz, ACTIVITY_STATUS::CLOSE);
  // The stored chat text keeps its {showpos;2} prefix, while the notice below is looked up by its
  // words alone.
  EXPECT_THAT(SystemLines(), ElementsAre("{showpos;2}Sages' Quiz is about to begin.",
                                         "{showpos;2}Sages' Quiz has begun!",
                                         "{showpos;2}Sages' Quiz has ended."));
  EXPECT_TRUE(Shows("Sages' Quiz is about to begin."));

  // Below the row's level, nothing is told, but the status is kept.
  RoleData::Instance().role_vo.level = 10;
  // The quiz was closed just before, so this OPEN is a real change and not a repeat. The silence
  // can come only from the level.
  PushStatus(kQuiz, ACTIVITY_STATUS::OPEN);
  EXPECT_EQ(SystemLines().size(), 3u);
  EXPECT_TRUE(Registry().GetActivityIsOpen(kQuiz));
  // The one card belongs to the OPEN at level 400. Standing by, closing and the OPEN at level 10
  // asked for none.
  EXPECT_THAT(cards_, ElementsAre(kQuiz));
}

// The closed test's row is announced by the game's own name for it, not by the row's.
TEST_F(ActivityCtrlTest, TheClosedTestIsAnnouncedByItsCommonName) {
  constexpr int kCloseBeta = 1026;
  PushStatus(kCloseBeta, ACTIVITY_STATUS::STANDY);
  // The expected text is joined from the language tables, the common name first and the shared
  // ending after it, so rewording either does not break the test.
  EXPECT_TRUE(Shows(Lang("Common", "CloseBeta") + Lang("Activity", "ActivityPrepare")));
}

// The return is part of the close's notice, so whatever silences the notice keeps the player
// abroad.
TEST_F(ActivityCtrlTest, TheAnnouncedCloseOfTheCrossActivityBringsThePlayerHome) {
  // Captured by reference, so each case changes the seam's answer by assigning here, without a new
  // override.
  int last_cross_type = 0;
  scope_ += ActivitySeams::Instance().last_cross_type.Override([&] { return last_cross_type; });
  const struct {
    const char* why;
    int type;
    int role_level;
    // Pushes an OPEN first, so that the CLOSE meets a stored record. Without it the CLOSE is a
    // first one, which is not stored and not announced.
    bool seen_open_before;
    int returns;
  } cases[] = {
      {"an announced activity", KF_SHUIJING, 400, true, 1},
      {"a role below the row's level", KF_SHUIJING, 10, true, 0},
      {"an activity without a row", kNoRow, 400, true, 0},
      {"the weekend boss, which is never announced", RAND_WEEKEND_BOSS, 400, true, 0},
      {"a first close", KF_HONORHALLS, 400, false, 0},
  };
  // The cases share one registry and run in order. KF_SHUIJING is closed by the first case and
  // opened again by the second; KF_HONORHALLS must not be opened before its own case, or its close
  // would no longer be a first one.
  for (const auto& c : cases) {
    last_cross_type = c.type;
    RoleData::Instance().role_vo.level = c.role_level;
    if (c.seen_open_before) PushStatus(c.type, ACTIVITY_STATUS::OPEN);
    const int before = returns_;
    PushStatus(c.type, ACTIVITY_STATUS::CLOSE);
    EXPECT_EQ(returns_, before + c.returns) << c.why;
  }
  // Another activity's close, or the abroad activity's opening, leaves the player where it is.
  RoleData::Instance().role_vo.level = 400;
  // last_cross_type still holds KF_HONORHALLS from the last case. The quiz's close is therefore
  // another activity's, and KF_HONORHALLS itself only opens.
  const int before = returns_;
  PushStatus(kQuiz, ACTIVITY_STATUS::OPEN);
  PushStatus(kQuiz, ACTIVITY_STATUS::CLOSE);
  PushStatus(KF_HONORHALLS, ACTIVITY_STATUS::OPEN);
  EXPECT_EQ(returns_, before);
}

TEST_F(ActivityCtrlTest, AfterTheReturnFromACrossServerNothingPopsUpUntilStatusesGoQuiet) {
  // Set by hand to put the client in the state just after a return. Each status that arrives
  // starts the two quiet seconds anew.
  ActivitySeams::Instance().back_from_cross_forbids_pop = true;
  PushStatus(kQuiz, ACTIVITY_STATUS::OPEN);
  Wait(1.5);
  PushStatus(kQuiz, ACTIVITY_STATUS::OPEN);
  Wait(1.5);  // Two seconds from the first, but not from the last.
  // Pushes fall at 0, 1.5 and 3 seconds. At the third, 3 seconds have passed since the first but
  // 1.5 since the second, so the ban still holds.
  PushStatus(kQuiz, ACTIVITY_STATUS::OPEN);
  EXPECT_TRUE(cards_.empty());
  EXPECT_TRUE(ActivitySeams::Instance().back_from_cross_forbids_pop);

  // With 2.5 seconds and no status in between, the ban lifts by itself. The next push repeats an
  // OPEN already stored and still brings its card, since repeats pop up again.
  Wait(2.5);
  EXPECT_FALSE(ActivitySeams::Instance().back_from_cross_forbids_pop);
  PushStatus(kQuiz, ACTIVITY_STATUS::OPEN);
  EXPECT_THAT(cards_, ElementsAre(kQuiz));
}

// The statuses that a cross server tells on arrival pop nothing up, and so bring up no refusal; a
// tap on an entry there is still refused in words.
TEST_F(ActivityCtrlTest, OnACrossServerStatusesPopNothingUpAndSayNothing) {
  GLOBAL_CONFIG().is_on_cross_server = true;
  PushStatus(kQuiz, ACTIVITY_STATUS::OPEN);
  PushStatus(kQuiz, ACTIVITY_STATUS::OPEN);
  Step(2);
  EXPECT_TRUE(cards_.empty());
  EXPECT_FALSE(Shows(Lang("Common", "OnCrossServerTip")));
  // The same activity on the same server, but asked for by the player: this road does answer with
  // the refusal.
  activities::OpenPopView(kQuiz);
  Step(2);
  EXPECT_TRUE(Shows(Lang("Common", "OnCrossServerTip")));
  // The flag is global, so the test puts it back itself. A failed EXPECT does not leave the body,
  // so this line is still reached.
  GLOBAL_CONFIG().is_on_cross_server = false;
}

TEST_F(ActivityCtrlTest, TheOpenServerEventStaysOpenWhileItsBookHoldsRewards) {
  scope_ += ActivitySeams::Instance().open_server_book_has_rewards.Provide([] { return true; });
  std::vector<int> heard;
  // Filters by type, so that changes of other activities cannot slip into the expected sequence.
  const Token listening = Registry().NotifyActChangeCallback([&](const ActivityChange& change) {
    if (change.activity_type == OPEN_SERVER) heard.push_back(static_cast<int>(change.status));
  });
  PushStatus(OPEN_SERVER, ACTIVITY_STATUS::CLOSE);
  EXPECT_FALSE(Registry().GetActivityStatuByType(OPEN_SERVER));

  PushStatus(OPEN_SERVER, ACTIVITY_STATUS::OPEN);
  EXPECT_TRUE(ActivityCtrl::Instance().IsOpenServerOpen());
  // With rewards left in the book, this CLOSE leaves the registry's record open, while
  // IsOpenServerOpen turns false. Code that asks one of the two must not expect the other's
  // answer.
  PushStatus(OPEN_SERVER, ACTIVITY_STATUS::CLOSE);
  EXPECT_THAT(heard, ElementsAre(2, 0, 2));
  EXPECT_TRUE(Registry().GetActivityIsOpen(OPEN_SERVER));
  EXPECT_FALSE(ActivityCtrl::Instance().IsOpenServerOpen());
  // The operator's windows pop nothing up and say nothing in chat.
  EXPECT_TRUE(cards_.empty());
  EXPECT_TRUE(SystemLines().empty());
}

TEST_F(ActivityCtrlTest, AnEntryPointOpensByTheActivitysOwnWindowOrItsRow) {
  std::vector<int> halls;
  scope_ += ActivitySeams::Instance().open_hall.Override([&](int type) { halls.push_back(type); });
  const struct {
    int type;
    bool is_pop;
    const char* window;  // Null for none.
  } cases[] = {
      {KF_ONEVONE, true, "KuafuOnevoneView"},
      {KF_PVP, false, "KuafuPVPView"},
      // The crystals' row names their entrance.
      {KF_SHUIJING, true, "KuafuShuiJingEntrance"},
      {kNoRow, true, nullptr},
  };
  for (const auto& c : cases) {
    // is_pop tells a window that opens by itself from one the player asked for. The windows in
    // this table come up with either value; the hall activity further down tells them apart.
    activities::OpenPopView(c.type, c.is_pop);
    Wait(1);
    if (c.window) {
      EXPECT_TRUE(IsShown(c.window)) << c.type;
      // Clears the screen between cases, so a window left from an earlier one cannot satisfy the
      // next check.
      ViewManager::Instance().CloseAllView();
    }
  }
  // A hall activity: its card when it pops up, but not during a cut-scene; the hall otherwise.
  StoryShowRow line{
      .show_id = 1, .next_time = "-1", .actor = "1##MainRole", .action = "Dialog##Hold."};
  StoryRow story{.id = 51};
  story.show_list[1] = line;
  Story::Instance().StartStory(story, false);
  Step(2);
  // The cut-scene has to be running before the pop-up is tried, or an empty cards_ would say
  // nothing about cut-scenes.
  ASSERT_TRUE(Story::Instance().GetIsStoring());
  activities::OpenPopView(kQuiz, true);
  EXPECT_TRUE(cards_.empty());
  Story::Instance().EndStory();
  // The pop-up refused during the cut-scene is not made up for when it ends: two pop-up calls give
  // one card. The call without is_pop goes to the hall instead.
  activities::OpenPopView(kQuiz, true);
  activities::OpenPopView(kQuiz);
  EXPECT_THAT(cards_, ElementsAre(kQuiz));
  EXPECT_THAT(halls, ElementsAre(kQuiz));

  GLOBAL_CONFIG().is_on_cross_server = true;
  activities::OpenPopView(kQuiz);
  activities::OpenPopView(KF_PVP);
  GLOBAL_CONFIG().is_on_cross_server = false;
  Step();
  EXPECT_TRUE(Shows(Lang("Common", "OnCrossServerTip")));
  // The one entry dates from before the flag was set. On a cross server both roads are refused,
  // the hall's and that of an activity with its own window.
  EXPECT_EQ(halls.size(), 1u);
  EXPECT_FALSE(IsShown("KuafuPVPView"));
}

// Monsters invade the open world; its count-down shows the last twenty seconds, unless the
// activity itself switches within a minute of the invasion.
TEST_F(ActivityCtrlTest, TheInvasionCountDownShowsItsLastTwentySeconds) {
  // Server time cut to whole seconds, since the messages carry whole seconds.
  const auto now = [] { return static_cast<int64_t>(TimeCtrl::GetServerTime()); };
  const std::string caption = LangAt("Notice", "CountDownKinds", SCENE_NOR_CD_TYPE::MONSTER_INVADE);
  ActivityCtrl& ctrl = ActivityCtrl::Instance();
  const int64_t invasion = now() + 45;
  Push(SCMonsterInvadeTimeNotice{.next_monster_invade_time = invasion});
  EXPECT_EQ(Registry().GetNextMonsterInvadeTime(), invasion);
  ctrl.UpdataMonsterInvadeCountDown();  // No status yet.
  // The switch is set 600 seconds after the invasion, well outside the minute that would hide the
  // count-down, so the status alone decides here.
  PushStatus(MONSTER_INVADE, ACTIVITY_STATUS::STANDY, invasion + 600);
  ctrl.UpdataMonsterInvadeCountDown();
  Wait(2);
  EXPECT_FALSE(Shows(caption)) << "only an open invasion counts down";

  PushStatus(MONSTER_INVADE, ACTIVITY_STATUS::OPEN, invasion + 600);
  ctrl.UpdataMonsterInvadeCountDown();
  // The invasion was 45 seconds away. After the first 2 seconds 43 are left, after these 20 there
  // are 23, still above twenty; the next 5 leave 18 and the caption appears without another call.
  Wait(20);
  EXPECT_FALSE(Shows(caption));
  Wait(5);
  EXPECT_TRUE(Shows(caption)) << "checked again each second until twenty are left";
  ctrl.CloseMonsterInvadeCountDown();
  Step();
  EXPECT_FALSE(Shows(caption));

  // An invasion 15 s away; the activity switches that long after it.
  for (const auto& [switch_after, shown] : {std::pair{50, false}, {60, true}}) {
    const int64_t next = now() + 15;
    Push(SCMonsterInvadeTimeNotice{.next_monster_invade_time = next});
    // Written straight into the registry, because the activity is already open and a pushed repeat
    // would keep the old switch time.
    Registry().SetActivityStatus(MONSTER_INVADE, ACTIVITY_STATUS::OPEN, next + switch_after);
    ctrl.UpdataMonsterInvadeCountDown();
    Step();
    EXPECT_EQ(Shows(caption), shown) << switch_after;
  }
}

TEST_F(ActivityCtrlTest, RoomActivitiesAskForRoomsAndEnterTheRegistrysChoice) {
  // Standing by is enough to make the client ask for this activity's rooms; no window has to be
  // open.
  PushStatus(ZHUXIE, ACTIVITY_STATUS::STANDY);
  EXPECT_EQ(Sent().Last<CSActivityRoomStatusReq>()->activity_type, ZHUXIE);
  Push(SCActivityRoomStatusAck{
      .activity_type = ZHUXIE, .room_user_max = 30, .room_status_list = {{1, 1, 20}, {2, 1, 4}}});
  activities::SendActivityEnterReq(ZHUXIE, 5);
  // The caller passed 5 and room 2 goes out, so the caller's index does not decide. Of the two
  // rooms listed, the second has the smaller last figure, 4 against 20.
  EXPECT_EQ(Sent().Last<CSActivityEnterReq>()->room_index, 2);
}

// The scene logic asks through a seam and gets the registry's stored time, or an empty answer
// while there is no record.
TEST_F(ActivityCtrlTest, TheActivitysNextStageIsTheSceneLogicsAnswer) {
  EXPECT_FALSE(LogicSeams::Instance().activity_next_time(kQuiz));
  PushStatus(kQuiz, ACTIVITY_STATUS::OPEN, 1'800'000'600);
  EXPECT_EQ(LogicSeams::Instance().activity_next_time(kQuiz), 1'800'000'600);
}

TEST_F(ActivityCtrlTest, AnUnknownStatusIsDropped) {
  // Set up before the push, since it has to be in place when the warning is written.
  const ExpectedLog warned("has no status 7");
  Push(SCActivityStatus{.activity_type = kQuiz, .status = 7});
  EXPECT_FALSE(Registry().GetActivityStatuByType(kQuiz));
}

}  // namespace
}  // namespace corvanth

namespace corvanth {
namespace {

// One field above zero is enough, whichever it is; a reward of three zeros is not offered.
TEST(SceneActivityRewardTest, ARewardWithAnyScoreExperienceOrCoinIsOffered) {
  const struct {
    SceneActivityReward reward;
    bool offered;
  } cases[] = {
      {{0, 0, 0}, false},     {{120, 0, 0}, true},    {{0, 5000, 0}, true},     {{0, 0, 300}, true},
      {{120, 5000, 0}, true}, {{0, 5000, 300}, true}, {{120, 5000, 300}, true},
  };
  for (const auto& [reward, offered] : cases) {
    // The three amounts are printed on failure, since they are what names the row.
    EXPECT_EQ(DailyActivityProtocols::IsSceneRewardOffered(reward), offered)
        << reward.score << " " << reward.exp << " " << reward.bind_coin;
  }
}

TEST_F(ClientTest, TheDailyChainsKeepTheirRecordsAndCountTheRingsLeft) {
  DailyActivityProtocols& daily = *activities::Daily();
  int heard = 0;
  const Token listening = daily.paohuan.Connect([&] { ++heard; });
  // Before any record the answer is the full ten groups. The red dot built on it shows 0 at that
  // stage, as the description tests check.
  EXPECT_EQ(daily.GetPaohuanRemind(), 10);
  Push(SCPaohuanTaskInfo{.commit_times = 41, .has_fetch_complete_all_reward = 3});
  EXPECT_EQ(heard, 1);
  // Rings count in groups of ten: 41 rings finish 4 of the 10 groups and leave 6. Of the 4 rewards
  // earned 3 are fetched, which leaves 1.
  EXPECT_EQ(daily.GetPaohuanRemind(), 6);
  EXPECT_EQ(daily.GetHuanRewardRemind(), 1);
  Push(SCPaohuanTaskInfo{.commit_times = 120, .has_fetch_complete_all_reward = 12});
  // 120 rings are more than the ten groups hold, and the count stops at 0 instead of falling to
  // -2.
  EXPECT_EQ(daily.GetPaohuanRemind(), 0);
  EXPECT_EQ(daily.GetHuanRewardRemind(), 0);

  Push(SCTuMoTaskInfo{.commit_times = 7, .task_id = 30012});
  EXPECT_EQ(daily.GetTaskTuMoData().task_id, 30012);
  DailyActivityProtocols::SendPaoHuanRollReq(3);
  EXPECT_EQ(Sent().Last<CSPaoHuanRollReq>()->client_click_index, 3);
}

}  // namespace
}  // namespace corvanth
