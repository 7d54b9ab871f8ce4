/*
 * Plays the server's part in the cross-server quiz and checks how the client answers. Each test
 * starts with the hero standing in the quiz scene, pushes protocol messages, steps or waits so
 * that the windows catch up, and then reads the model, the shown texts and images or the requests
 * sent back. Model, windows and skill panel are all reached through one controller singleton.
 * Deadlines travel as absolute server times, so the order of pushing, stepping and waiting decides
 * what a count-down shows.
 */
#include <optional>
#include <string>
#include <vector>

#include "base/event_bus.h"
#include "base/maths.h"
#include "engine/nodes/progress_sprite.h"
#include "features/events/answer/answer_ctrl.h"
#include "features/events/answer/answer_fb_scene_logic.h"
#include "features/events/answer/answer_left_panel_view.h"
#include "features/events/answer/answer_skill_view.h"
#include "features/events/answer/answer_view.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/items/item_catalogue.h"
#include "player/role/role_data.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/answer.h"
#include "support/scene_fixture.h"
#include "world/actors/actor_events.h"

namespace corvanth {
namespace {

using ::testing::HasSubstr;

// Entering this scene must install AnswerFbSceneLogic, or Logic() returns null and the following
// test stops at its assertion.
constexpr int kQuizScene = 7400;
// Other players are placed relative to this tile, so the distances in the kick tests hold only
// while the hero stands here.
constexpr TilePos kEntry{48, 24};

class AnswerTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene(kQuizScene, kEntry);
  }

  static AnswerCtrl& Ctrl() { return AnswerCtrl::Instance(); }
  static AnswerData& Data() { return Ctrl().Data(); }
  static AnswerView& Question() { return Ctrl().View(); }
  static AnswerSkillView& Skills() { return Ctrl().SkillView(); }
  static AnswerFbSceneLogic* Logic() {
    return dynamic_cast<AnswerFbSceneLogic*>(&GetScene().GetSceneLogic());
  }

  // The protocol carries whole seconds, so the deadline is rounded to the nearest one. At server
  // time 1000.2, In(75) gives 1075, which is 74.8 s ahead; at 1000.7 it gives 1076, 75.3 s ahead.
  // Negative seconds give a time already past.
  static int64_t In(double seconds) {
    return FloorToInt64(TimeCtrl::GetServerTime() + seconds + 0.5);
  }

  // Question number, total and text are fixed here; a test that cares about them pushes its own
  // KFSCQuestionState.
  void PushState(int state, double seconds_ahead,
                 int reason = NOTIFY_QUESTION_STATE_REASON_NORMAL) {
    Push(KFSCQuestionState{.state = state,
                           .notify_reason = reason,
                           .next_state_time = In(seconds_ahead),
                           .question_index = 3,
                           .question_max = 20,
                           .question_str = "Ice floats on water."});
    Step(2);
  }

  void PushRanking(std::vector<QuestionRankUser> rows) {
    Push(KFSCQuestionRankInfo{.rankuser_list = std::move(rows)});
    Step(2);
  }

  // Call this before ShowLeftPanelAgain(), so that the panel starts its count-down from this
  // closing time.
  void QuizClosesIn(double seconds) {
    Push(SCActivityStatus{.activity_type = ACTIVITY_TYPE::KF_ANSWER,
                          .status = static_cast<int>(ACTIVITY_STATUS::OPEN),
                          .next_status_switch_time = In(seconds)});
    Step();
  }

  // Entering the quiz ground showed the panel already; showing it again starts its count-down.
  void ShowLeftPanelAgain() {
    Ctrl().Close();
    Step();
    Ctrl().RankOpen();
    Step(3);
  }

  // Counts every kick in the sent log, which no test here clears, so the expected numbers add up
  // through a test.
  int KicksSent() { return static_cast<int>(Sent().All<KFCSQuestionKickReq>().size()); }
};

// ---- The model -------------------------------------------------------------------------------

TEST_F(AnswerTest, RankRewardsAndEndExperienceComeFromTheBandsAndLevelRows) {
  // The ranks sit on the edges of the bands: 2 and 10 share one reward, 11 keeps only the common
  // item, and 0 and 20001 fall outside them all and get an empty list rather than the nearest
  // band.
  const struct {
    int rank;
    std::vector<int> items;
  } bands[] = {
      {1, {46001, 26347}}, {2, {46002, 26347}}, {10, {46002, 26347}}, {11, {26347}}, {0, {}},
      {20001, {}}};
  for (const auto& band : bands) {
    std::vector<int> items;
    for (const ItemDataWrapper& item : Data().GetRankRewardCfg(band.rank))
      items.push_back(item.item_id);
    EXPECT_EQ(items, band.items) << "rank " << band.rank;
  }
  // The cross-server quiz crowns its first with a prize of its own, which the catalogue knows.
  const std::vector<QuestionRankRewardRow>& cross = Data().GetAnswerAwardCfg();
  // Both assertions stop the test before front() is called on an empty vector, which would be
  // undefined.
  ASSERT_FALSE(cross.empty());
  ASSERT_FALSE(cross.front().reward_item.empty());
  const ItemDataWrapper& crown = cross.front().reward_item.front();
  EXPECT_EQ(crown.item_id, 22742);
  EXPECT_EQ(crown.num, 1);
  EXPECT_EQ(crown.is_bind, 1);
  EXPECT_NE(ItemCatalogue::GetItemConfig(crown.item_id), nullptr);
  EXPECT_EQ(Data().GetAnswerRankExp(100), 250'000);
  EXPECT_EQ(Data().GetAnswerRankExp(101), 0) << "only a row of that very level counts";
}

TEST_F(AnswerTest, TheTopScorerIsTheFirstOfTheBestAndTheTopAnswerIsAbsentAtFirst) {
  EXPECT_EQ(Data().GetQuestionRankTopInfo(), -1);
  EXPECT_EQ(Data().GetTopScorer(), nullptr);
  // Bo and Cai tie at 30. The earlier row wins, so a comparison that let an equal score replace
  // the best would return 9 instead of 8.
  PushRanking({{.uid = 7, .user_name = "Ama", .score = 20},
               {.uid = 8, .user_name = "Bo", .score = 30},
               {.uid = 9, .user_name = "Cai", .score = 30}});
  ASSERT_NE(Data().GetTopScorer(), nullptr);
  EXPECT_EQ(Data().GetTopScorer()->uid, 8);
}

// ---- The question window ---------------------------------------------------------------------

TEST_F(AnswerTest, TheDigitsShowTheWholeSecondsLeftAndCountDown) {
  PushState(QUESTION_STATE_ANSWER, 75);
  ASSERT_TRUE(Question().IsOpen());
  EXPECT_EQ(Question().ShownSeconds(), 75) << "past a minute too";
  // This and the next wait land on either side of the minute. Digits that showed only the seconds
  // within the minute would read 1 here instead of 61.
  Wait(14.5);
  EXPECT_EQ(Question().ShownSeconds(), 61);
  Wait(2);
  EXPECT_EQ(Question().ShownSeconds(), 59) << "on through the minute, not back from 0";
  // The new state reaches a window whose count-down is still running. It must replace that count
  // and stop at 0 rather than go negative.
  PushState(QUESTION_STATE_ANSWER, -2);
  EXPECT_EQ(Question().ShownSeconds(), 0) << "a time already past";
  Wait(2);
  EXPECT_EQ(Question().ShownSeconds(), 0) << "and nothing counts";
}

TEST_F(AnswerTest, TheQuestionIsShownAsTheServerWroteIt) {
  // The question holds text that looks like rich-text markup. The label must keep the braces as
  // plain characters, after the prefix built from question 1 of 2.
  Push(KFSCQuestionState{.state = QUESTION_STATE_ANSWER,
                         .next_state_time = In(10),
                         .question_index = 1,
                         .question_max = 2,
                         .question_str = "Is {wordcolor;ff0000;red} red?"});
  Step(2);
  EXPECT_EQ(TextOf("AnswerView/label_question"),
            Lang("Answer", "AnswerStr", 1, 2) + "Is {wordcolor;ff0000;red} red?");
}

TEST_F(AnswerTest, TheAreaThePlayerStandsInIsLitAndAStepOutOfBothDarkensBoth) {
  PushState(QUESTION_STATE_ANSWER, 10);
  EXPECT_FALSE(IsShown("AnswerView/img_effect_left")) << "before any area word";
  EXPECT_FALSE(IsShown("AnswerView/img_effect_right"));
  const struct {
    int area;
    bool left;
    // Area 0 is the left, 1 the right and -1 neither. The -1 after each side proves that either
    // light goes out by itself, not merely because the other one came on.
    bool right;
  } steps[] = {{0, true, false}, {-1, false, false}, {1, false, true}, {-1, false, false}};
  for (const auto& step : steps) {
    Push(KFSCRoleAnswerArea{.answer_area = step.area});
    Step(2);
    EXPECT_EQ(IsShown("AnswerView/img_effect_left"), step.left) << step.area;
    EXPECT_EQ(IsShown("AnswerView/img_effect_right"), step.right) << step.area;
  }
}

TEST_F(AnswerTest, TheWindowFollowsTheStatesAndALaterInvalidStateRestartsTheClose) {
  PushState(QUESTION_STATE_READY, 5);
  EXPECT_TRUE(Question().IsOpen());
  PushState(QUESTION_STATE_INVALID, 5);
  Wait(1);
  PushState(QUESTION_STATE_INVALID, 5);
  // More than 2.3 s have now passed since the first invalid state, yet the window closes within
  // about 2.1 s of the second. It is still open only because the second state restarted the delay.
  Wait(1.3);
  EXPECT_TRUE(Question().IsOpen()) << "1.6 s after the second";
  Wait(0.5);
  EXPECT_FALSE(Question().IsOpen());

  PushState(QUESTION_STATE_INVALID, 5);
  Wait(2);
  EXPECT_FALSE(Question().IsOpen()) << "an invalid state opens nothing";
  PushState(QUESTION_STATE_ANSWER, 5);
  // The reason outweighs the state: READY alone would open the window, but with the invalid reason
  // it closes the open one and shows a notice.
  PushState(QUESTION_STATE_READY, 8, NOTIFY_QUESTION_STATE_REASON_INVALID);
  EXPECT_FALSE(Question().IsOpen());
  EXPECT_TRUE(Shows(Lang("Notice", "AnswerCountDown")));
}

TEST_F(AnswerTest, TheEndOpensTheResultWithTheTotalsAndTheRankReward) {
  PushState(QUESTION_STATE_ANSWER, 5);
  // The message carries only the 500 earned in the quiz. The result adds the experience of the
  // level row, 500 + 250000 = 250500.
  Push(KFSCQuestionInfo{.notify_reason = NOTIFY_ANSWER_REASON::NOTIFY_REASON_END,
                        .score = 90,
                        .reward_exp = 500,
                        .reward_shengwang = 270,
                        .rankpos = 1});
  Step(3);
  EXPECT_FALSE(Question().IsOpen());
  EXPECT_THAT(TextOf("FuBenStarView/rich_tips_1"), HasSubstr("250500"))
      << "the level row's 250000 is added";
  EXPECT_THAT(TextOf("FuBenStarView/rich_tips_2"), HasSubstr("270"));
}

// ---- The left rank panel ---------------------------------------------------------------------

TEST_F(AnswerTest, ExperienceIsShortenedWithoutRoundingUp) {
  // Below the first threshold the number stays whole. Above it millions are cut, so 123.45 million
  // reads 123M, and one short of a trillion stays 999999M instead of becoming 1T.
  const struct {
    int64_t exp;
    std::string shown;
  } cases[] = {{99'999'999, "99999999"},
               {123'450'000, "123M"},
               {200'000'000, "200M"},
               {999'999'999'999, "999999M"},
               {2'500'000'000'000, "2.5T"}};
  for (const auto& c : cases) EXPECT_EQ(AnswerLeftPanelkView::ShortenExp(c.exp), c.shown) << c.exp;
}

TEST_F(AnswerTest, TheLeaveWarningWaitsForTheLastFortySecondsHoursIncluded) {
  // Minutes run past 59 without an hours field, hence 60:28 after two seconds. A check that
  // dropped the hour would see about 30 s left and warn far too early.
  QuizClosesIn(3600 + 30);
  ShowLeftPanelAgain();
  Wait(2);
  EXPECT_EQ(TextOf("AnswerLeftPanelkView/lbl_end_time"), "60:28");
  EXPECT_FALSE(Shows(Lang("Notice", "LeaveCountDown"))) << "an hour and half a minute left";
}

TEST_F(AnswerTest, TheLeaveWarningComesInTheLastFortySeconds) {
  // After rounding, the close lies between 40.9 and 41.9 s ahead, just outside the warning's
  // range; the two-second wait carries it inside.
  QuizClosesIn(41.4);
  ShowLeftPanelAgain();
  EXPECT_FALSE(Shows(Lang("Notice", "LeaveCountDown")));
  Wait(2);
  EXPECT_TRUE(Shows(Lang("Notice", "LeaveCountDown")));
}

TEST_F(AnswerTest, TheLeftPanelShowsTheTopFiveOfTheRanking) {
  Ctrl().RankOpen();
  std::vector<QuestionRankUser> rows;
  for (int k = 1; k <= 7; ++k)
    rows.push_back({.uid = k, .user_name = "Sage " + std::to_string(k), .score = 100 - k});
  PushRanking(rows);
  EXPECT_TRUE(Shows("Sage 5"));
  EXPECT_FALSE(Shows("Sage 6"));
}

TEST_F(AnswerTest, TheAwardPanelNamesTheLastBandByItsFirstRank) {
  Ctrl().RankPanelOpen();
  Step(3);
  EXPECT_TRUE(Shows(Lang("Guild", "GuildBattleRank", 1)));
  EXPECT_TRUE(Shows(Lang("Answer", "AnswerRank", 2)));
}

// ---- The skill panel -------------------------------------------------------------------------

TEST_F(AnswerTest, AKickWithinSevenWholeTilesGoesAtOnceAndAFartherOneAfterTheApproach) {
  Ctrl().SkillOpen();
  Step(2);
  // The distance is cut to whole tiles before it is compared: the root of 25 + 36 is 7.8, which
  // counts as 7 and is in reach. The 6 by 6 offset below gives 8.5, counts as 8 and needs the
  // approach.
  Push(PlayerAt(5, {kEntry.x + 5, kEntry.y + 6}));  // 7.8 tiles
  Step();
  Skills().OnTanfeiBtnHandler();
  ASSERT_EQ(KicksSent(), 1);
  EXPECT_EQ(Sent().Last<KFCSQuestionKickReq>()->target_id, 5);

  // With the first target gone, player 6 is the one left to be picked.
  Push(SCVisibleObjLeave{.obj_id = 5});
  Push(PlayerAt(6, {kEntry.x + 6, kEntry.y + 6}));  // 8.5 tiles
  Step();
  Skills().OnTanfeiBtnHandler();
  EXPECT_EQ(KicksSent(), 1);
  EXPECT_TRUE(Skills().IsWaitingForMoveEnd());
  // The waiting kick is released by this event, fired by hand here instead of walking the hero to
  // the target.
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_MOVE_END);
  Step();
  ASSERT_EQ(KicksSent(), 2);
  EXPECT_EQ(Sent().Last<KFCSQuestionKickReq>()->target_id, 6);
}

TEST_F(AnswerTest, AWaitingKickEndsWithThePanelAndNeverStrikesAGoneTarget) {
  Ctrl().SkillOpen();
  Step(2);
  Push(PlayerAt(6, {kEntry.x + 12, kEntry.y}));
  Step();
  Skills().OnTanfeiBtnHandler();
  // The target goes while the kick is waiting, so the handler of the move's end must look it up
  // again and send nothing when it is not found.
  Push(SCVisibleObjLeave{.obj_id = 6});
  Step();
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_MOVE_END);
  Step();
  EXPECT_EQ(KicksSent(), 0) << "the target left view";

  Push(PlayerAt(7, {kEntry.x + 12, kEntry.y}));
  Step();
  Skills().OnTanfeiBtnHandler();
  // Closing the panel must drop the waiting kick. Player 7 is still in view, so only the closing
  // can hold the kick back.
  Ctrl().SkillClose();
  Step(2);
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_MOVE_END);
  Step();
  EXPECT_EQ(KicksSent(), 0) << "the panel closed";
}

TEST_F(AnswerTest, TheCoolDownMaskShowsOnlyWhileTheKickIsNotReady) {
  Ctrl().SkillOpen();
  Step(2);
  Push(KFSCQuestionInfo{.kick_cd_time = In(5)});
  Step(2);
  ASSERT_NE(Skills().Mask(), nullptr);
  EXPECT_TRUE(Skills().Mask()->IsVisible());
  Wait(2.5);
  EXPECT_NEAR(Skills().Mask()->Percent(), 50, 3) << "it empties from full";
  // A later cool-down end does not restart the one that runs.
  Push(KFSCQuestionInfo{.kick_cd_time = In(20)});
  // A restart would put the mask back near full. It stays at half, and 6 s after the first message
  // the 5 s cool-down has run out and the mask is hidden, in spite of the later end.
  Step(2);
  EXPECT_NEAR(Skills().Mask()->Percent(), 50, 3);
  Wait(3.5);
  EXPECT_FALSE(Skills().Mask()->IsVisible());
  Push(KFSCQuestionInfo{.kick_cd_time = In(-5)});
  Step(2);
  EXPECT_FALSE(Skills().Mask()->IsVisible());
}

TEST_F(AnswerTest, FollowingTrailsTheLeaderAndStopsAsTheRulesSay) {
  Ctrl().SkillOpen();
  Step(2);
  ASSERT_NE(Logic(), nullptr);
  Skills().OnBtnFollowHandler();
  EXPECT_FALSE(Logic()->bool_is_Follow) << "nobody leads yet";

  PushRanking({{.uid = kMainRoleId, .user_name = "Hero", .score = 50}});
  Skills().OnBtnFollowHandler();
  EXPECT_FALSE(Logic()->bool_is_Follow) << "the player leads";

  // The PlayerAt(5) pushed further down is taken for this leader, so this row has to keep matching
  // the player that helper makes.
  PushRanking({{.uid = 2005, .user_name = "Player 5", .score = 60},
               {.uid = kMainRoleId, .user_name = "Hero", .score = 50}});
  Skills().OnBtnFollowHandler();
  EXPECT_TRUE(Logic()->bool_is_Follow);
  GetScene().ClearAllOperate();
  EXPECT_FALSE(Logic()->bool_is_Follow) << "dropping all operations drops following";

  Skills().OnBtnFollowHandler();
  // The extra half second places the later checks between two follow ticks. Two ticks have missed
  // the leader by now, and the third, after the player appears, resets the count to 0.
  Wait(AnswerSkillView::kFollowSeconds * 2 + 0.5);
  EXPECT_TRUE(Logic()->bool_is_Follow) << "two misses";
  Push(PlayerAt(5, {kEntry.x + 20, kEntry.y}));
  Step();
  Wait(AnswerSkillView::kFollowSeconds);
  EXPECT_EQ(Skills().MissCount(), 0) << "a sighting starts the count again";
  Push(SCVisibleObjLeave{.obj_id = 5});
  // Three full periods without the leader end the following; the two earlier misses no longer
  // count.
  Wait(AnswerSkillView::kFollowSeconds * 3);
  EXPECT_FALSE(Logic()->bool_is_Follow) << "three misses in a row";
}

}  // namespace
}  // namespace corvanth
