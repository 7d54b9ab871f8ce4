// Where prestige is earned: each right answer in the cross-server quiz and the neutral zone's flag
// task. The server credits it as it judges, and the client shows the count it is told.

#include "features/commerce/exchange/exchange_data.h"
#include "features/events/answer/answer_data.h"
#include "features/events/neutral_zone/neutral_zone_ctrl.h"
#include "practice/features/world/world.h"
#include "practice/server.h"
#include "protocol/neutral_zone.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

constexpr int kPrestigePerAnswer = 30;
constexpr int kFlagPrestige = 120;
constexpr int kHomeScene = 130;

int64_t Prestige() { return ExchangeData::RoleBalance("shengwang"); }
int QuizPrestige() {
  const std::optional<KFSCQuestionInfo>& info = AnswerData::Instance().GetQuestionInfo();
  return info ? info->reward_shengwang : 0;
}

// The veteran crosses to the quiz and stands in the right area: the judgement pays the answer's
// prestige once, the pause after it pays nothing, and the end pays nothing more than the answers
// did. Once the veteran has left the court it answers nothing, wherever it last stood.
TEST_F(PracticeTest, EachRightAnswerInTheQuizPaysItsPrestigeOnce) {
  Play(R"(enter veteran
/gm activitynextstate:3085
/gm activitynextstate:3085
until ActIvityHallMinPanel/btn_min_cj
tap ActIvityHallMinPanel/btn_min_cj
until AnswerView/label_question
wait 6)");
  const int64_t before = Prestige();
  ASSERT_EQ(QuizPrestige(), 0);
  Play(AnswerData::Instance().GetQuestionRankTopInfo() == 0 ? "tap AnswerView/btn_yes"
                                                            : "tap AnswerView/btn_wrong");
  Play("wait 16");
  EXPECT_EQ(QuizPrestige(), kPrestigePerAnswer);
  EXPECT_EQ(Prestige(), before + kPrestigePerAnswer);
  Play("wait 3");
  EXPECT_EQ(Prestige(), before + kPrestigePerAnswer);

  // The next question: the veteran walks to its right area and leaves before the judgement.
  Play("wait 5");
  const int right = AnswerData::Instance().GetQuestionRankTopInfo();
  Play(right == 0 ? "tap AnswerView/btn_yes" : "tap AnswerView/btn_wrong");
  Play("wait 12");
  ASSERT_EQ(AnswerData::Instance().GetRoleAnswerArea(), right);
  const std::vector<practice::Player*> players = Server().Players();
  ASSERT_EQ(players.size(), 1u);
  ASSERT_TRUE(Server().Use<practice::World>().Teleport(*players.front(), kHomeScene));
  Play("wait 5");
  EXPECT_EQ(Prestige(), before + kPrestigePerAnswer);
  Play("/gm answer:end\nuntil FuBenStarView");
  EXPECT_EQ(Prestige(), before + QuizPrestige());
}

// The flag task's reward notice tells of the prestige it credits, and no other task pays any; a
// hand-in of the flag task, which nothing is carried for, is refused however often it is asked.
TEST_F(PracticeTest, TheNeutralZonesFlagTaskCreditsThePrestigeItsNoticeTells) {
  Play("enter veteran\nwait 1");
  const int64_t before = Prestige();
  Play("/gm neutralreward:3\nuntil FuBenStarView");
  EXPECT_EQ(Prestige(), before + kFlagPrestige);
  EXPECT_TRUE(Shows(std::to_string(kFlagPrestige)));
  Play("/gm neutralreward:1\nwait 0.5");
  EXPECT_EQ(Prestige(), before + kFlagPrestige);
  for (int ask = 0; ask < 3; ++ask) NeutralZoneCtrl::SendNeutralTaskCommit(NEUTRAL_TASK_TYPE_KANQI);
  Play("wait 0.5");
  EXPECT_EQ(Prestige(), before + kFlagPrestige);
}

}  // namespace
}  // namespace corvanth
