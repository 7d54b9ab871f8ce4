/*
 * Drives the mount and pet window through its controller: the fixture pushes server messages, and
 * the cases read labels, visibility and page state back. Messages pushed before opening give a tab
 * its first state, while those pushed into an open window test how it redraws. Short waits between
 * a change and a check let the drawing catch up. The tip box at the end has a window of its own
 * but is reached through the same controller.
 */
#include <tuple>

#include "features/growth/appearance/appearance_ctrl.h"
#include "features/growth/mount_lines/mount_ling_chong_body_page.h"
#include "features/growth/mount_lines/mount_ling_chong_ctrl.h"
#include "features/growth/mount_lines/mount_ling_chong_display_box.h"
#include "features/growth/mount_lines/mount_ling_chong_view.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "player/guide/guide_targets.h"
#include "protocol/mount_lines.h"
#include "support/item_fixture.h"

namespace corvanth {
namespace {

using View = MountLingChongView;

// The mount's star-raising items: the large one first.
constexpr int kLarge = 26345;
constexpr int kSmall = 26344;
// At this star the progress label turns to dashes and the max-level picture appears.
constexpr int kLastMountStar = 201;
constexpr int kRebirthStone = 23551;

class GrowthWindowTest : public ItemTest {
 protected:
  static MountLingChongCtrl& Ctrl() { return MountLingChongCtrl::Instance(); }

  // A call without a blessing sends 0, so it also clears what an earlier message had set.
  void PushMount(int star, int64_t bless = 0) {
    SCMountInfo info;
    info.mount_star_level = star;
    info.upstar_bless_val = bless;
    Push(info);
  }

  void PushPet(int star) {
    SCLingChongInfo info;
    info.level = 1;
    info.star_level = star;
    Push(info);
  }

  // The awaited label belongs to both tabs, so on a switch it may be showing already; the extra
  // 0.2 seconds gives the new tab time to draw. ASSERT cannot stand in a function that returns a
  // value, so a timeout is recorded and the call goes on.
  MountLingChongBodyPage& Open(int tab) {
    Ctrl().Open(tab);
    EXPECT_TRUE(WaitFor([] { return IsShown("MountLingChongView/lbl_jingjie"); }, 5));
    Wait(0.2);
    return *Ctrl().GetView().FindPage<MountLingChongBodyPage>(tab);
  }
};

TEST_F(GrowthWindowTest, TheFirstOpenShowsThePetAndAReopenTheTabShownLast) {
  PushPet(5);
  PushMount(5);
  Open(View::LingChong);
  EXPECT_EQ(Ctrl().GetView().GetShowIndex(), View::LingChong);
  Open(View::Mount);
  Ctrl().GetView().Close();
  Wait(0.2);
  // No tab is named here, so the mount tab can come only from what the window remembered across
  // Close.
  Ctrl().Open();
  Wait(0.2);
  EXPECT_EQ(Ctrl().GetView().GetShowIndex(), View::Mount);
}

TEST_F(GrowthWindowTest, ATutorialFindsTheDevourButtonOnceThePetTabIsLoaded) {
  PushPet(5);
  PushMount(5);
  Open(View::Mount);
  // Opening the window on the mount tab is not enough: the lookup stays empty until the pet page,
  // which holds the button, has been loaded.
  EXPECT_FALSE(GuideTargets::Instance().Find(GuideModuleName::MountLingChong,
                                             GuideUIName::OpenLingchongDevour));
  Open(View::LingChong);
  const std::optional<GuideTarget> target = GuideTargets::Instance().Find(
      GuideModuleName::MountLingChong, GuideUIName::OpenLingchongDevour);
  ASSERT_TRUE(target);
  target->Press();
  EXPECT_TRUE(WaitFor([] { return IsShown("LingChongDevourView"); }, 5));
}

// The first cell wins whenever it has stock, even if the second has more: {3, 5} gives 0. In all
// other cases the answer is 1, also when both are empty.
TEST_F(GrowthWindowTest, TheFirstStockedItemIsChosenElseTheSecond) {
  // Bag counts of the large and the small item, and the cell chosen on show.
  const std::tuple<int64_t, int64_t, int> cases[] = {{3, 5, 0}, {0, 5, 1}, {3, 0, 0}, {0, 0, 1}};
  PushMount(5);
  for (const auto& [large, small, chosen] : cases) {
    std::map<int, ItemDataWrapper> grids;
    // A count of 0 leaves the item out of the bag altogether instead of laying in a stack of 0.
    if (large > 0) grids[0] = {.item_id = kLarge, .num = large};
    if (small > 0) grids[1] = {.item_id = kSmall, .num = small};
    Deal(grids);
    // The cell is chosen on show, so the window must close between cases for the next Open to
    // choose again.
    Ctrl().GetView().Close();
    Wait(0.2);
    MountLingChongBodyPage& page = Open(View::Mount);
    EXPECT_EQ(page.GeConsumeItemSelect(), chosen) << large << " " << small;
  }
}

TEST_F(GrowthWindowTest, TheBarShowsTheBlessingAndIsFullAtTheLastStar) {
  PushMount(5, 35);
  Open(View::Mount);
  // Just the gathered part is compared; the need after the slash is left open.
  EXPECT_THAT(TextOf("MountLingChongView/lbl_upstar_progress_num"), testing::StartsWith("35/"));
  EXPECT_FALSE(IsShown("MountLingChongView/img_image_max_level"));
  PushMount(kLastMountStar);
  Wait(0.2);
  EXPECT_EQ(TextOf("MountLingChongView/lbl_upstar_progress_num"), "-- / --");
  EXPECT_TRUE(IsShown("MountLingChongView/img_image_max_level"));
}

TEST_F(GrowthWindowTest, ARebirthPointShowsTheStoneInPlaceOfTheItems) {
  PushPet(MountLingChongData::kRebirthStar);
  Deal({{0, {.item_id = kRebirthStone, .num = 1}}});
  Open(View::LingChong);
  EXPECT_FALSE(IsShown("MountLingChongView/lbl_upstar_progress_num"));
  EXPECT_FALSE(IsShown("MountLingChongView/lbl_consume_item_text"));
  // The label that Open waits for stays visible at a rebirth point with other words, so the same
  // helper works here.
  EXPECT_EQ(TextOf("MountLingChongView/lbl_jingjie"), "Rebirth needs:");
}

// The open window swaps the star items for the stone when the mount reaches the rebirth point, and
// back when the first star after it arrives with nothing gathered.
TEST_F(GrowthWindowTest, AnOpenWindowRebuildsTheTabAtARebirthPointAndAfterIt) {
  Deal({{0, {.item_id = kLarge, .num = 3}}, {1, {.item_id = kRebirthStone, .num = 1}}});
  PushMount(MountLingChongData::kRebirthStar - 1);
  MountLingChongBodyPage& page = Open(View::Mount);
  // Looks the placeholder up afresh at each call, since a rebuild may replace its nodes. A missing
  // placeholder, an empty one and a hidden cell all count as not shown.
  const auto large_cell_shown = [&page] {
    const Node* place = page.FindNode("ph_consume_item_pos_1");
    return place && !place->Children().empty() && place->Children().front()->IsVisible();
  };
  ASSERT_TRUE(large_cell_shown());
  // Star, blessing, and whether the large item's cell is shown after the message.
  const std::tuple<int, int64_t, bool> steps[] = {
      {MountLingChongData::kRebirthStar, 0, false}, {101, 30, false}, {101, 0, true}};
  // The steps run in one open window and build on each other. At {101, 30} the star is past the
  // rebirth point but the blessing is not 0, so the cell stays away; {101, 0} brings it back.
  for (const auto& [star, bless, shown] : steps) {
    PushMount(star, bless);
    Wait(0.2);
    EXPECT_EQ(large_cell_shown(), shown) << star << " " << bless;
  }
}

// Star 11 is the first star of the second grade: its look pops up, and the ten stars of the
// first grade go out before the new one flies to its place.
TEST_F(GrowthWindowTest, ANewGradeShowsItsLookAndRelightsFromTheFirstStar) {
  PushMount(10);
  MountLingChongBodyPage& page = Open(View::Mount);
  EXPECT_EQ(page.LitStars(), 10);
  PushMount(11);
  // Shorter than the star's flight, so the checks below see the star still in the air and none
  // lit.
  Wait(0.1);
  const AppearanceNewImageView& popup = AppearanceCtrl::Instance().GetNewImageView();
  ASSERT_TRUE(popup.IsOpen());
  ASSERT_TRUE(popup.Params());
  EXPECT_EQ(popup.Params()->grade_num, 2);
  EXPECT_EQ(popup.Params()->id, 2);
  EXPECT_DOUBLE_EQ(popup.Params()->time, 0.15);
  EXPECT_TRUE(page.IsStarFlying());
  EXPECT_EQ(page.LitStars(), 0);
  // A star counts as lit once it has landed, so the count goes from 0 to 1 after the full flight.
  Wait(MountLingChongBodyPage::kStarFlightSeconds + 0.1);
  EXPECT_EQ(page.LitStars(), 1);
  PushMount(12);
  Wait(0.1);
  EXPECT_EQ(page.LitStars(), 1) << "a star within the grade keeps the others lit";
}

TEST_F(GrowthWindowTest, BelowTheTenthGradeTheNextLookCanBeBrowsedButNotUsed) {
  PushMount(5);  // Grade 1.
  MountLingChongBodyPage& page = Open(View::Mount);
  EXPECT_EQ(page.DisplayIndex(), 1);
  page.AdvancedOnClickBtnArrow(MountLingChongBodyPage::kBrowseRight);
  Wait(0.1);
  EXPECT_EQ(page.DisplayIndex(), 2);
  EXPECT_TRUE(IsShown("MountLingChongView/img_image_not_open"));
  EXPECT_FALSE(IsShown("MountLingChongView/btn_use_image"));
  // The first step goes back from 2 to 1; the second must stop there, as 1 is the lowest look.
  page.AdvancedOnClickBtnArrow(MountLingChongBodyPage::kBrowseLeft);
  page.AdvancedOnClickBtnArrow(MountLingChongBodyPage::kBrowseLeft);
  EXPECT_EQ(page.DisplayIndex(), 1);
}

TEST_F(GrowthWindowTest, TheTipBoxGrowsWithItsTextAndAnyTapClosesIt) {
  // The height is the larger of the first two values plus the third plus 45: 70 + 20 + 45 = 135
  // here, and 60 + 20 + 45 = 125 below.
  EXPECT_FLOAT_EQ(MountLingChongDisplayBox::BoxHeightOf(70, 30, 20), 70 + 20 + 45);
  EXPECT_FLOAT_EQ(MountLingChongDisplayBox::BoxHeightOf(40, 60, 20), 60 + 20 + 45);
  Ctrl().DisplayBoxOpen({.top_text = "Title", .body_text = "Words"});
  ASSERT_TRUE(WaitFor([] { return IsShown("MountLingChongDisplayBox/rich_display_body"); }, 5));
  // The tap goes to a point on the screen and not to a named button, since no particular node has
  // to be hit to close the box.
  Play("tap 20 20");
  Wait(0.2);
  EXPECT_FALSE(Ctrl().GetDisplayBox().IsOpen());
}

}  // namespace
}  // namespace corvanth
