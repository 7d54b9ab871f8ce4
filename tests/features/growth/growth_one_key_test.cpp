/*
 * Drives the mount and pet growth window, the devour window and the tip box through their real
 * nodes and checks what they show and send. State goes in as server messages and bag contents, the
 * tests tap buttons or call the page's part, and results come back from the recorded requests, the
 * node texts and the views' own getters. The mount, pet and bag state is set before the window
 * opens, and the request record is cleared just before the step being measured. Nothing answers a
 * request by itself: a star rises or an item runs out when the test pushes that change.
 */
#include <tuple>

#include "engine/nodes/sprite.h"
#include "features/growth/mount_lines/ling_chong_devour_view.h"
#include "features/growth/mount_lines/mount_ling_chong_body_page.h"
#include "features/growth/mount_lines/mount_ling_chong_ctrl.h"
#include "features/growth/mount_lines/mount_ling_chong_display_box.h"
#include "features/growth/mount_lines/mount_ling_chong_view.h"
#include "features/guidance/item_prompts/item_prompts.h"
#include "framework/language.h"
#include "player/items/bag_ctrl.h"
#include "player/role/role_data.h"
#include "player/shop/operate_results.h"
#include "player/shop/shop_data.h"
#include "protocol/game_enum.h"
#include "protocol/mount_lines.h"
#include "protocol/recharge.h"
#include "protocol/role.h"
#include "support/item_fixture.h"
#include "ui/controls/number_bar.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

using View = MountLingChongView;

// The mount's star items: the large adds 150 blessing, the small 10. Its stars need 150 below the
// eleventh and 420 at star 99; a step takes 0.2 s.
constexpr int kLarge = 26345;
constexpr int kSmall = 26344;
constexpr int kPetStone = 23551;
constexpr int kPetFood = 23560;
constexpr int kMountLevelPill = 22729;
constexpr double kStep = 0.2;

// Shared helpers for the growth tests. They set up a mount, a pet and a bag, open one tab of the
// window and read back what the upstar loop sent.
class GrowthOneKeyTest : public ItemTest {
 protected:
  static MountLingChongCtrl& Ctrl() { return MountLingChongCtrl::Instance(); }

  // Stands in for the server's answer, so a second call while the loop runs is how a test makes a
  // star rise. Leaving out the blessing sets it to 0, as after a star has just been gained.
  void PushMount(int star, int64_t bless = 0) {
    SCMountInfo info;
    info.mount_star_level = star;
    info.upstar_bless_val = bless;
    Push(info);
  }

  void PushPet(int star, int level, int64_t exp = 0) {
    SCLingChongInfo info;
    info.star_level = star;
    info.level = level;
    info.uplevel_exp_val = exp;
    Push(info);
  }

  // Puts the large item in grid 0 and the small one in grid 1, and leaves out a grid whose count
  // is 0. The map describes the whole bag, so Stock(0, 0) empties it, which is how the tests make
  // a running loop go dry. Lines other than the mount pass their own pair of item ids.
  void Stock(int64_t large, int64_t small, int large_id = kLarge, int small_id = kSmall) {
    std::map<int, ItemDataWrapper> grids;
    if (large > 0) grids[0] = {.item_id = large_id, .num = large};
    if (small > 0) grids[1] = {.item_id = small_id, .num = small};
    Deal(grids);
  }

  // Waits until the window's label is visible, then 0.2 s more, before handing out the page. The
  // check is an EXPECT because a fatal assertion cannot be used in a function that returns a
  // value, so a timeout is recorded and the code runs on. The page is dereferenced without a test,
  // so the tab must be one that has a body page.
  MountLingChongBodyPage& Open(int tab) {
    Ctrl().Open(tab);
    EXPECT_TRUE(WaitFor([] { return IsShown("MountLingChongView/lbl_jingjie"); }, 5));
    Wait(0.2);
    return *Ctrl().GetView().FindPage<MountLingChongBodyPage>(tab);
  }

  // The items that the mount's upstar requests named, in order.
  std::vector<int> MountRaises() {
    // Other mount requests, such as the one for rebirth, are skipped, so an empty result means no
    // star was asked for, not that nothing was sent.
    std::vector<int> items;
    for (const CSMountReq& request : Sent().All<CSMountReq>()) {
      if (request.req_type == MOUNT_OPERA_TYPE::MOUNT_OPERA_TYPE_UPSTAR) {
        items.push_back(request.param1);
      }
    }
    return items;
  }

  static std::string MountButton() { return TextOf("MountLingChongView/btn_mount_upstar"); }
  // A path that finds no node, or a node that is not a push button, also gives false. A test that
  // expects false therefore does not prove by itself that the button is there.
  static bool IsEnabled(std::string_view path) {
    const auto* button = dynamic_cast<const PushButton*>(FindNode(path));
    return button && button->IsEnabled();
  }
};

TEST_F(GrowthOneKeyTest, TheLoopStepsAtItsRateAndMovesToTheStockedItemWithoutStopping) {
  PushMount(5);
  Stock(2, 0);
  MountLingChongBodyPage& page = Open(View::Mount);
  ASSERT_EQ(page.GeConsumeItemSelect(), 0);
  EXPECT_DOUBLE_EQ(page.Part()->StepSeconds(), kStep);
  // Opening the window may send requests of its own; clearing here leaves just those that the tap
  // causes.
  Sent().Clear();
  Tap("MountLingChongView/btn_mount_upstar");
  EXPECT_EQ(MountRaises(), std::vector<int>{kLarge}) << "the first step runs at once";
  EXPECT_EQ(MountButton(), "Stop");
  // One and a half steps is 0.3 s: past the second step at 0.2 s and short of the third at 0.4 s,
  // so exactly two requests are due.
  Wait(kStep * 1.5);
  EXPECT_EQ(MountRaises().size(), 2u);
  // The large item is spent; the small one keeps the loop going on the second cell.
  Stock(0, 5);
  Sent().Clear();
  // The clock now goes from about 0.3 s to 0.5 s and takes in the single step at 0.4 s, which must
  // already name the small item.
  Wait(kStep);
  EXPECT_EQ(MountRaises(), std::vector<int>{kSmall});
  EXPECT_EQ(page.GeConsumeItemSelect(), 1);
  EXPECT_EQ(MountButton(), "Stop");
  EXPECT_TRUE(page.Part()->IsRunning());
  // A tap on the stop text ends it.
  Tap("MountLingChongView/btn_mount_upstar");
  Sent().Clear();
  // Three step lengths, 0.6 s, give a loop that was still alive several chances to send, and small
  // items are still in the bag for it to spend.
  Wait(kStep * 3);
  EXPECT_TRUE(MountRaises().empty());
  EXPECT_EQ(MountButton(), "Auto Raise");
}

TEST_F(GrowthOneKeyTest, RunningDryOnTheSecondCellOffersToFillTheStarByRecharge) {
  int asked_item = 0;
  int asked_count = 0;
  const Token offer = QuickBuy::Instance().open_no_recharge_item.Override(
      [&](int item, int count, int) { asked_item = item, asked_count = count; });
  std::vector<std::pair<int, int>> quick_buys;
  const Token quick =
      GlobalEventSystem::Bind(KnapsackEventType::KNAPSACK_LECK_ITEM,
                              [&](int item, int count) { quick_buys.emplace_back(item, count); });
  // Star 99 needs 420; 35 are gathered, so 385 are missing: 39 small items.
  for (const int64_t history : {299, 300}) {
    // The two rounds lie on either side of the threshold: 299 must lead to the no-recharge view
    // and 300 to the quick-buy event. The total is pushed before the loop runs dry, since that is
    // when the choice is made.
    Push(SCChongZhiInfo{.history_recharge = history});
    PushMount(99, 35);
    Stock(0, 1);
    Open(View::Mount);
    Tap("MountLingChongView/btn_mount_upstar");
    // The single small item lets the loop start; taking it away before the next step makes that
    // step find nothing. No new mount state is pushed, so the blessing stays at 35 and the
    // shortage is still 420 - 35 = 385.
    Stock(0, 0);
    Wait(kStep * 2);
    EXPECT_EQ(MountButton(), "Auto Raise") << history;
    Ctrl().GetView().Close();
    Wait(0.2);
  }
  EXPECT_EQ(asked_item, kSmall) << "below the threshold, the no-recharge view";
  // The count is rounded up: 38 small items give 380, which is short of 385, while 39 give 390.
  EXPECT_EQ(asked_count, 39);
  // Exactly one entry also shows that the round at 299 did not raise the quick-buy event.
  ASSERT_EQ(quick_buys.size(), 1u) << "at the threshold, the quick-buy view";
  EXPECT_EQ(quick_buys.front(), std::pair(kSmall, 39));
  EXPECT_FALSE(Shows("You have no star items left."));
}

// The offer is the shop's own: every line's star items are for sale, and a role that never topped
// up sees the offer itself, not only its request.
TEST_F(GrowthOneKeyTest, EveryLinesStarItemsAreOfferedForSale) {
  for (const int tab : {View::Mount, View::LingChong, View::PKMount, View::LingQi}) {
    for (const MountLineItemRow& row :
         MountLingChongData::Instance().GetBaseImageUpgradeItem(*View::LineOfTab(tab))) {
      // The item lists come from the lines' own data, so an item added to a line later is checked
      // too. A price above 0 is what counts as being for sale here.
      EXPECT_GT(ShopData::GetItemGold(row.item_id), 0) << tab << " " << row.item_id;
    }
  }
  Push(SCChongZhiInfo{.history_recharge = 0});
  PushMount(99, 35);
  Stock(0, 1);
  Open(View::Mount);
  Tap("MountLingChongView/btn_mount_upstar");
  Stock(0, 0);
  // The offer is not overridden in this test, so the request has to travel all the way to the real
  // view and its recharge button.
  EXPECT_TRUE(WaitFor([] { return IsShown("QuickBuyNoFirstRecharge/btn_recharge"); }, 2));
}

TEST_F(GrowthOneKeyTest, RunningDryOnTheFirstCellOnlySaysSoAndALostTabSaysNothing) {
  int offers = 0;
  const Token offer =
      QuickBuy::Instance().open_no_recharge_item.Override([&](int, int, int) { ++offers; });
  PushMount(5);
  Stock(1, 0);
  Open(View::Mount);
  Tap("MountLingChongView/btn_mount_upstar");
  // Only large items were stocked, so the loop runs dry while the first cell is chosen. That gives
  // the message alone, whereas running dry on the second cell leads to an offer.
  Stock(0, 0);
  Wait(kStep * 2);
  EXPECT_TRUE(Shows(Lang("MountLingChong", "OneKeyNotItem")));
  EXPECT_EQ(offers, 0);

  // The loop has ended by now, so the next tap starts it again instead of stopping it. Both items
  // are stocked to let it run until the tab changes.
  Stock(5, 5);
  Tap("MountLingChongView/btn_mount_upstar");
  Ctrl().GetView().ChangeToIndex(View::PKMount);
  Wait(0.1);
  Sent().Clear();
  // Emptying the bag after the tab change is the real trial: a loop still running behind the
  // hidden tab would run dry here and could raise an offer.
  Stock(0, 0);
  Wait(kStep * 3);
  EXPECT_TRUE(MountRaises().empty()) << "a hidden tab spends nothing";
  EXPECT_EQ(offers, 0);
}

TEST_F(GrowthOneKeyTest, ClosingTheWindowEndsTheLoop) {
  PushMount(5);
  Stock(9, 9);
  Open(View::Mount);
  Tap("MountLingChongView/btn_mount_upstar");
  Ctrl().GetView().Close();
  Sent().Clear();
  // Four step lengths pass with 18 star items still in the bag, so silence can only come from the
  // loop having ended, not from a lack of items.
  Wait(kStep * 4);
  EXPECT_TRUE(MountRaises().empty());
}

TEST_F(GrowthOneKeyTest, RebirthPointsRefuseTheStartOnTheirLines) {
  // The line, its star level, the pet's level, and whether the loop may start.
  const std::tuple<int, int, bool> cases[] = {
      {View::Mount, 100, false},     {View::Mount, 200, true},     {View::LingChong, 100, false},
      {View::LingChong, 200, false}, {View::LingChong, 150, true}, {View::PKMount, 100, true}};
  // The lines differ: the mount is refused at star 100 but not at 200, the pet at both 100 and 200
  // but not at 150, and the PKMount tab is not refused at 100.
  for (const auto& [tab, star, starts] : cases) {
    // All three lines get the same star, whichever tab is under test, so a case cannot pick up a
    // star left by the case before.
    SCMountInfo mount;
    mount.mount_star_level = star;
    SCFightMountInfo fight;
    fight.mount_star_level = star;
    Push(mount);
    Push(fight);
    PushPet(star, 10);
    const auto items =
        MountLingChongData::Instance().GetBaseImageUpgradeItem(*View::LineOfTab(tab));
    // The next line indexes both entries, so a line without exactly two star items has to end the
    // test here.
    ASSERT_EQ(items.size(), 2u);
    // Five of each of the line's own items are in the bag, so a refusal cannot be put down to
    // missing stock.
    Stock(5, 5, items[0].item_id, items[1].item_id);
    MountLingChongBodyPage& page = Open(tab);
    // At a rebirth point the cells hide, but the choice stays with the cell chosen before.
    page.Part()->StartUpstar();
    EXPECT_EQ(page.Part()->IsRunning(), starts) << tab << " " << star;
    // Stops a loop that did start, so the next case begins from rest.
    page.Part()->StopUpstar();
    Ctrl().GetView().Close();
    Wait(0.2);
  }
}

TEST_F(GrowthOneKeyTest, AFlyingStarHoldsTheLoopAndLightsItsStarOnLanding) {
  // Star 5 needs 150 blessing and has 140, so one large item is enough to fill it. The push of
  // star 6 below plays the server's answer.
  PushMount(5, 140);
  Stock(9, 0);
  MountLingChongBodyPage& page = Open(View::Mount);
  Tap("MountLingChongView/btn_mount_upstar");
  PushMount(6);
  Wait(0.1);
  ASSERT_TRUE(page.IsStarFlying());
  EXPECT_EQ(page.LitStars(), 5) << "the sixth star lights when the flight ends";
  Sent().Clear();
  // Takes the time since the new star to 1.1 s. Several steps would have fallen due by then, with
  // items in the bag, so the flight must be what holds them back.
  Wait(1.0);
  EXPECT_TRUE(MountRaises().empty()) << "nothing is sent while the star flies";
  // At 1.7 s after the push the flight must be over. A longer flight animation needs this wait and
  // the one above adjusted together.
  Wait(0.6);
  EXPECT_FALSE(page.IsStarFlying());
  EXPECT_EQ(page.LitStars(), 6);
  Wait(kStep * 2);
  EXPECT_FALSE(MountRaises().empty()) << "and the loop goes on after it";
}

TEST_F(GrowthOneKeyTest, TheLastStarDarkensTheButtonAndStopsTheLoop) {
  PushMount(200);
  Stock(9, 9);
  MountLingChongBodyPage& page = Open(View::Mount);
  page.Part()->StartUpstar();
  ASSERT_TRUE(page.Part()->IsRunning());
  // Star 201 is the last. With 18 items left, neither the stopped loop nor the hidden reminder can
  // be explained by an empty bag.
  PushMount(201);
  Wait(0.2);
  EXPECT_FALSE(page.Part()->IsRunning());
  EXPECT_FALSE(IsEnabled("MountLingChongView/btn_mount_upstar"));
  EXPECT_FALSE(IsShown("MountLingChongView/img_mount_upstar_remind"));
}

TEST_F(GrowthOneKeyTest, ThePetsTopLevelReadsMaxAndItsRebirthWaitsForItsLevel) {
  // The top level is read from the data, so the test still holds when the level table grows.
  const int top = MountLingChongData::Instance().GetBaseLingChongUpMaxLeve();
  PushPet(50, top);
  Open(View::LingChong);
  EXPECT_EQ(TextOf("MountLingChongView/lbl_lingchong_next_level"), "Max");
  EXPECT_EQ(TextOf("MountLingChongView/lbl_lingchong_uplevel_num"), "0/0");
  EXPECT_FALSE(IsEnabled("MountLingChongView/btn_lingchong_devour"));

  // The stone and a high role level are given first, which leaves the pet's own level as the one
  // condition that changes in the loop: at star 100, level 99 is refused and level 100 allowed.
  Deal({{0, {.item_id = kPetStone, .num = 1}}});
  Play("/gm setrolelevel:400");
  for (const auto& [level, enabled] : {std::pair(99, false), std::pair(100, true)}) {
    PushPet(100, level);
    Wait(0.2);
    // The label names the level to come, LV.100 and then LV.101, so level 100 is a rebirth point
    // but not the top.
    EXPECT_EQ(TextOf("MountLingChongView/lbl_lingchong_next_level"), Format("LV.%d", level + 1));
    EXPECT_EQ(IsEnabled("MountLingChongView/btn_zhuansheng"), enabled) << level;
  }
  Sent().Clear();
  Tap("MountLingChongView/btn_zhuansheng");
  ASSERT_TRUE(Sent().Last<CSLingChongReq>());
  EXPECT_EQ(Sent().Last<CSLingChongReq>()->req_type,
            LINGCHONG_OPERA_TYPE::LINGCHONG_OPERA_TYPE_ZHUAN_SHENG);
}

// The mount's rebirth stone; its first rebirth wants role level 150, the second 300.
constexpr int kMountStone = 23550;

TEST_F(GrowthOneKeyTest, TheMountsRebirthAreaTakesThePartsPlaceAtItsRebirthStars) {
  // A copy of the current role with just the level changed, so the push leaves the role's other
  // fields as they were. Level 200 lies between the 150 of the first rebirth and the 300 of the
  // second, which is why star 100 enables the button and star 200 does not.
  RoleVo role = RoleData::Vo();
  role.level = 200;
  Push(SCRoleInfoAck{.attr_t = role});
  // The star level, the text shown (empty when the area hides), and whether rebirth is allowed.
  const std::tuple<int, std::string_view, bool> cases[] = {
      {50, "", false}, {100, "MountZhuanShen", true}, {200, "MountZhuanShenTow", false}};
  for (const auto& [star, text, enabled] : cases) {
    PushMount(star);
    Open(View::Mount);
    const bool area = !text.empty();
    EXPECT_EQ(IsShown("MountLingChongView/layout_zhuansheng"), area) << star;
    // The two layouts share one place, so exactly one of them may be visible at any star.
    EXPECT_EQ(IsShown("MountLingChongView/layout_mount_part"), !area) << star;
    if (area) {
      EXPECT_NE(TextOf("MountLingChongView/rich_zs_des").find(Lang("Boss", text)),
                std::string::npos)
          << star;
    }
    // No stone has been dealt yet, and still the button is enabled at star 100. The stone is
    // checked on the tap, as the steps after this loop show.
    EXPECT_EQ(IsEnabled("MountLingChongView/btn_zhuansheng"), enabled) << star;
    Ctrl().GetView().Close();
    Wait(0.2);
  }

  std::vector<std::pair<int, int>> missing;
  const Token lack =
      GlobalEventSystem::Bind(KnapsackEventType::KNAPSACK_LECK_ITEM,
                              [&](int item, int count) { missing.emplace_back(item, count); });
  PushMount(100);
  Open(View::Mount);
  Sent().Clear();
  Tap("MountLingChongView/btn_zhuansheng");
  // Without the stone the tap raises the lack event, with a count of 0, and sends no request to
  // the server.
  EXPECT_EQ(missing, (std::vector{std::pair(kMountStone, 0)})) << "without the stone";
  EXPECT_FALSE(Sent().Last<CSMountReq>());
  Deal({{0, {.item_id = kMountStone, .num = 1}}});
  Wait(0.2);
  Tap("MountLingChongView/btn_zhuansheng");
  ASSERT_TRUE(Sent().Last<CSMountReq>());
  EXPECT_EQ(Sent().Last<CSMountReq>()->req_type, MOUNT_OPERA_TYPE::MOUNT_OPERA_TYPE_ZHUAN_SHENG);
  // Still the one entry from the first tap: with the stone in the bag, the second tap sends the
  // request and reports no lack.
  EXPECT_EQ(missing.size(), 1u);
}

TEST_F(GrowthOneKeyTest, TheLevelPillStopsTheLoopAndIsOfferedForOneTouch) {
  PushMount(89);
  Stock(9, 9);
  MountLingChongBodyPage& page = Open(View::Mount);
  page.Part()->StartUpstar();
  // The pill has to be in the bag before star 90 arrives, because the arrival of that star is what
  // is expected to stop the loop. Put changes one grid and leaves the star items, so the loop does
  // not stop for want of them.
  Put(5, {.item_id = kMountLevelPill, .num = 1});
  PushMount(90);
  Wait(0.3);
  EXPECT_FALSE(page.Part()->IsRunning());
  EXPECT_TRUE(IsShown("MountLingChongView/img_level_word"));
  EXPECT_TRUE(WaitFor([] { return IsShown("KeyUseView"); }, 2));
}

// ---- Devouring ----

class LingChongDevourTest : public GrowthOneKeyTest {
 protected:
  static LingChongDevourView& Devour() { return Ctrl().GetDevourView(); }

  // A failed ASSERT here returns from this helper only; the calling test goes on with a window
  // that is not ready.
  void OpenDevour() {
    Ctrl().LingchongDevourOpen();
    ASSERT_TRUE(WaitFor([] { return IsShown("LingChongDevourView/btn_lingchong_devour"); }, 5));
    Wait(0.1);
  }

  std::vector<CSLingChongDevourEquip> Devours() { return Sent().All<CSLingChongDevourEquip>(); }
};

TEST_F(LingChongDevourTest, AnOpeningMarksFoodAndPlainGearUpToPurple) {
  PushPet(50, 10);
  Deal({{0, {.item_id = kPetFood, .num = 3}}});
  OpenDevour();
  EXPECT_EQ(Devour().DevourColor(), 3);
  EXPECT_EQ(Devour().DevourOrder(), LingChongDevourView::kAnyOrder);
  EXPECT_FALSE(Devour().IsLegendOne());
  // Places count from 1, so the food in grid 0 is place 1. The requests sent to the server use the
  // grid index, which counts from 0.
  ASSERT_EQ(Devour().SelectedPlaces(), std::vector<int>{1});
  EXPECT_NE(TextOf("LingChongDevourView/lbl_lingchong_devoru_num"), "+0");
  // The first colour choice drops gear but keeps the food; a hand mark gives way to a filter.
  Devour().SelectPlace(1);
  EXPECT_TRUE(Devour().SelectedPlaces().empty());
  EXPECT_EQ(TextOf("LingChongDevourView/lbl_lingchong_devoru_num"), "+0");
  // Applying a filter works out the marks afresh, so the food unmarked by hand a moment ago is
  // marked again.
  Devour().FlushDevourColor(1);
  EXPECT_EQ(Devour().SelectedPlaces(), std::vector<int>{1});
  Devour().SelectPlace(5);
  EXPECT_EQ(Devour().SelectedPlaces(), std::vector<int>{1}) << "empty places take no mark";
}

// The choice buttons are named as they are built, so only taps along their way show that the
// window finds each node it asks for; any it lacked would log an error and fail the test.
TEST_F(LingChongDevourTest, TheBuiltChoicesOfBothMenusFilterAndTheWindowClosesAtAnyPoint) {
  PushPet(50, 10);
  Deal({{0, {.item_id = kPetFood, .num = 1}}});
  OpenDevour();
  // Each row gives both filters as they stand after its taps, building on the rows before. The
  // second row sets the order to 4 and keeps the colour of the first; the third sets the colour to
  // 4 and keeps that order.
  const struct {
    const char* menu;
    const char* choice;
    int color;
    int order;
  } taps[] = {
      {"layout_devoru_color", "btn_devoru_color_1", LingChongDevourView::kNoEquipment,
       LingChongDevourView::kAnyOrder},
      {"layout_devoru_order", "btn_devoru_order_3", LingChongDevourView::kNoEquipment, 4},
      {"layout_devoru_color", "btn_devoru_color_3", 4, 4},
  };
  for (const auto& tap : taps) {
    SCOPED_TRACE(tap.choice);
    // The first tap unfolds the menu and the second picks from it, so the choice button can be
    // reached only in this order.
    Tap(std::string("LingChongDevourView/") + tap.menu);
    Tap(std::string("LingChongDevourView/") + tap.choice);
    EXPECT_EQ(Devour().DevourColor(), tap.color);
    EXPECT_EQ(Devour().DevourOrder(), tap.order);
  }
  // The menu is left unfolded when the window closes, which gives the last check its meaning: the
  // next opening must fold it again.
  Tap("LingChongDevourView/layout_devoru_color");
  Devour().Close();
  Wait(0.2);
  // Closed again as soon as it is asked for, before its layout has been built.
  Ctrl().LingchongDevourOpen();
  Devour().Close();
  Wait(0.2);
  OpenDevour();
  EXPECT_FALSE(IsShown("LingChongDevourView/layout_devoru_color_btn")) << "a menu opens closed";
}

TEST_F(LingChongDevourTest, MarkedCellsGoInBatchesAndTheLastAsksForARecount) {
  PushPet(50, 10);
  // The most grid indexes that one request may carry. A full bag of exactly this many must go in
  // one request with no empty one after it, and one more grid must start a second.
  const int most = GameEnum::LINGCHONG_DEVOUR_INDEX_MAX;
  for (const int extra : {0, 1}) {
    std::map<int, ItemDataWrapper> grids;
    for (int index = 0; index < most + extra; ++index)
      grids[index] = {.item_id = kPetFood, .num = 1};
    Deal(grids);
    OpenDevour();
    Sent().Clear();
    Tap("LingChongDevourView/btn_lingchong_devour");
    const std::vector<CSLingChongDevourEquip> sent = Devours();
    if (extra == 0) {
      ASSERT_EQ(sent.size(), 1u);
      // The recount flag belongs to the last request alone. With one batch, the first is also the
      // last, so it carries the flag.
      EXPECT_EQ(sent[0].is_recalc, 1);
      EXPECT_EQ(std::ssize(sent[0].index_list), most);
    } else {
      ASSERT_EQ(sent.size(), 2u);
      EXPECT_EQ(sent[0].is_recalc, 0);
      EXPECT_EQ(std::ssize(sent[0].index_list), most);
      EXPECT_EQ(sent[1].is_recalc, 1);
      // The grids run from 0 to most, so the one left over for the second batch has index most.
      EXPECT_EQ(sent[1].index_list, std::vector<int>{most});
    }
    EXPECT_FALSE(Devour().IsOpen());
    Wait(0.2);
  }
}

TEST_F(LingChongDevourTest, AGridThatNowHoldsSomethingElseIsNotDevoured) {
  PushPet(50, 10);
  Deal({{0, {.item_id = kPetFood, .num = 1}}, {1, {.item_id = kPetFood, .num = 2}}});
  OpenDevour();
  ASSERT_EQ(Devour().SelectedPlaces().size(), 2u);
  // While the window is open, grid 0 comes to hold a star item instead.
  Put(0, {.item_id = kLarge, .num = 1});
  Sent().Clear();
  Tap("LingChongDevourView/btn_lingchong_devour");
  ASSERT_EQ(Devours().size(), 1u);
  // Both grids were marked, but what a grid holds is checked again when the request is built. Grid
  // 0 drops out, which keeps the star item from being eaten, and grid 1 still goes.
  EXPECT_EQ(Devours()[0].index_list, std::vector<int>{1});
}

TEST_F(LingChongDevourTest, TheBagFullDialogAndTheTabBothOpenIt) {
  PushPet(50, 10);
  Deal({{0, {.item_id = kPetFood, .num = 1}}});
  Open(View::LingChong);
  Tap("MountLingChongView/btn_lingchong_devour");
  EXPECT_TRUE(WaitFor([] { return Devour().IsOpen(); }, 5));
  Devour().Close();
  Wait(0.2);
  // The prompt reaches the window through a hook that other code fills in, so the test first makes
  // sure it is filled and then calls it as the dialog would.
  ASSERT_TRUE(ItemPrompts::Instance().open_devour.Provided());
  ItemPrompts::Instance().open_devour();
  EXPECT_TRUE(WaitFor([] { return Devour().IsOpen(); }, 5));
}

}  // namespace
}  // namespace corvanth

namespace corvanth {
namespace {

// A pill badge hops in place however often the tab is redrawn mid-hop.
TEST_F(GrowthOneKeyTest, APillBadgeHopsInPlaceThroughRedraws) {
  constexpr int kFirstMountPill = 23501;
  constexpr float kHopHeight = 5;
  PushMount(50);
  Deal({{0, {.item_id = kFirstMountPill, .num = 10}}});
  Open(View::Mount);
  // The pointer is taken once and read after every redraw, so a redraw has to keep this node and
  // not build a new one in its place.
  const Node* badge = FindNode("MountLingChongView/ph_shuxingdan_pos_1/img_shuxing_dan_jia");
  ASSERT_TRUE(badge);
  const float ground = badge->BoundsOnScreen().y;
  float highest = ground;
  for (int redraw = 0; redraw < 12; ++redraw) {
    // The blessing runs from 0 to 11, so each push after the first brings a changed value. Twelve
    // waits of 0.13 s span about 1.6 s and catch the badge at different heights.
    PushMount(50, redraw);
    Wait(0.13);
    highest = std::max(highest, badge->BoundsOnScreen().y);
  }
  // The limit is measured from the starting height. If a redraw began a new hop from wherever the
  // badge was, the hops would add up and pass 5.5.
  EXPECT_LE(highest - ground, kHopHeight + 0.5F);
}

// The tip box's bottom edge stays on the point given, and a longer body grows it upwards.
TEST_F(GrowthOneKeyTest, TheTipBoxGrowsUpwardsFromItsBottomPoint) {
  const auto open = [this](std::string body) {
    // The second call finds the box already open, so it also checks that new text replaces the old
    // and the box is laid out again. The short wait gives that layout time to settle before the
    // bounds are read.
    Ctrl().DisplayBoxOpen(
        {.top_text = "Vigour Pill\nUsed 3/10", .body_text = std::move(body), .x = 600, .y = 200});
    EXPECT_TRUE(WaitFor([] { return IsShown("MountLingChongDisplayBox/rich_display_body"); }, 5));
    Wait(0.1);
    return FindNode("MountLingChongDisplayBox/layout_display_panel")->BoundsOnScreen();
  };
  const Rect short_box = open("One line.");
  std::string long_body;
  for (int line = 0; line < 8; ++line) long_body += "A line of the body that wraps. ";
  const Rect long_box = open(long_body);
  EXPECT_GT(long_box.height, short_box.height + 60);
  // Screen y grows upwards, so a rectangle's y is its bottom edge. Both boxes must rest on 200,
  // while x = 600 is the middle of the box and not its left edge.
  EXPECT_NEAR(short_box.y, 200, 1);
  EXPECT_NEAR(long_box.y, 200, 1);
  EXPECT_NEAR(long_box.x + long_box.width / 2, 600, 1);
  // Measured while the box still shows the long body, the harder case for keeping the text inside.
  const Rect body = FindNode("MountLingChongDisplayBox/rich_display_body")->BoundsOnScreen();
  EXPECT_GE(body.y, long_box.y) << "the body stays inside the box";
  EXPECT_GE(body.x, long_box.x);
  const Rect close = FindNode("MountLingChongDisplayBox/btn_display_close")->BoundsOnScreen();
  const Rect title = FindNode("MountLingChongDisplayBox/rich_display_top")->BoundsOnScreen();
  EXPECT_FALSE(close.Intersects(title)) << "the close button stands clear of the name";
  SaveShot("growth_tip_box");
}

// The badge's digits end in the arrow picture, as the advancement tabs' do.
TEST_F(GrowthOneKeyTest, APillBadgeCountsInDigitsFollowedByTheArrow) {
  constexpr int kFirstMountPill = 23501;
  PushMount(50);
  Deal({{0, {.item_id = kFirstMountPill, .num = 10}}});
  Open(View::Mount);
  const Node* badge = FindNode("MountLingChongView/ph_shuxingdan_pos_1/img_shuxing_dan_jia");
  ASSERT_TRUE(badge);
  ASSERT_FALSE(badge->Children().empty());
  const auto* digits = dynamic_cast<const NumberBar*>(badge->Children().back().get());
  ASSERT_NE(digits, nullptr);
  std::vector<std::string> glyphs;
  // A lambda cannot name itself, so it is handed itself as an argument to walk the tree. A node
  // comes before its children and the children in order, so the last glyph collected is the last
  // picture in the bar.
  const auto collect = [&glyphs](const Node& node, const auto& self) -> void {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
      // Sprites without a picture are left out, so one at the end cannot take the place of the
      // arrow.
      if (!sprite->PicturePath().empty()) glyphs.push_back(sprite->PicturePath());
    }
    for (const auto& child : node.Children()) self(*child, self);
  };
  collect(*digits, collect);
  ASSERT_FALSE(glyphs.empty());
  EXPECT_EQ(glyphs.back(), "res/xui/common/num_135_lookup.png");
}

}  // namespace
}  // namespace corvanth
