#include "features/guidance/guide/guide_ctrl.h"
#include "features/guidance/want/want_helper.h"
#include "player/unlock/fun_open.h"
#include "support/client_fixture.h"
#include "support/expected_log.h"

namespace corvanth {
namespace {

using GuideCtrlTest = ClientTest;

// A second guidance controller is logged and makes nothing of its own: no second set of unlock
// rules, windows or helpers, whose registrations would be refused as second providers; and its
// end leaves the first copy's in place.
TEST_F(GuideCtrlTest, ASecondCopyIsLoggedAndMakesNothing) {
  const FunOpen* rules = FunOpen::TryInstance();
  const WantHelper* want = WantHelper::TryInstance();
  ASSERT_TRUE(rules && want);
  {
    const ExpectedLog twice(GuideCtrl::kSecondCopyLog);
    const GuideCtrl second;
    EXPECT_EQ(twice.Count(), 1);
  }
  EXPECT_EQ(FunOpen::TryInstance(), rules);
  EXPECT_EQ(WantHelper::TryInstance(), want);
}

}  // namespace
}  // namespace corvanth
