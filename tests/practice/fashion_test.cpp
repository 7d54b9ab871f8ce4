/*
 * Sends the practice server fashion requests whose kind lies outside the wardrobe and checks that
 * the answer neither grows nor gains that kind as a key.
 */
#include <gmock/gmock.h>

#include "protocol/fashion.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

TEST(PracticeFashionTest, AKindThatNoPieceHasNeitherGrowsTheAnswerNorIsSent) {
  const std::unique_ptr<Server> server = StartPracticeServer();
  PracticeBot bot(*server, "veteran");
  bot.Send(CSShizhuangOperate{
      .operate = SHIZHUANG_OPERATE::SHIZHUANG_USE, .param1 = SHIZHUANG_TYPE::BODY, .param2 = 0});
  // The valid request above supplies the baseline size that each later answer must keep.
  const size_t kinds = bot.Last<SCShizhuangInfo>()->item_list.size();
  ASSERT_GT(kinds, 0u);
  // The kinds run from -1 to 1 << 30, which is 1073741824.
  for (const int kind : {-1, 99, 4096, 1 << 30}) {
    for (const int operate :
         {SHIZHUANG_OPERATE::SHIZHUANG_USE, SHIZHUANG_OPERATE::SHIZHUANG_UPLEVEL}) {
      bot.Send(CSShizhuangOperate{.operate = operate, .param1 = kind, .param2 = 0});
      EXPECT_EQ(bot.Last<SCShizhuangInfo>()->item_list.size(), kinds) << kind;
      EXPECT_FALSE(bot.Last<SCShizhuangInfo>()->item_list.contains(kind));
    }
  }
}

}  // namespace
}  // namespace corvanth::practice
