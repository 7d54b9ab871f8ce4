/*
 * Each test starts its own practice server, sends transformation requests as the seeded "veteran"
 * and checks the messages sent back. Level requests are judged by the operate result. Image and
 * spirit requests are judged by the state message that follows, so a helper sends and the test
 * reads the bot's latest message.
 */
#include <gtest/gtest.h>

#include "protocol/huashen.h"
#include "protocol/operate_result.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr int kTop = 10;  // The shipped rows' highest level.

class PracticeHuaShenTest : public testing::Test {
 protected:
  std::unique_ptr<Server> server_ = StartPracticeServer();

  static void Ask(PracticeBot& bot, HUASHEN_REQ_TYPE type, int p1 = 0, int p2 = 0, int p3 = 0) {
    bot.Send(CSHuaShenOperaReq{.req_type = type, .param_1 = p1, .param_2 = p2, .param_3 = p3});
  }
  static int LastResult(PracticeBot& bot) {
    const std::optional<SCOperateResult> result = bot.Last<SCOperateResult>();
    EXPECT_TRUE(result);
    EXPECT_EQ(result->operate, MODULE_OPERATE_TYPE::OP_HUASHEN_UPLEVEL);
    return result->result;
  }
};

// Every level request is answered 1 or 0: 1 while paid and below the top, 0 for a refusal,
// a transformation not owned, or the top reached.
TEST_F(PracticeHuaShenTest, EveryLevelRequestIsAnsweredOneOrZero) {
  PracticeBot bot(*server_, "veteran");
  const SCHuaShenAllInfo entry = *bot.Last<SCHuaShenAllInfo>();
  ASSERT_EQ(entry.activie_flag.size(), 5u);
  Ask(bot, HUASHEN_REQ_TYPE::HUASHEN_REQ_TYPE_UP_LEVEL, 4, 1, 1);
  EXPECT_EQ(LastResult(bot), 0) << "not activated";
  // The second parameter is what differs from the paid request below: 0 buys no missing essence, 1
  // does.
  Ask(bot, HUASHEN_REQ_TYPE::HUASHEN_REQ_TYPE_UP_LEVEL, 0, 0, 1);
  EXPECT_EQ(LastResult(bot), 0) << "too little essence held and none bought";
  // Taken from the copy made at entry, so later messages can't change the value that the paid
  // request must exceed.
  const int progress = entry.level_info_list[0].jinhua_val;
  Ask(bot, HUASHEN_REQ_TYPE::HUASHEN_REQ_TYPE_UP_LEVEL, 0, 1, 1);
  EXPECT_EQ(LastResult(bot), 1);
  EXPECT_GT(bot.Last<SCHuaShenAllInfo>()->level_info_list[0].jinhua_val, progress);
  int answers = 0;
  // The cap of 200 requests ends the loop if the level never reaches the top.
  while (bot.Last<SCHuaShenAllInfo>()->level_info_list[0].level < kTop && answers < 200) {
    Ask(bot, HUASHEN_REQ_TYPE::HUASHEN_REQ_TYPE_UP_LEVEL, 0, 1, 1);
    ++answers;
  }
  // The request that reaches the top is itself answered 0, so the loop's last answer is already a
  // 0.
  EXPECT_EQ(LastResult(bot), 0) << "the top ends a run";
  Ask(bot, HUASHEN_REQ_TYPE::HUASHEN_REQ_TYPE_UP_LEVEL, 0, 1, 1);
  EXPECT_EQ(LastResult(bot), 0);
}

TEST_F(PracticeHuaShenTest, TheImageIsWornAndTakenOffAndSpiritsGainExperience) {
  PracticeBot bot(*server_, "veteran");
  Ask(bot, HUASHEN_REQ_TYPE::HUASHEN_REQ_TYPE_CHANGE_IMAGE, 1);
  EXPECT_EQ(bot.Last<SCHuaShenAllInfo>()->cur_huashen_id, 1);
  // Asking for the image already worn takes it off, which is reported as -1.
  Ask(bot, HUASHEN_REQ_TYPE::HUASHEN_REQ_TYPE_CHANGE_IMAGE, 1);
  EXPECT_EQ(bot.Last<SCHuaShenAllInfo>()->cur_huashen_id, -1);
  Ask(bot, HUASHEN_REQ_TYPE::HUASHEN_REQ_TYPE_CHANGE_IMAGE, 4);
  EXPECT_EQ(bot.Last<SCHuaShenAllInfo>()->cur_huashen_id, -1) << "not activated";
  // The first parameter picks the transformation and the second the spirit's index, here 2.
  Ask(bot, HUASHEN_REQ_TYPE::HUASHEN_REQ_TYPE_UPGRADE_SPIRIT, 0, 2, 0);
  const SCHuaShenSpiritInfo spirits = *bot.Last<SCHuaShenSpiritInfo>();
  EXPECT_EQ(spirits.huashen_id, 0);
  EXPECT_EQ(spirits.spirit_list[2].exp_val, 80);
}

}  // namespace
}  // namespace corvanth::practice
