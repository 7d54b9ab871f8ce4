/*
 * Feeds texts to ParseWay and checks both sides of its grammar: the role and the steps that come
 * out of a good text, and the message that a bad one is refused with. The parser works on plain
 * strings, so no client is started and none of the steps is played.
 */
#include "app/script/reach_runner.h"

#include <gmock/gmock.h>

namespace corvanth {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(ReachWay, ReadsItsRoleAndTheFingersStepsPastTheComments) {
  const Result<ReachWay> way = ParseWay("RoleTrace", R"(# the seeker's compass, used from the bag
role reach_leader:80

tap MainuiView/btn_bag
  drag 400 300 400 600 0.2
until BagView/"Seeker's Compass"
# its tip
hold BagView/cell_1 0.5
key back
until RoleTrace/btn_trace
)");
  // A failed parse has to end the test here, as the lines below read through the result.
  ASSERT_TRUE(way) << way.Message();
  EXPECT_EQ(way->window, "RoleTrace");
  EXPECT_EQ(way->role.account, "reach_leader");
  EXPECT_EQ(way->role.level, 80);
  // The comments, the blank line and the indent before drag are gone, while the quotes and the
  // space inside "Seeker's Compass" stay as written.
  EXPECT_THAT(way->steps,
              ElementsAre("tap MainuiView/btn_bag", "drag 400 300 400 600 0.2",
                          R"(until BagView/"Seeker's Compass")", "hold BagView/cell_1 0.5",
                          "key back", "until RoleTrace/btn_trace"));

  const Result<ReachWay> as_it_is = ParseWay("BagView", "role veteran\ntap MainuiView/btn_bag\n");
  ASSERT_TRUE(as_it_is) << as_it_is.Message();
  // An account without a colon gets level 0, which a way cannot ask for in writing: veteran:0 is
  // refused below.
  EXPECT_EQ(as_it_is->role.level, 0);
}

// A way proves that a finger reaches the window: a route, a console command or a second sign-in
// would prove nothing of the kind.
TEST(ReachWay, RefusesWhatAFingerCannotDo) {
  const struct {
    std::string_view text;
    std::string_view why;
  } kCases[] = {
      {"tap MainuiView/btn_bag\n", "line 1: expected role"},
      {"role veteran\nroute bag_view\n", "line 2: route is not a finger's step"},
      {"role veteran\n/gm setrolelevel:80\n", "/gm is not a finger's step"},
      {"role veteran\nenter reach_leader\n", "enter is not a finger's step"},
      {"role veteran\nrole reach_leader\n", "role is not a finger's step"},
      {"role veteran:none\ntap MainuiView/btn_bag\n", "expected a level"},
      {"role veteran:0\ntap MainuiView/btn_bag\n", "expected a level"},
      {"role two words\ntap MainuiView/btn_bag\n", "expected ACCOUNT[:LEVEL]"},
      {"# nothing but the role\nrole veteran\n", "holds no steps"},
  };
  for (const auto& [text, why] : kCases) {
    const Result<ReachWay> way = ParseWay("BagView", text);
    ASSERT_FALSE(way) << text;
    EXPECT_THAT(way.Message(), HasSubstr(why)) << text;
  }
}

}  // namespace
}  // namespace corvanth
