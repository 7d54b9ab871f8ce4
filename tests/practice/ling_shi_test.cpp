/*
 * Drives a practice server through a bot that sends crystal requests and reads back the latest
 * notices, checking level-ups, skill use and the score exchange. Requests go through one helper
 * that fills in a type and two parameters, and each test has a server of its own. A refused
 * request shows as a value that did not move.
 */
#include <gtest/gtest.h>

#include "practice/features/character/roles.h"
#include "protocol/lingshi.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

class PracticeLingShiTest : public testing::Test {
 protected:
  std::unique_ptr<Server> server_ = StartPracticeServer();

  static void Ask(PracticeBot& bot, ROLE_SHUIJING_REQ_TYPE type, int p1 = 0, int p2 = 0) {
    bot.Send(CSRoleShuijingOperaReq{.opera_type = type, .param_1 = p1, .param_2 = p2});
  }
};

TEST_F(PracticeLingShiTest, ACrystalRisesAndItsSkillWaitsForTheCrystal) {
  PracticeBot bot(*server_, "veteran");
  ASSERT_EQ(bot.Last<SCRoleShuijingAllInfo>()->shuijing_list.at(0).shuijing_level, 2);
  Ask(bot, ROLE_SHUIJING_REQ_TYPE::ROLE_SHUIJING_REQ_TYPE_UPGRADE_SHUIJING, 0);
  SCRoleShuijingChangeNotify notice = *bot.Last<SCRoleShuijingChangeNotify>();
  EXPECT_EQ(notice.notify_type,
            ROLE_SHUIJING_CHANGE_NOTIFY_TYPE::ROLE_SHUIJING_CHANGE_NOTIFY_TYPE_LEVEL_CHANGE);
  EXPECT_EQ(notice.param_2, 3);
  Ask(bot, ROLE_SHUIJING_REQ_TYPE::ROLE_SHUIJING_REQ_TYPE_UPGRADE_SKILL, 0, 1);
  // The notice is a copy, so it has to be fetched again after the skill request.
  notice = *bot.Last<SCRoleShuijingChangeNotify>();
  EXPECT_EQ(notice.param_3, 4);
  Ask(bot, ROLE_SHUIJING_REQ_TYPE::ROLE_SHUIJING_REQ_TYPE_USE_SKILL, 0, 13);
  EXPECT_GT(bot.Last<SCRoleShuijingChangeNotify>()->param_1, 0);
}

// The score pays once for a request, and a count past the most or a price past the score buys
// nothing.
TEST_F(PracticeLingShiTest, TheScoreBuysOncePerRequestWithinItsMeans) {
  PracticeBot bot(*server_, "veteran");
  const int64_t score = bot.Last<SCRoleShuijingAllInfo>()->shuijing_score;
  Ask(bot, ROLE_SHUIJING_REQ_TYPE::ROLE_SHUIJING_REQ_TYPE_SCORE_EXCHANGE, 1, 3);
  EXPECT_EQ(bot.Last<SCRoleShuijingAllInfo>()->shuijing_score, score - 60);
  // Three units cost 60 above, so 20 each. A count of -4 taken at face value would add 80 to the
  // score, which the last comparison would catch along with any purchase that went through.
  Ask(bot, ROLE_SHUIJING_REQ_TYPE::ROLE_SHUIJING_REQ_TYPE_SCORE_EXCHANGE, 1, 100);
  Ask(bot, ROLE_SHUIJING_REQ_TYPE::ROLE_SHUIJING_REQ_TYPE_SCORE_EXCHANGE, 2, 99);
  Ask(bot, ROLE_SHUIJING_REQ_TYPE::ROLE_SHUIJING_REQ_TYPE_SCORE_EXCHANGE, 1, -4);
  Ask(bot, ROLE_SHUIJING_REQ_TYPE::ROLE_SHUIJING_REQ_TYPE_SCORE_EXCHANGE, 0, 0);
  EXPECT_EQ(bot.Last<SCRoleShuijingAllInfo>()->shuijing_score, score - 60);
}

}  // namespace
}  // namespace corvanth::practice
