/*
 * Tests fishing from its model up to its window by pushing reports in and reading back the stored
 * data, the nodes on screen and the requests sent. Every test starts with the activity open and
 * five ordinary baits in the bag. PushUser moves the angler from one status to the next, and the
 * window and its panels answer with pictures, prompts and requests. Sent requests pile up during a
 * test, so many tests clear them just before the step they want to count. Tests of the window call
 * OpenPond first, because Panels() goes through the window.
 */
#include <optional>
#include <string>
#include <vector>

#include "base/event_bus.h"
#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/arenas/kuafu_fishing/fishing_ctrl.h"
#include "features/arenas/kuafu_fishing/fishing_panels.h"
#include "features/arenas/kuafu_fishing/fishing_rank_panel_view.h"
#include "features/arenas/kuafu_fishing/fishing_view.h"
#include "features/social/chat/chat_msg_info.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/cross_server.h"
#include "protocol/fishing.h"
#include "protocol/knapsack.h"
#include "protocol/role.h"
#include "protocol/shop.h"
#include "support/scene_fixture.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

using Panel = FishingPanels::Panel;

// The position in this array is the bait's number in the model: 0 is the ordinary one. The rows on
// screen count from 1, so ph_bait_list_3 sells kBaitItems[2].
constexpr int kBaitItems[] = {26930, 26931, 26932};

class FishingTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Gives the role a known id, so that a catch or a big fish reported under kMainRoleId counts
    // as the player's own.
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::role_id, kMainRoleId);
    Baits(5, 0, 0);
    SetActivity(ACTIVITY_STATUS::OPEN);
  }

  // Pushes a bag that holds just these baits. A count of zero leaves its grid out, so Baits(0, 0,
  // 3) sends one entry, at index 2, and Baits(0, 0, 0) sends none. Tests also use it to take bait
  // away, which relies on the pushed list replacing the earlier one.
  void Baits(int ordinary, int fine, int golden) {
    std::map<int, ItemDataWrapper> grids;
    const int counts[] = {ordinary, fine, golden};
    for (int i = 0; i < 3; ++i) {
      if (counts[i] > 0) grids[i] = {.item_id = kBaitItems[i], .num = counts[i], .index = i};
    }
    Push(SCKnapsackInfoAck{40, 40, grids});
  }

  // The next switch is put 1800 seconds ahead of the server's clock for a closed activity as well
  // as an open one.
  void SetActivity(ACTIVITY_STATUS status) {
    Push(SCActivityStatus{
        .activity_type = ACTIVITY_TYPE::kf_FISHING,
        .status = static_cast<int>(status),
        .next_status_switch_time = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 1800});
  }

  // Takes its own copy, so a test can keep one report, change a field and push it again. The step
  // gives the window a chance to follow before anything is checked.
  void PushUser(SCFishingUserInfo info) {
    Push(info);
    Step();
  }

  // Fields not named here keep their defaults, so a test sets steal counts, news or gears on the
  // result before pushing it. The target row is index 1, the same one a fresh model starts with.
  static SCFishingUserInfo At(int status, int flags = 0) {
    return {.fishing_status = status, .special_status_flag = flags, .least_count_cfg_index = 1};
  }

  // The protocol constant is a bit's position, and special_status_flag wants the mask.
  static constexpr int kAuto = 1 << SPECIAL_STATUS_AUTO_FISHING;

  void OpenPond() {
    FishingCtrl::Instance().Open();
    Step(2);
  }

  // Returns the matching requests in the order they were sent, counted since the last
  // Sent().Clear() or, without one, since the log began.
  std::vector<CSFishingOperaReq> Requests(int opera_type) {
    std::vector<CSFishingOperaReq> found;
    for (const CSFishingOperaReq& request : Sent().All<CSFishingOperaReq>()) {
      if (request.opera_type == opera_type) found.push_back(request);
    }
    return found;
  }

  static FishingData& Data() { return FishingCtrl::Instance().Data(); }
  // Follows the window's pointer to its panels, so the tests call it after OpenPond().
  static FishingPanels& Panels() { return *FishingCtrl::Instance().View().Panels(); }
};

// ---- The model -------------------------------------------------------------------------------

TEST_F(FishingTest, AFreshModelFishesByHandWithTheOrdinaryBaitAndTheSecondTargets) {
  EXPECT_EQ(Data().GetAutoFishFlag(), 0);
  EXPECT_EQ(Data().GetSelectedBait(), 0);
  EXPECT_EQ(Data().GetBaitNum(), 5);
  EXPECT_EQ(Data().GetStealFishCount(), 0);
  const std::vector<FishInfoEntry> all = Data().GetAllFishInfo();
  ASSERT_EQ(all.size(), 1U);
  EXPECT_EQ(all[0].least_count_cfg_index, 1);
  // A fresh entry has caught nothing, so the tally shows row 1's seven targets with a score of 0.
  // The last target is 0, which asks for no catch at all.
  const FishTally tally = Data().Tally(all[0]);
  std::vector<int> targets;
  for (const FishTallyLine& line : tally.lines) targets.push_back(line.target);
  EXPECT_EQ(targets, (std::vector<int>{18, 8, 8, 7, 7, 3, 0}));
  EXPECT_EQ(tally.score, 0);
  EXPECT_EQ(Data().GetBuyCountGold(3), std::nullopt);
}

TEST_F(FishingTest, BaitsAreChosenOneAtATimeAndAutomaticFishingMovesOnToABaitInStock) {
  Baits(0, 0, 3);
  Data().SetBaitSelectFlag(1, true);
  EXPECT_EQ(Data().GetSelectedBait(), 1) << "by hand the ticked bait stands, stock or not";
  EXPECT_EQ(Data().GetBaitNum(), 0);
  // The bag holds golden bait only. Once the automatic flag arrives, the choice moves from bait 1,
  // of which there is none, to bait 2, and the old tick goes with it.
  PushUser(At(FISHING_STATUS_WAITING, kAuto));
  EXPECT_EQ(Data().GetSelectedBait(), 2);
  EXPECT_TRUE(Data().GetBaitSelectFlag().at(2));
  EXPECT_FALSE(Data().GetBaitSelectFlag().at(1));
  // Automatic fishing goes off first, because while it is on it picks a bait in stock itself. By
  // hand, unticking the only ticked bait leaves no choice, and the count is 0 although three
  // golden baits are in the bag.
  PushUser(At(FISHING_STATUS_WAITING));
  Data().SetBaitSelectFlag(2, false);
  EXPECT_EQ(Data().GetSelectedBait(), std::nullopt);
  EXPECT_EQ(Data().GetBaitNum(), 0);
}

// The bait rows, the anglers' figures and the news rows each show their record.
TEST_F(FishingTest, TheListItemsShowTheirRecords) {
  // Bait 0 is ticked from the start and now missing, so row 1 shows its picture for being out. Row
  // 2 is just as empty but unticked, so it only offers its purchase button.
  Baits(0, 0, 3);
  SCFishingUserInfo info = At(FISHING_STATUS_WAITING);
  info.steal_fish_count = 9;
  // The values are the thief's name, the number of fish, the fish type and the stolen flag. Wren's
  // flag of 1 selects "FishNewsTxt" and Moss's 0 selects "FishNewsTxt2". Type 99 has no row in the
  // fish table.
  info.be_news_list = {{"Wren", 2, 1, 1}, {"Moss", 3, 2, 0}, {"Nobody", 1, 99, 0}};
  PushUser(info);
  Push(SCFishingRandUserInfo{
      {{.uuid = 5, .user_name = "Ash", .prof = 21}, {.uuid = 6, .user_name = "Fern", .prof = 12}}});
  OpenPond();
  EXPECT_FALSE(IsShown("ph_bait_list_1/btn_buy_bait"));
  EXPECT_TRUE(IsShown("ph_bait_list_2/btn_buy_bait"));
  EXPECT_TRUE(IsShown("ph_bait_list_1/img_yuer_bg")) << "the ticked bait is out";
  EXPECT_FALSE(IsShown("ph_bait_list_2/img_yuer_bg")) << "an unticked empty bait says nothing";
  // Gives an empty string when the node is missing, so an unfilled place can be compared like a
  // filled one. The cast requires the named node to be a sprite.
  const auto picture = [](int slot) {
    const Handle<Node> figure = FindNode(Format("ph_role_item_%d/img_role_show", slot));
    return figure ? static_cast<const Sprite&>(*figure).PicturePath() : std::string();
  };
  EXPECT_NE(picture(1).find("fisher_boy"), std::string::npos);
  EXPECT_NE(picture(2).find("fisher_girl"), std::string::npos);
  EXPECT_EQ(picture(3), "") << "a place without an angler stays empty";
  EXPECT_TRUE(IsShown("ph_role_item_1/layout_tou"));
  // At nine steals the control over the first angler was still shown; the tenth hides it.
  info.steal_fish_count = 10;
  PushUser(info);
  EXPECT_FALSE(IsShown("ph_role_item_1/layout_tou")) << "ten steals use up the free and bought";
  Tap("FishingView/layout_open_info");
  const std::string news = TextOf("FishingView/ph_news");
  EXPECT_NE(news.find(Lang("Fishing", "FishNewsTxt", "Wren", 2, "Saury")), std::string::npos);
  EXPECT_NE(news.find(Lang("Fishing", "FishNewsTxt2", "Moss", 3, "Prawn")), std::string::npos);
  EXPECT_EQ(news.find("Nobody"), std::string::npos) << "a fish without a row leaves its row empty";
}

// The finer baits are bought through the shop's purchase dialog, in the count chosen there.
TEST_F(FishingTest, AFinerBaitIsBoughtThroughTheShopsPurchaseDialog) {
  OpenPond();
  Tap("ph_bait_list_3/btn_buy_bait");
  ASSERT_TRUE(IsShown("ShopTip"));
  EXPECT_TRUE(Shows("Golden Bait"));
  // The dialog starts at one, so a single tap on plus makes the two that the request must carry.
  Play("tap ShopTip/btn_plus\ntap ShopTip/btn_buy");
  const auto bought = Sent().Last<CSShopBuy>();
  ASSERT_TRUE(bought);
  EXPECT_EQ(std::pair(bought->item_id, bought->item_num), std::pair(kBaitItems[2], 2));
  EXPECT_FALSE(IsShown("ShopTip"));
}

TEST_F(FishingTest, TheWindowOffersTheSecondAndThirdBaitsByName) {
  OpenPond();
  // Pointers to the two handlers let the loop call them directly on the window, without going
  // through the bait rows.
  const struct {
    void (FishingView::*buy)();
    const char* bait;
  } cases[] = {{&FishingView::OnClickBuyBait1, "Special Bait"},
               {&FishingView::OnClickBuyBait2, "Golden Bait"}};
  for (const auto& c : cases) {
    (FishingCtrl::Instance().View().*c.buy)();
    Step();
    EXPECT_NE(TextOf("ShopTip").find(c.bait), std::string::npos) << TextOf("ShopTip");
    // Closed between the cases, so that the next text read belongs to the next bait.
    Tap("ShopTip/btn_close_window");
  }
}

TEST_F(FishingTest, EveryTargetReachedDoublesTheScore) {
  // Row 0 wants 15 of the first fish, at 30 points each. With 15 caught the sum is 450 + 600 + 640
  // + 720 + 1200 + 2000 = 5610, doubled to 11220. With 14 the first term drops to 420 and one
  // target is missed, so 5580 stands undoubled. The third list has no seventh entry: it counts as
  // none caught and does not stop the doubling.
  const struct {
    std::vector<int> caught;
    int64_t score;
  } cases[] = {{{15, 12, 8, 6, 6, 4, 0}, 2 * (450 + 600 + 640 + 720 + 1200 + 2000)},
               {{14, 12, 8, 6, 6, 4, 0}, 420 + 600 + 640 + 720 + 1200 + 2000},
               {{15, 12, 8, 6, 6, 4}, 2 * (450 + 600 + 640 + 720 + 1200 + 2000)}};
  for (const auto& c : cases) {
    const FishTally tally = Data().Tally({.least_count_cfg_index = 0, .fish_num_list = c.caught});
    EXPECT_EQ(tally.score, c.score) << c.caught[0];
  }
}

TEST_F(FishingTest, CatchesGoToTheRoleOrItsSlotAndStrangersAreIgnored) {
  SCFishingUserInfo info = At(FISHING_STATUS_CAST);
  info.steal_fish_count = 3;
  PushUser(info);
  // Slots 1 and 3 are filled and slot 2 is left out, so the full list is the role and two members,
  // three entries in slot order.
  Push(SCFishingTeamMemberInfo{.member_uid_1 = 11,
                               .fish_num_list_1 = {1},
                               .member_uid_3 = 33,
                               .least_count_cfg_index_3 = 2});
  // The uid decides where a catch goes: the role's own id changes entry 0, 33 changes its slot,
  // and 99 matches nobody and is dropped.
  Push(SCFishingFishInfo{.uid = kMainRoleId, .least_count_cfg_index = 2, .fish_num_list = {4, 4}});
  Push(SCFishingFishInfo{.uid = 33, .least_count_cfg_index = 0, .fish_num_list = {9}});
  Push(SCFishingFishInfo{.uid = 99, .least_count_cfg_index = 0, .fish_num_list = {7}});
  const std::vector<FishInfoEntry> all = Data().GetAllFishInfo();
  ASSERT_EQ(all.size(), 3U);
  EXPECT_EQ(all[0].least_count_cfg_index, 2);
  EXPECT_EQ(all[0].fish_num_list, (std::vector<int>{4, 4}));
  EXPECT_EQ(all[1].role_id, 11);
  EXPECT_EQ(all[2].role_id, 33);
  EXPECT_EQ(all[2].fish_num_list, std::vector<int>{9});
  // Catch reports replace the fish and the target row but leave the steal count and the status
  // from the user report alone.
  EXPECT_EQ(Data().GetStealFishCount(), 3);
  EXPECT_EQ(Data().GetFishingUserInfo().fishing_status, FISHING_STATUS_CAST);
}

// ---- Steals ----------------------------------------------------------------------------------

TEST_F(FishingTest, AStealRunsTheBarOrOffersAPurchaseOrRefuses) {
  // Five steals are free: after four the bar runs, and after five another is offered for 10. With
  // three bought, eight steals bring neither the bar, nor an offer, nor the used-up notice. That
  // notice comes at ten.
  const struct {
    int made;
    int bought;
    bool bar;
    bool buy;
    bool used_up;
  } cases[] = {{4, 0, true, false, false},
               {5, 0, false, true, false},
               {8, 3, false, false, false},
               {10, 3, false, false, true}};
  for (const auto& c : cases) {
    SCFishingUserInfo info = At(FISHING_STATUS_WAITING);
    info.steal_fish_count = c.made;
    info.buy_steal_count = c.bought;
    PushUser(info);
    FishingCtrl::Instance().OnStealFishReqResult(77);
    Step(2);
    EXPECT_EQ(IsShown("FishProgressBar"), c.bar) << c.made;
    EXPECT_EQ(IsShown("Alert") && Shows(Lang("Fishing", "BuyTouCount", 10)), c.buy) << c.made;
    EXPECT_EQ(Shows(Lang("Fishing", "StealTip4")), c.used_up) << c.made;
    // Waits past the bar's full length, since the request goes out when the bar ends. A purchase
    // prompt still open is then declined, so that it cannot answer for the next case.
    Wait(FishingCtrl::kStealSeconds + 0.5);
    if (IsShown("Alert")) Tap("Alert/btn_cancel");
    Step();
  }
  // Four attempts leave one request, that of the first case, so neither a declined offer nor a
  // refusal sends a steal.
  const std::vector<CSFishingStealReq> steals = Sent().All<CSFishingStealReq>();
  ASSERT_EQ(steals.size(), 1U);
  EXPECT_EQ(steals[0].target_uuid, 77);
}

TEST_F(FishingTest, ABoughtStealNeedsTheGoldAndGoesOutBeforeTheSteal) {
  SCFishingUserInfo info = At(FISHING_STATUS_WAITING);
  info.steal_fish_count = 5;
  PushUser(info);
  // Five steals are made and no gold has been given yet. Accepting the offer therefore shows the
  // lack of gold and sends no purchase.
  FishingCtrl::Instance().OnStealFishReqResult(42);
  Step(2);
  Tap("Alert/btn_ok");
  Step();
  EXPECT_TRUE(Shows(Lang("Common", "NoEnoughGold")));
  EXPECT_TRUE(Requests(FISHING_OPERA_REQ_TYPE_BUY_STEAL_COUNT).empty());
  // With 100 gold the price of 10 can be paid. Since the first try sent nothing, the single
  // purchase counted below belongs to this one.
  Push(SCMoneyChange{.gold = 100});
  FishingCtrl::Instance().OnStealFishReqResult(42);
  Step(2);
  Tap("Alert/btn_ok");
  Wait(FishingCtrl::kStealSeconds + 0.5);
  EXPECT_EQ(Requests(FISHING_OPERA_REQ_TYPE_BUY_STEAL_COUNT).size(), 1U);
  ASSERT_EQ(Sent().Count<CSFishingStealReq>(), 1);
  const std::vector<MessageType> types = Sent().Types();
  const auto buy = std::find(types.begin(), types.end(), CSFishingOperaReq::kType);
  const auto steal = std::find(types.begin(), types.end(), CSFishingStealReq::kType);
  EXPECT_LT(buy - types.begin(), steal - types.begin());
}

TEST_F(FishingTest, AStealOfAFishWithoutARowNamesNoFishRatherThanTheLastOne) {
  Push(SCFishingStealResult{.is_succ = 1, .fish_type = 4});
  Step(2);
  EXPECT_TRUE(Shows(Lang("Fishing", "StealTip3", "Tuna")));
  // The first result has to be gone before the second is pushed, or its "Tuna" would still be on
  // screen for the check that it is not shown.
  Play("key escape");
  Wait(1);
  Push(SCFishingStealResult{.is_succ = 1, .fish_type = 42});
  Step(2);
  EXPECT_FALSE(Shows(Lang("Fishing", "StealTip3", "Tuna")));
  EXPECT_TRUE(Shows(Lang("Fishing", "StealTip3", "")));
}

// ---- The window ------------------------------------------------------------------------------

TEST_F(FishingTest, TheOperateControlCastsWaitsAndPullsByTheStatus) {
  OpenPond();
  // Opening may send requests of its own, which the check for an empty log must not see.
  Sent().Clear();
  Tap("FishingView/layout_operate");
  EXPECT_TRUE(Sent().All<CSFishingOperaReq>().empty()) << "no status yet";
  PushUser(At(FISHING_STATUS_WAITING));
  Tap("FishingView/layout_operate");
  ASSERT_EQ(Requests(FISHING_OPERA_REQ_TYPE_CASTING_RODS).size(), 1U);
  EXPECT_EQ(Requests(FISHING_OPERA_REQ_TYPE_CASTING_RODS)[0].param1, 0);
  PushUser(At(FISHING_STATUS_CAST));
  Tap("FishingView/layout_operate");
  EXPECT_TRUE(Shows(Lang("Fishing", "BePatient")));
  PushUser(At(FISHING_STATUS_HOOKED));
  // Each tap on a hooked line sends its own pull; the control does not wait for a new status in
  // between.
  Tap("FishingView/layout_operate");
  Tap("FishingView/layout_operate");
  EXPECT_EQ(Requests(FISHING_OPERA_REQ_TYPE_PULL_RODS).size(), 2U);
  // The status is still hooked here, so the missing bait is noticed before the status is looked
  // at: the tap brings the notice and the pulls stay at two.
  Baits(0, 0, 0);
  Tap("FishingView/layout_operate");
  EXPECT_TRUE(Shows(Lang("Fishing", "NoBait")));
  EXPECT_EQ(Requests(FISHING_OPERA_REQ_TYPE_PULL_RODS).size(), 2U);
}

// Declining the fee leaves the pending result as it was.
TEST_F(FishingTest, StartingAutomaticFishingConfirmsAPendingResultOnlyWithTheRealStart) {
  OpenPond();
  PushUser(At(FISHING_STATUS_PULLED));
  Push(SCFishingCheckEventResult{.event_type = FISHING_OLD_CHEST});
  Step(2);
  ASSERT_TRUE(Panels().IsShown(Panel::kChest));
  // From here the log must stay empty through the first prompt, which shows that neither asking
  // nor declining sends anything.
  Sent().Clear();
  Tap("FishingView/btn_autofishing");
  Step();
  Tap("Alert/btn_cancel");
  Step();
  EXPECT_TRUE(Sent().All<CSFishingOperaReq>().empty());
  EXPECT_TRUE(Panels().IsShown(Panel::kChest));
  Tap("FishingView/btn_autofishing");
  Step();
  Tap("Alert/btn_ok");
  Step();
  ASSERT_EQ(Requests(FISHING_OPERA_REQ_TYPE_AUTO_FISHING).size(), 1U);
  // A param1 of 1 starts automatic fishing; the test of the bait running out sees 0 for the stop.
  EXPECT_EQ(Requests(FISHING_OPERA_REQ_TYPE_AUTO_FISHING)[0].param1, 1);
  ASSERT_EQ(Requests(FISHING_OPERA_REQ_TYPE_CONFIRM_EVENT).size(), 1U);
  EXPECT_EQ(Requests(FISHING_OPERA_REQ_TYPE_CONFIRM_EVENT)[0].param1, 1);
  EXPECT_FALSE(Panels().IsShown(Panel::kChest));
}

TEST_F(FishingTest, AutomaticFishingCastsPullsAndStopsWhenTheBaitRunsOut) {
  OpenPond();
  SCFishingUserInfo paid = At(FISHING_STATUS_WAITING, kAuto);
  // Marks the fee as already paid for this report, unlike the test above, where starting brings up
  // the prompt.
  paid.is_consumed_auto_fishing = 1;
  Sent().Clear();
  PushUser(paid);
  EXPECT_FALSE(IsShown("FishingView/layout_operate"));
  // Waits a little over one delay, long enough for the automatic cast but not for many. The status
  // stays at waiting, yet one cast is all that may go out.
  Wait(FishingView::kAutoCastSeconds + 0.2);
  EXPECT_EQ(Requests(FISHING_OPERA_REQ_TYPE_CASTING_RODS).size(), 1U);
  paid.fishing_status = FISHING_STATUS_HOOKED;
  PushUser(paid);
  Wait(FishingView::kAutoPullSeconds + 0.2);
  EXPECT_EQ(Requests(FISHING_OPERA_REQ_TYPE_PULL_RODS).size(), 1U);
  // Without bait the next waiting status must not lead to a cast, so the count stays at one. A
  // single automatic request with param1 0 goes out instead, turning the mode off.
  Baits(0, 0, 0);
  paid.fishing_status = FISHING_STATUS_WAITING;
  PushUser(paid);
  Wait(FishingView::kAutoCastSeconds + 0.2);
  EXPECT_EQ(Requests(FISHING_OPERA_REQ_TYPE_CASTING_RODS).size(), 1U);
  const std::vector<CSFishingOperaReq> autos = Requests(FISHING_OPERA_REQ_TYPE_AUTO_FISHING);
  ASSERT_EQ(autos.size(), 1U);
  EXPECT_EQ(autos[0].param1, 0);
}

TEST_F(FishingTest, TheRankPollRunsFromTheBuildToTheReleaseAndTheCloseStopsFishing) {
  OpenPond();
  Sent().Clear();
  // Two periods and half a second more: exactly two polls fit, and the margin keeps the second
  // from falling on the edge.
  Wait(FishingView::kRankPollSeconds * 2 + 0.5);
  EXPECT_EQ(Requests(FISHING_OPERA_REQ_TYPE_RANK_INFO).size(), 2U);
  FishingCtrl::Instance().View().Close();
  Step();
  EXPECT_EQ(Requests(FISHING_OPERA_REQ_TYPE_STOP_FISHING).size(), 1U);
  EXPECT_FALSE(Data().GetFishingState());
  // A closed window would otherwise be released after a while, which would end the poll.
  // Cancelling that timer lets the test show that closing alone leaves the poll running.
  FishingCtrl::Instance().View().CancelReleaseTimer();
  Sent().Clear();
  Wait(FishingView::kRankPollSeconds * 2 + 0.5);
  EXPECT_EQ(Requests(FISHING_OPERA_REQ_TYPE_RANK_INFO).size(), 2U) << "closed, not released";
  FishingCtrl::Instance().View().Release();
  Sent().Clear();
  Wait(FishingView::kRankPollSeconds * 3);
  EXPECT_TRUE(Requests(FISHING_OPERA_REQ_TYPE_RANK_INFO).empty());
  // Two requests in one period would mean that the poll of the earlier build was still running
  // beside the new one.
  OpenPond();
  Sent().Clear();
  Wait(FishingView::kRankPollSeconds + 0.5);
  EXPECT_EQ(Requests(FISHING_OPERA_REQ_TYPE_RANK_INFO).size(), 1U) << "one poll after a rebuild";
}

TEST_F(FishingTest, TheTopThreeAnglersKeepTheirPlaceBeneathAMedal) {
  OpenPond();
  std::vector<FishingRankRow> rows;
  for (int i = 1; i <= 4; ++i)
    rows.push_back({.name = Format("Angler %d", i), .total_score = 50 - i});
  Push(SCCrossFishingScoreRankList{rows});
  Tap("FishingRankView/layout_img_btn");
  Wait(1);
  for (int place = 1; place <= 4; ++place) {
    const std::string row = Format("FishingRankView/ph_list_%d/", place);
    EXPECT_EQ(TextOf(row + "label_rank"), Format("%d", place));
    EXPECT_EQ(IsShown(row + "label_rank/img_medal"), place <= 3) << place;
    EXPECT_EQ(TextOf(row + "label_score"), Format("%d", 50 - place));
  }
}

// The drawer's glow draws the eye until the player has opened and closed it once.
TEST_F(FishingTest, TheRankDrawerLosesItsGlowAtItsFirstClose) {
  OpenPond();
  const auto tab = [] {
    return static_cast<const Sprite&>(*FindNode("FishingRankView/img_btn_flex")).PicturePath();
  };
  // Each row is the state after one tap: the first opens the drawer with its glow still on, the
  // second closes it and ends the glow, and the third opens it again without.
  const struct {
    bool open;
    bool glow;
    const char* tab;
  } taps[] = {{true, true, "btn_139"}, {false, false, "btn_138"}, {true, false, "btn_139"}};
  EXPECT_TRUE(IsShown("FishingRankView/img_tip_effect"));
  for (const auto& tap : taps) {
    Tap("FishingRankView/layout_img_btn");
    Wait(1);
    EXPECT_EQ(IsShown("FishingRankView/img_tip_effect"), tap.glow) << tap.open;
    EXPECT_NE(tab().find(tap.tab), std::string::npos) << tab();
  }
}

TEST_F(FishingTest, OpeningOutsideTheActivityClosesAtOnceWithoutAskingForAnglers) {
  SetActivity(ACTIVITY_STATUS::CLOSE);
  Sent().Clear();
  OpenPond();
  EXPECT_FALSE(IsShown("FishingView"));
  EXPECT_TRUE(Requests(FISHING_OPERA_REQ_TYPE_RAND_USER).empty());
  // The close that follows at once still sends its stop, although no fishing ever began.
  EXPECT_EQ(Requests(FISHING_OPERA_REQ_TYPE_STOP_FISHING).size(), 1U);
}

TEST_F(FishingTest, OtherPlayersNamesEnterTheStripTheNewsAndTheTipAsTheyAre) {
  OpenPond();
  // The name has the shape of a rich-text tag. If a text were built from it unescaped, the braces
  // would be read as markup and the whole name could not be found again. It arrives both in the
  // user report, for the news and the tip, and as a chat line, for the strip.
  const std::string name = "{wordcolor;#ff0000;Rex}";
  SCFishingUserInfo info = At(FISHING_STATUS_WAITING);
  info.be_news_list = {{.steal_user_name = name,
                        .this_stole_fish_count = 2,
                        .be_steal_fish_type = 1,
                        .is_be_stolen = 1}};
  PushUser(info);
  auto line = std::make_shared<ChatMsgInfo>();
  line->username = name;
  line->prof = 1;
  line->channel_type = CHANNEL_TYPE::WORLD;
  line->content = "{wordcolor;#00ff00;hi}";
  GlobalEventSystem::Fire(MainUIEventType::CHAT_CHANGE, ChatLine(line));
  Step(2);
  EXPECT_NE(TextOf("FishingView/rich_world_chat").find(name), std::string::npos);
  EXPECT_NE(TextOf("FishingView/lbl_fishing_talk_txt").find(name), std::string::npos);
  Tap("FishingView/layout_open_info");
  EXPECT_FALSE(IsShown("FishingView/layout_fishing_talk_tip"));
  EXPECT_NE(TextOf("FishingView/ph_news").find(name), std::string::npos);
}

// The chat strip lies inside the pond's band: its background, button and words are all over the
// water, so no fish swims between the box and its words.
TEST_F(FishingTest, TheChatStripAndItsButtonLieOverThePondsFish) {
  OpenPond();
  const Handle<Node> pond = FindNode("FishingView/layout_pond");
  ASSERT_TRUE(pond);
  for (const std::string_view name : {"img9_world_chat_bg", "btn_chat", "rich_world_chat"}) {
    const Handle<Node> node = FindNode(std::string("FishingView/") + std::string(name));
    ASSERT_TRUE(node) << name;
    // Z orders are compared between children of one parent, so the shared parent is checked before
    // the order.
    EXPECT_EQ(node->Parent(), pond->Parent()) << name;
    EXPECT_GT(node->ZOrder(), pond->ZOrder()) << name;
  }
}

// The catch log is folded away when the window is first built, and from then on stays as the player
// left it across closing and opening again; the talk tip stands in for it only while it is folded.
TEST_F(FishingTest, TheCatchLogStaysOutOrFoldedFromOneShowingToTheNext) {
  OpenPond();
  SCFishingUserInfo info = At(FISHING_STATUS_WAITING);
  info.be_news_list = {{.steal_user_name = "Wren",
                        .this_stole_fish_count = 1,
                        .be_steal_fish_type = 1,
                        .is_be_stolen = 1}};
  PushUser(info);
  EXPECT_FALSE(IsShown("FishingView/layout_fishing_log"));
  EXPECT_TRUE(IsShown("FishingView/layout_fishing_talk_tip"));
  // The log starts folded, so the first round's tap brings it out and the second round's folds it
  // again. Each state is then carried through a close and a reopening.
  for (const bool out : {true, false}) {
    SCOPED_TRACE(out);
    Tap("FishingView/layout_open_info");
    // Closed through the window itself, because the close button asks first while bait is left,
    // and five baits are.
    FishingCtrl::Instance().View().Close();
    Step(2);
    ASSERT_FALSE(IsShown("FishingView"));
    OpenPond();
    EXPECT_EQ(IsShown("FishingView/layout_fishing_log"), out);
    EXPECT_EQ(IsShown("FishingView/layout_fishing_talk_tip"), !out);
  }
}

TEST_F(FishingTest, TheLogOfItsOwnShowsTheCatchAndTheNews) {
  SCFishingUserInfo info = At(FISHING_STATUS_WAITING);
  info.be_news_list = {{.steal_user_name = "Wren",
                        .this_stole_fish_count = 1,
                        .be_steal_fish_type = 1,
                        .is_be_stolen = 1}};
  PushUser(info);
  // Opens the log by its route, without the pond window, so it has to fill itself from the stored
  // report.
  Play("route FishingLogView");
  EXPECT_TRUE(IsShown("FishingLogView/label_type_name_1"));
  EXPECT_NE(TextOf("FishingLogView/ph_news").find("Wren"), std::string::npos);
}

TEST_F(FishingTest, ChatFasterThanAFifthOfASecondShowsTheFirstAndThenOnlyTheNewest) {
  OpenPond();
  // Lets the redraw interval pass, so that the first line is drawn at once and not held back.
  Wait(1);
  // The lines arrive one step apart. The first is drawn straight away, the second is replaced
  // while it waits, and the third is what the strip shows once the interval is over.
  for (const char* words : {"first line", "second line", "third line"}) {
    auto line = std::make_shared<ChatMsgInfo>();
    line->channel_type = CHANNEL_TYPE::SYSTEM;
    line->content = words;
    GlobalEventSystem::Fire(MainUIEventType::CHAT_CHANGE, ChatLine(line));
    Step();
    if (std::string(words) == "first line") {
      EXPECT_NE(TextOf("FishingView/rich_world_chat").find("first"), std::string::npos);
    }
  }
  Wait(FishingView::kChatRedrawSeconds + 0.1);
  EXPECT_NE(TextOf("FishingView/rich_world_chat").find("third"), std::string::npos);
  EXPECT_FALSE(Shows("second line"));
}

// A voice line shows its bubble beside the strip; the next line of text takes it away.
TEST_F(FishingTest, AVoiceLineShowsItsBubbleUntilALineOfTextFollows) {
  OpenPond();
  Wait(1);
  auto voice = std::make_shared<ChatMsgInfo>();
  voice->channel_type = CHANNEL_TYPE::WORLD;
  voice->username = "Wren";
  voice->content_type = CHAT_CONTENT_TYPE::AUDIO;
  voice->content = "voice_1";
  GlobalEventSystem::Fire(MainUIEventType::CHAT_CHANGE, ChatLine(voice));
  Step();
  EXPECT_TRUE(IsShown("FishingView/chat_voice_item"));
  // Past the interval the line of text can be drawn in the next step, so the check need not wait
  // again.
  Wait(FishingView::kChatRedrawSeconds + 0.1);
  // A copy of the voice message with a new type and new words: sender and channel stay the same,
  // so they cannot be what removes the bubble.
  auto text = std::make_shared<ChatMsgInfo>(*voice);
  text->content_type = CHAT_CONTENT_TYPE::TEXT;
  text->content = "a bite at last";
  GlobalEventSystem::Fire(MainUIEventType::CHAT_CHANGE, ChatLine(text));
  Step();
  EXPECT_FALSE(IsShown("FishingView/chat_voice_item"));
  EXPECT_NE(TextOf("FishingView/rich_world_chat").find("a bite at last"), std::string::npos);
}

// The state picture follows the line; the hook picture tells a fish, an event and a big fish.
TEST_F(FishingTest, TheStateAndTheHookPicturesFollowTheCatch) {
  OpenPond();
  const auto picture = [](std::string_view name) {
    const Handle<Node> node = FindNode(std::string("FishingView/") + std::string(name));
    return node ? static_cast<const Sprite&>(*node).PicturePath() : std::string();
  };
  PushUser(At(FISHING_STATUS_CAST));
  EXPECT_NE(picture("img_state").find("fish_state_2"), std::string::npos);
  EXPECT_FALSE(IsShown("FishingView/img_unknow_event"));
  EXPECT_FALSE(IsShown("FishingView/img_hook_effect"));
  struct Case {
    int is_fish_event;
    int64_t big_fish_owner;
    const char* shown;
  };
  for (const Case& c :
       {Case{1, 0, "fish_hookup"}, Case{0, 0, "unknow_event"}, Case{0, 555, "big_fish"}}) {
    // Set before the report is pushed, since the picture is chosen when the report arrives. The
    // third case shows that another owner's id brings the big fish even though is_fish_event is 0,
    // which alone would give the unknown event.
    Data().SetFishingEventBigFish(c.big_fish_owner);
    SCFishingUserInfo hooked = At(FISHING_STATUS_HOOKED);
    hooked.is_fish_event = c.is_fish_event;
    PushUser(hooked);
    EXPECT_TRUE(IsShown("FishingView/img_unknow_event")) << c.shown;
    EXPECT_NE(picture("img_unknow_event").find(c.shown), std::string::npos) << c.shown;
    EXPECT_TRUE(IsShown("FishingView/img_hook_effect")) << c.shown;
  }
  // Taken while the picture is shown, so its rotation can still be read after the next report
  // hides it.
  const Handle<Node> event = FindNode("FishingView/img_unknow_event");
  ASSERT_TRUE(event);
  PushUser(At(FISHING_STATUS_WAITING));
  EXPECT_NE(picture("img_state").find("fish_state_1"), std::string::npos);
  EXPECT_FALSE(IsShown("FishingView/img_unknow_event"));
  EXPECT_FALSE(IsShown("FishingView/img_hook_effect"));
  EXPECT_FLOAT_EQ(event->Rotation(), 15) << "at rest, its wobble stopped";
  // An unset value and a stored 0 both pass, as either means that no big fish is known.
  EXPECT_EQ(Data().GetFishingEventBigFish().value_or(0), 0) << "the big fish is forgotten";
}

// Bait left makes the close ask first; with none it closes at once. Either way fishing stops.
TEST_F(FishingTest, TheCloseAsksOnlyWhileBaitIsLeft) {
  OpenPond();
  Tap("FishingView/btn_close_window");
  Step();
  EXPECT_TRUE(Shows(Lang("Fishing", "FishingCloseTip")));
  Tap("Alert/btn_cancel");
  Step();
  EXPECT_TRUE(FishingCtrl::Instance().View().IsOpen());
  Sent().Clear();
  Tap("FishingView/btn_close_window");
  Step();
  Tap("Alert/btn_ok");
  Step();
  EXPECT_FALSE(FishingCtrl::Instance().View().IsOpen());
  EXPECT_EQ(Requests(FISHING_OPERA_REQ_TYPE_STOP_FISHING).size(), 1U);

  // With an empty bag the same button closes the window without a prompt, and the stop is still
  // sent once.
  Baits(0, 0, 0);
  OpenPond();
  Sent().Clear();
  Tap("FishingView/btn_close_window");
  Step();
  EXPECT_FALSE(FishingCtrl::Instance().View().IsOpen());
  EXPECT_FALSE(IsShown("Alert"));
  EXPECT_EQ(Requests(FISHING_OPERA_REQ_TYPE_STOP_FISHING).size(), 1U);
}

TEST_F(FishingTest, ResultsFillTheirPanelsAndAutomaticFishingAnswersThem) {
  OpenPond();
  PushUser(At(FISHING_STATUS_PULLED));
  // The owner is not the role, so the panel asking for help opens. After 1.1 seconds its countdown
  // stands at 5.
  Push(SCFishingEventBigFish{.owner_uid = 555});
  Step(2);
  EXPECT_TRUE(Panels().IsShown(Panel::kLegendary));
  Wait(1.1);
  EXPECT_TRUE(Shows(Lang("Fishing", "HelpCountDown", 5)));
  // The result takes the place of the call for help: one panel goes and the trophy opens with the
  // fish's name.
  Push(SCFishingCheckEventResult{.event_type = FISHING_LEGENDARY_FISH, .param1 = 7, .param2 = 1});
  Step(2);
  EXPECT_FALSE(Panels().IsShown(Panel::kLegendary));
  EXPECT_TRUE(Panels().IsShown(Panel::kTrophy));
  EXPECT_TRUE(Shows("Sea Horse"));
  Tap("FishingView/btn_get");
  // The first trophy was put away by hand. This report switches automatic fishing on, so the next
  // trophy has to answer by itself.
  SCFishingUserInfo fish = At(FISHING_STATUS_PULLED, kAuto);
  fish.is_fish_event = 1;
  PushUser(fish);
  Push(SCFishingCheckEventResult{.event_type = FISHING_FISH_HOOK_UP, .param1 = 0});
  Step(2);
  EXPECT_TRUE(Shows(Lang("Fishing", "HookNoFish")));
  // Cleared after the tap on btn_get, so the one confirmation counted below is the timed one.
  Sent().Clear();
  Wait(FishingPanels::kTrophySeconds + 0.2);
  EXPECT_FALSE(Panels().IsShown(Panel::kTrophy));
  ASSERT_EQ(Requests(FISHING_OPERA_REQ_TYPE_CONFIRM_EVENT).size(), 1U);
  EXPECT_EQ(Requests(FISHING_OPERA_REQ_TYPE_CONFIRM_EVENT)[0].param1, 0);
}

TEST_F(FishingTest, ChestFisherAndRobberTellTheirEventAndAnswerThemselvesAfterASecond) {
  OpenPond();
  // Automatic fishing is on for the whole test, so every answer comes from a panel's timer and
  // none from a tap.
  PushUser(At(FISHING_STATUS_PULLED, kAuto));
  struct Case {
    int event_type;
    int param1;
    int param2;
    Panel panel;
    std::string caption;  // Of the fisher-or-robber panel's button.
    int confirm;          // What the answer sends.
  };
  // The chest has no caption to compare, so its string is never read. It confirms with 1, while
  // the fisher and the robber share one panel and confirm with 0.
  const Case cases[] = {
      {FISHING_OLD_CHEST, 0, 0, Panel::kChest, "", 1},
      {FISHING_OLD_FISHER, 1, 0, Panel::kFisherRobber, Lang("Fishing", "OldeFisherEventBtnText"),
       0},
      {FISHING_ROBBER, 1, 2, Panel::kFisherRobber, Lang("Fishing", "RobberEventBtnText"), 0},
  };
  for (const Case& c : cases) {
    Push(SCFishingCheckEventResult{
        .event_type = c.event_type, .param1 = c.param1, .param2 = c.param2});
    Step(2);
    ASSERT_TRUE(Panels().IsShown(c.panel)) << c.event_type;
    if (c.panel == Panel::kFisherRobber) {
      EXPECT_EQ(TextOf("FishingView/btn_event_assure"), c.caption) << c.event_type;
    }
    if (c.event_type == FISHING_OLD_FISHER) {
      EXPECT_NE(TextOf("FishingView/rich_event_desc").find("Spear"), std::string::npos)
          << "the old fisher names the gear he gives";
    }
    EXPECT_FALSE(FishingCtrl::Instance()
                     .View()
                     .Button(c.panel == Panel::kChest ? "btn_open" : "btn_event_assure")
                     .IsEnabled())
        << "automatic fishing answers for the player";
    // Cleared in each round, so that exactly one confirmation must belong to the event just shown.
    Sent().Clear();
    Wait(FishingPanels::kOtherPanelSeconds + 0.1);
    EXPECT_FALSE(Panels().IsShown(c.panel)) << c.event_type;
    const auto confirms = Requests(FISHING_OPERA_REQ_TYPE_CONFIRM_EVENT);
    ASSERT_EQ(confirms.size(), 1U) << c.event_type;
    EXPECT_EQ(confirms[0].param1, c.confirm) << c.event_type;
  }

  // A gear's catch hides by itself and asks nothing; the oil's result changes nothing.
  Push(SCFishingGearUseResult{.gear_type = FISHING_GEAR_NET, .param1 = 2, .param2 = 3});
  Step(2);
  ASSERT_TRUE(Panels().IsShown(Panel::kTrickReward));
  Sent().Clear();
  Wait(FishingPanels::kOtherPanelSeconds + 0.1);
  EXPECT_FALSE(Panels().IsShown(Panel::kTrickReward));
  EXPECT_TRUE(Sent().All<CSFishingOperaReq>().empty());
  Push(SCFishingGearUseResult{.gear_type = FISHING_GEAR_OIL, .param1 = 2, .param2 = 3});
  Step(2);
  EXPECT_FALSE(Panels().IsShown(Panel::kTrickReward));
}

TEST_F(FishingTest, TheOwnBigFishShowsOnTheHookAndNoCallForHelp) {
  OpenPond();
  // The line has to be hooked before the big fish is reported, because the picture checked here
  // hangs on the hook.
  PushUser(At(FISHING_STATUS_HOOKED));
  Push(SCFishingEventBigFish{.owner_uid = kMainRoleId});
  Step(2);
  EXPECT_FALSE(Panels().IsShown(Panel::kLegendary));
  EXPECT_TRUE(IsShown("FishingView/img_unknow_event"));
  // Another angler's big fish takes the picture off the hook and asks for help.
  Push(SCFishingEventBigFish{.owner_uid = kMainRoleId + 1});
  Step(2);
  EXPECT_TRUE(Panels().IsShown(Panel::kLegendary));
  EXPECT_FALSE(IsShown("FishingView/img_unknow_event"));
}

TEST_F(FishingTest, TheOilKeepsItsButtonOffUntilTheNextReportAfterItEnds) {
  OpenPond();
  SCFishingUserInfo info = At(FISHING_STATUS_CAST);
  // The third entry is the oil, which is why its button is btn_trick_2, counted from 0. One is in
  // stock, so only the running time can keep the button off.
  info.gear_num_list = {0, 0, 1};
  info.special_status_oil_end_timestamp = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 3;
  PushUser(info);
  // The same report arrives twice, and the repeat must not turn the button back on while the oil
  // runs.
  PushUser(info);
  const PushButton& oil = FishingCtrl::Instance().View().Button("btn_trick_2");
  EXPECT_FALSE(oil.IsEnabled());
  ASSERT_FALSE(Panels().IsShown(Panel::kTricks));
  EXPECT_NE(TextOf("FishingView/rich_oil_countdown").find("00:0"), std::string::npos)
      << "the oil's time counts down beside the folded gears";
  // Four seconds outlast the three the oil was given. Running out does not wake the button; the
  // unchanged report pushed next does, because its end time now lies in the past.
  Wait(4);
  EXPECT_FALSE(oil.IsEnabled());
  PushUser(info);
  EXPECT_TRUE(oil.IsEnabled());
  EXPECT_TRUE(IsShown("FishingView/img_gear_dot"));
}

TEST_F(FishingTest, TheRankRewardBandsNameOneRankARangeOrTheRest) {
  const std::vector<FishRankRewardRow> rows = FishingData::GetFishRankCfg();
  ASSERT_EQ(rows.size(), 4U);
  const std::string names[] = {
      Lang("Guild", "GuildBattleRank", "1"), Lang("Guild", "GuildBattleRank", "2~5"),
      Lang("Guild", "GuildBattleRank", "6~10"), Lang("Answer", "AnswerRank", 11)};
  // The second argument marks the last row, whose name gives just its first rank, 11, for everyone
  // from there on. The other rows give one rank when both ends agree, or a range such as 2~5.
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(FishingRankPanelItemRender::RankName(rows[i], i + 1 == rows.size()), names[i]);
  }
}

TEST_F(FishingTest, TheEntryHopsOnlyWhileTheActivityIsOpen) {
  SetActivity(ACTIVITY_STATUS::CLOSE);
  // The entry opens even while the activity is closed; it is the button that refuses. The view
  // stays open after the refusal, so the same button works once the activity opens, and the hop
  // then closes the view.
  FishingCtrl::Instance().EntryOpen();
  Step(2);
  Tap("KuafuFishingEntryView/btn_action");
  EXPECT_TRUE(Shows(Lang("Activity", "HuoDongWeiKaiQi")));
  EXPECT_EQ(Sent().Count<CSCrossStartReq>(), 0);
  SetActivity(ACTIVITY_STATUS::OPEN);
  Tap("KuafuFishingEntryView/btn_action");
  Step();
  ASSERT_EQ(Sent().Count<CSCrossStartReq>(), 1);
  EXPECT_EQ(Sent().Last<CSCrossStartReq>()->cross_activity_type, ACTIVITY_TYPE::kf_FISHING);
  EXPECT_EQ(Sent().Last<CSCrossStartReq>()->param, 0);
  EXPECT_FALSE(IsShown("KuafuFishingEntryView"));
}

}  // namespace
}  // namespace corvanth
