/*
 * Plays two reward pages of the opening week's hall in a practice session: one takes a horn and
 * gives a chest, the other gives a coffer once the level is high enough. Both tests begin with
 * OpenAt, which picks the page by its place among the week's buttons, plays the route to the hall
 * and waits for the title. The button's label then tells the page's state, and bag counts taken
 * before a claim are compared with those after it.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/events/server_activity/hall/act_open_server_view.h"
#include "features/events/server_activity/hall/act_single_reward_view.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/activity/server_act_client_id.h"
#include "player/items/item_data.h"
#include "support/client_fixture.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kButton = "ActOpenServerView/btn_operation";
constexpr std::string_view kTitle = "ActOpenServerView/label_title_name";
constexpr int kCoffer = 28001;
constexpr int kChest = 28003;
constexpr int kHorn = 22756;
constexpr int kOpeningWeek = 1;  // The hall's group of buttons while the week runs.

class SingleRewardPagesTest : public PracticeTest {
 protected:
  // The page's place among the opening week's buttons.
  static int PlaceOf(int act_id) {
    // Places count from 1 over the opening week's rows alone: with classes 1, 2, 1 the third row
    // has place 2. 0 means that the activity is not listed.
    int place = 0;
    for (const ClientActivityRow& row : ServerActivityData::Instance().GetShowOpenActList()) {
      if (row.classify != kOpeningWeek) continue;
      ++place;
      if (row.id == act_id) return place;
    }
    return 0;
  }

  void OpenAt(int act_id, std::string_view title) {
    ServerActivityCtrl::Instance().server_activity_view().SelectHandler(PlaceOf(act_id));
    Play("route open_server");
    // Both pages write to the same title label, so its text must match before the page counts as
    // open.
    ASSERT_TRUE(WaitFor([&] { return IsShown(kTitle) && TextOf(kTitle) == title; }, 5));
    Wait(0.5);
  }

  static const PushButton& Operation() {
    return *static_cast<const PushButton*>(FindNode(kButton));
  }
  // The painting that the shown page stands over.
  static std::string Painting() {
    const auto* painting =
        static_cast<const Sprite*>(FindNode("ActOpenServerView/img_page_painting"));
    // A missing painting gives an empty path, so the comparison fails without a null being read.
    return painting ? painting->PicturePath() : std::string();
  }
  static int64_t Held(int item) { return ItemData::Instance().GetItemNumInBagById(item); }
};

TEST_F(SingleRewardPagesTest, ABountyIsClaimedOnceAndTheButtonStaysSpent) {
  Play("enter veteran\nwait 2");
  const int64_t horns = Held(kHorn);
  const int64_t chests = Held(kChest);
  OpenAt(ServerActClientId::BOSS_PRIZE, "Hunter's Bounty");
  EXPECT_EQ(TextOf(kButton), Lang("Common", "LingQu")) << "the veteran holds the horn";
  EXPECT_EQ(Painting(), ResPath::GetBigPainting(ActBossZdView::kPainting));
  SaveShot("single_reward_bounty");
  Tap(kButton);
  ASSERT_TRUE(WaitFor([] { return TextOf(kButton) == Lang("Common", "YiLingQu"); }, 5));
  EXPECT_FALSE(Operation().IsEnabled());
  EXPECT_EQ(Held(kHorn), horns - 1);
  EXPECT_EQ(Held(kChest), chests + 1);
  EXPECT_THAT(TextOf("ActOpenServerView/rich_text_three"), testing::HasSubstr("1"));
}

TEST_F(SingleRewardPagesTest, BelowTheMarkTheButtonLeadsToItsWindowOverTheHall) {
  // Level 20 lies below the gift's mark; level 30, set later, reaches it.
  Play("enter veteran\n/gm setrolelevel:20\nwait 2");
  OpenAt(ServerActClientId::LEVEL_GIFT, "Rising Star");
  EXPECT_EQ(TextOf(kButton), "Grow stronger");
  EXPECT_EQ(Painting(), ResPath::GetBigPainting(ActButtonRewardView::kPainting));
  EXPECT_TRUE(Operation().IsEnabled());
  Tap(kButton);
  ASSERT_TRUE(WaitFor([] { return IsShown("BiZuoView"); }, 5));
  EXPECT_TRUE(IsShown("ActOpenServerView")) << "the hall stays open";

  Play("/gm setrolelevel:30");
  Tap("BiZuoView/btn_close_window");
  ASSERT_TRUE(WaitFor([] { return TextOf(kButton) == Lang("Common", "LingQu"); }, 5));
  // Counted just before the claim, so that only the claim's own coffer makes the difference of
  // one.
  const int64_t coffers = Held(kCoffer);
  Tap(kButton);
  ASSERT_TRUE(WaitFor([&] { return Held(kCoffer) == coffers + 1; }, 5));
}

}  // namespace
}  // namespace corvanth
