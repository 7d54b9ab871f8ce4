// The quiz's leader steps out of the court now and then, so a player who follows him loses sight
// of him in play, not only in a test that pushes the ranking by hand.

#include "features/events/answer/answer_data.h"
#include "features/events/answer/answer_fb_scene_logic.h"
#include "support/client_fixture.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

bool Following() {
  const auto* logic = dynamic_cast<const AnswerFbSceneLogic*>(&Scene::Instance().GetSceneLogic());
  return logic != nullptr && logic->bool_is_Follow;
}

bool LeaderInSight(int64_t leader) {
  return Scene::Instance().GetObjectByRoleId(leader) != nullptr;
}

TEST_F(PracticeTest, FollowingTheQuizLeaderEndsWhileHeIsOutOfTheCourtAndHeComesBack) {
  Play(R"(enter veteran
/gm activitynextstate:3085
/gm activitynextstate:3085
until ActIvityHallMinPanel/btn_min_cj
tap ActIvityHallMinPanel/btn_min_cj
until AnswerView/label_question
until AnswerSkillView/btn_follow
tap AnswerSkillView/btn_follow
wait 1)");
  ASSERT_TRUE(Following());
  const QuestionRankUser* top = AnswerData::Instance().GetTopScorer();
  ASSERT_NE(top, nullptr);
  const int64_t leader = top->uid;

  // He stays in the court for the first questions, and is followed all the while.
  int waited = 0;
  constexpr int kMostSeconds = 200;
  while (LeaderInSight(leader) && waited < kMostSeconds) {
    ASSERT_TRUE(Following()) << "at " << waited << " s";
    Play("wait 1");
    ++waited;
  }
  ASSERT_FALSE(LeaderInSight(leader)) << "the leader never stepped out";
  EXPECT_GT(waited, 60) << "not before the sixth question";
  // Three follow ticks without him end following.
  Play("wait 16");
  EXPECT_FALSE(Following());
  EXPECT_FALSE(LeaderInSight(leader));
  Play("wait 10");
  EXPECT_TRUE(LeaderInSight(leader)) << "he is back at the next pause";
}

}  // namespace
}  // namespace corvanth
