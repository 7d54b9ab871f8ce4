#include "support/client_fixture.h"

namespace corvanth {
namespace {

// A newcomer enters the ladder at its foot, with nobody below: all three rivals come from above.
TEST_F(PracticeTest, TheFootOfTheLadderIsOfferedThreeRivalsFromAbove) {
  Play("enter footling\n/gm setrolelevel:80\nwait 5\nroute act_jjc\nuntil card_2/label_rolename4");
  const int own = std::stoi(TextOf("Field1v1TiaoZhanView/label_currank"));
  for (const char* card : {"card_1", "card_2", "card_3"}) {
    SCOPED_TRACE(card);
    ASSERT_TRUE(IsShown(Format("%s/label_rolename4", card)));
    EXPECT_FALSE(TextOf(Format("%s/label_rolename4", card)).empty());
    const std::string rank = TextOf(Format("%s/num_card_rank", card));
    ASSERT_FALSE(rank.empty());
    EXPECT_LT(std::stoi(rank), own);
  }
}

}  // namespace
}  // namespace corvanth
