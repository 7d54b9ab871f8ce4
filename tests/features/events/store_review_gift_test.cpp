#include <gmock/gmock.h>

#include "base/format.h"
#include "features/events/server_activity/hall/act_open_server_view.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "features/login/login_api.h"
#include "framework/language.h"
#include "player/activity/server_act_client_id.h"
#include "player/items/item_data.h"
#include "support/client_fixture.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kClaim = "ActOpenServerView/btn_get_twevaluate";
constexpr std::string_view kReview = "ActOpenServerView/btn_go_twevaluate";
constexpr int kGift = 32228;
// Long enough for the page's next question to the endpoint, and its answer.
constexpr double kPoll = 5.5;
constexpr int kOpeningWeek = 1;  // The hall's group of buttons while the week runs.

class StoreReviewGiftTest : public PracticeTest {
 protected:
  void OpenPage() {
    Play("enter veteran\nwait 1");
    int place = 0;
    for (const ClientActivityRow& row : ServerActivityData::Instance().GetShowOpenActList()) {
      if (row.classify == kOpeningWeek) ++place;
      if (row.id == ServerActClientId::STORE_REVIEW_GIFT) break;
    }
    ServerActivityCtrl::Instance().server_activity_view().SelectHandler(place);
    ServerActivityCtrl::Instance().OpenOpenserverView();
    ASSERT_TRUE(WaitFor([] { return IsShown(kClaim); }, 5));
  }

  static bool ClaimEnabled() {
    return static_cast<const PushButton*>(FindNode(kClaim))->IsEnabled();
  }
  static bool Told(std::string_view key) {
    return IsShown(Format("\"%s\"", Lang("OpenServer", key)));
  }
  static int64_t Gifts() { return ItemData::Instance().GetItemNumInBagById(kGift); }
};

TEST_F(StoreReviewGiftTest, TheGiftWaitsForTheReviewAndIsHandedOverOnce) {
  OpenPage();
  const int64_t gifts = Gifts();
  EXPECT_FALSE(ClaimEnabled()) << "nothing is known before the endpoint's first answer";
  Wait(kPoll);
  EXPECT_FALSE(ClaimEnabled()) << "not reviewed";

  Tap(kReview);
  Wait(kPoll);
  ASSERT_TRUE(ClaimEnabled()) << "the review is recorded and the gift waits";
  SaveShot("store_review_gift");

  // A second tap either finds the first claim still out or hears that the gift is taken.
  Tap(kClaim);
  Tap(kClaim);
  ASSERT_TRUE(WaitFor([] { return Told("TwLiBaoTip2"); }, 3));
  ASSERT_TRUE(WaitFor([&] { return Gifts() == gifts + 1; }, 3));
  EXPECT_FALSE(ClaimEnabled());

  // Taken: however often it is asked, it is handed over once.
  Play("/gm reviewed:");
  std::optional<int64_t> heard;
  const Token again = login::AskRoleGift(login::RoleGiftAsk::kClaim,
                                         [&](std::optional<int64_t> ret) { heard = ret; });
  ASSERT_TRUE(WaitFor([&] { return heard.has_value(); }, 3));
  EXPECT_EQ(*heard, 1);
  Wait(kPoll);
  EXPECT_EQ(Gifts(), gifts + 1);
  EXPECT_FALSE(ClaimEnabled());
}

}  // namespace
}  // namespace corvanth
