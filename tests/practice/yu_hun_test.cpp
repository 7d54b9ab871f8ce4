/*
 * Sends mitama requests as the veteran and compares the replies with the state that came at login.
 * A refused request shows itself by what is missing: no further single-mitama message, or a score
 * that has not moved. The tests therefore rest on what the veteran's save holds, and read its
 * levels and score first instead of fixing them.
 */
#include <gtest/gtest.h>

#include "protocol/yuhun.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

class PracticeYuHunTest : public testing::Test {
 protected:
  std::unique_ptr<Server> server_ = StartPracticeServer();

  static void Ask(PracticeBot& bot, MITAMA_REQ_TYPE type, int p1 = 0, int p2 = 0) {
    bot.Send(CSMitamaOperaReq{.req_type = type, .param_1 = p1, .param_2 = p2});
  }
};

// The veteran's third mitama came back a minute ago; its reward is paid once.
TEST_F(PracticeYuHunTest, AFinishedMissionPaysOnceAndAMitamaGoesOutAgain) {
  PracticeBot bot(*server_, "veteran");
  ASSERT_EQ(bot.Last<SCMitamaAllInfo>()->info_list.at(2).task_status, MitamaTask::kRewardWaits);
  Ask(bot, MITAMA_REQ_TYPE::MITAMA_REQ_TYPE_TASK_AWARD, 2);
  EXPECT_EQ(bot.Last<SCMitamaSingleInfo>()->info.task_status, MitamaTask::kFree);
  // Counts the replies so far. The last message would look the same after a silent refusal as
  // after a second payment, so only an unchanged count shows that the repeat was not answered.
  const int singles = static_cast<int>(bot.All<SCMitamaSingleInfo>().size());
  Ask(bot, MITAMA_REQ_TYPE::MITAMA_REQ_TYPE_TASK_AWARD, 2);
  EXPECT_EQ(static_cast<int>(bot.All<SCMitamaSingleInfo>().size()), singles) << "paid once";
  Ask(bot, MITAMA_REQ_TYPE::MITAMA_REQ_TYPE_TASK_FIGHTING, 2, 1);
  EXPECT_EQ(bot.Last<SCMitamaSingleInfo>()->info.task_status, MitamaTask::kAway);
  // Asks for mission 0 while the mitama is away on mission 1; the sequence must still read 1.
  Ask(bot, MITAMA_REQ_TYPE::MITAMA_REQ_TYPE_TASK_FIGHTING, 2, 0);
  EXPECT_EQ(bot.Last<SCMitamaSingleInfo>()->info.task_seq, 1) << "one mission at a time";
}

// Incense the bag lacks is bought only when the raise lets it; otherwise the raise is refused.
TEST_F(PracticeYuHunTest, ARaiseBuysTheMissingIncenseOnlyWhenAllowed) {
  PracticeBot bot(*server_, "veteran");
  const int level = bot.Last<SCMitamaAllInfo>()->info_list.at(0).spirit_level_list.at(0);
  const auto raise = [&](int auto_buy) {
    bot.Send(CSMitamaOperaReq{.req_type = MITAMA_REQ_TYPE::MITAMA_REQ_TYPE_UPGRADE,
                              .param_1 = 0,
                              .param_2 = 0,
                              .param_3 = auto_buy});
  };
  // Must run before the allowed raise, since the check for no replies covers the time since login.
  raise(0);
  EXPECT_TRUE(bot.All<SCMitamaSingleInfo>().empty()) << "the veteran holds no incense";
  raise(1);
  ASSERT_FALSE(bot.All<SCMitamaSingleInfo>().empty());
  EXPECT_EQ(bot.Last<SCMitamaSingleInfo>()->info.spirit_level_list.at(0), level + 1);
}

// The first exchange takes 6250 from the score. The two after it, for row 2 and row 0, must leave
// the score as it was, so both checks compare with the same login value.
TEST_F(PracticeYuHunTest, TheScoreBuysWithinItsMeans) {
  PracticeBot bot(*server_, "veteran");
  const int64_t score = bot.Last<SCMitamaAllInfo>()->hotspring_score;
  Ask(bot, MITAMA_REQ_TYPE::MITAMA_REQ_TYPE_EXCHANGE_ITEM, 1, 2);
  EXPECT_EQ(bot.Last<SCMitamaHotSpringScore>()->hotspring_score, score - 6250);
  Ask(bot, MITAMA_REQ_TYPE::MITAMA_REQ_TYPE_EXCHANGE_ITEM, 2, 1);
  Ask(bot, MITAMA_REQ_TYPE::MITAMA_REQ_TYPE_EXCHANGE_ITEM, 0, 0);
  EXPECT_EQ(bot.Last<SCMitamaHotSpringScore>()->hotspring_score, score - 6250);
}

}  // namespace
}  // namespace corvanth::practice
