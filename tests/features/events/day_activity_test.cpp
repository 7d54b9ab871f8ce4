/*
 * Drives the activity window and its card roll window as a player would: a test pushes server
 * records, taps nodes by path and reads the texts, pictures, button states and sent requests that
 * result. Two of the three fixtures share a start, with a small task table put in place and the
 * role at level 400; the third runs in a scene, where the player can fly. The window's frame comes
 * first, then the ring page, the card roll and the daily page, and last the pages that lead into
 * an activity. The helpers let time pass after a push, because the screen follows with a delay.
 */
#include <set>

#include "base/format.h"
#include "base/text.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/events/activity/activity_ctrl.h"
#include "features/events/daily_activity/daily_activity_tables.h"
#include "features/events/day_activity/activity_picture_page.h"
#include "features/events/day_activity/activity_task_hub_page.h"
#include "features/events/day_activity/activity_view_index.h"
#include "features/events/day_activity/day_activity_windows.h"
#include "framework/constants/colors.h"
#include "framework/scene_events.h"
#include "player/activity/activity_data.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/society/society_data.h"
#include "protocol/chat.h"
#include "protocol/daily_activity.h"
#include "protocol/game_enum.h"
#include "protocol/role.h"
#include "protocol/society.h"
#include "protocol/task.h"
#include "protocol/vip.h"
#include "support/client_fixture.h"
#include "support/scene_fixture.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

using testing::HasSubstr;
using testing::Not;

// Ten rings at 20 gold make the one-key price 160; the stars pay 113% and 150%.
constexpr std::string_view kTaskList = R"({
  "other": [{"daily_onekey_gold": 20, "daily_double_maxstar_gold": 30, "daily_double_gold": 10,
             "max_star_cost_coin": 50000, "one_key_commit_task_count": 10, "one_task_need_gold": 20}],
  "paohuan_task_reward": [{"huan": 0, "exp": 100, "bind_coin": 50}, {"huan": 39, "exp": 900, "bind_coin": 90},
                          {"huan": 99, "exp": 9900, "bind_coin": 990}],
  "pahuan_reward_show": [
    {"huan": 10, "description": "First", "item1": {"item_id": 22001, "num": 1}},
    {"huan": 20, "description": "Second", "item1": {"item_id": 22002, "num": 1}}],
  "daily_task_reward": [{"level": 1, "level_max": 2000, "complete_all_daily_reward_coin": 7000,
                         "reward_item": [{"item_id": 22003, "num": 1}], "exp": 1001, "bind_coin": 100}],
  "task_star": [{"star_level": 2, "reward_rate": 113}, {"star_level": 3, "reward_rate": 150}]
})";

constexpr int kHuan = 8;
constexpr int kDaily = 9;

class DayActivityTest : public ClientTest {
 protected:
  void SetUp() override {
    // The table goes in before the base set-up so that it is in place when the client comes up. It
    // has two bonus rows, star rates for levels 2 and 3 and one reward band that ends at level
    // 2000; tests below step past those edges. Ring rewards are keyed from 0, so key 99 is the
    // hundredth ring.
    WriteContent("scripts/config/auto_new/tasklist_auto.json", kTaskList);
    ClientTest::SetUp();
    RoleData::Instance().role_vo.level = 400;
    Wait(1);
  }

  static DayActivityWindows& Windows() { return ActivityCtrl::Instance().Windows(); }

  void Open(int index) {
    Windows().Open(index);
    Wait(1);
  }

  // Sends the message without letting time pass, so a test must wait or push a task record before
  // it reads anything drawn from the gold.
  void SetGold(int64_t gold) { Push(SCMoneyChange{.gold = gold}); }

  // Sends a whole ring record each time: a task id that is left out goes out as 0, not as the one
  // sent before.
  void PushRings(int committed, int rolls_taken, int task_id = 0) {
    Push(SCPaohuanTaskInfo{.commit_times = committed,
                           .task_id = task_id,
                           .has_fetch_complete_all_reward = rolls_taken});
    Wait(0.1);
  }

  void PushDaily(int committed, int star, int reward_taken = 0) {
    Push(SCTuMoTaskInfo{.commit_times = committed,
                        .has_fetch_complete_all_reward = reward_taken,
                        .star_level = star});
    Wait(0.1);
  }

  // A path that leads to no push button also answers false, so expecting false here does not prove
  // that the button exists.
  static bool IsEnabled(std::string_view path) {
    const auto* button = dynamic_cast<const PushButton*>(FindNode(path));
    return button && button->IsEnabled();
  }

  // Reads the pulse from the node's running actions: a reward button at rest has none.
  static bool IsPulsing() {
    const Node* button = FindNode("ActivityView/btn_huan_reward");
    return button && button->HasActions();
  }
};

// ---- The frame ----

TEST_F(DayActivityTest, PagesFindTheirRowsAndADetailLightsItsGroupTab) {
  Open(1);
  EXPECT_TRUE(Shows("Rally Call"));
  // A page of its own finds its activity's row: the ghosts behind the hub's third cell.
  Tap("ActivityView/ph_task_grid_2/btn_goto_task");
  Wait(1);
  EXPECT_THAT(TextOf("ActivityView/page_10/rich_act_name_title"), HasSubstr("Hidden Fairy Trail"));
  // The cross-realm group pages its seven activities three at a time; a cell leads to its detail.
  Open(6);
  // The first cell of the list opens page 601, which is a detail and not a tab, so the tab bar has
  // to stay on group 6.
  Tap("ActivityView/ph_daily_activity_list2_1");
  Wait(1);
  EXPECT_THAT(TextOf("ActivityView/page_601/rich_act_name_title"), HasSubstr("Plunder"));
  const Tabbar* tabbar = Windows().View().GetTabbar();
  ASSERT_NE(tabbar, nullptr);
  EXPECT_EQ(tabbar->GetCurSelectIndex(), 6);
  // The tabs wear the common tab picture, the chosen one its twin.
  const auto face = [](std::string_view tab) {
    // The tab's background is the first child of its first child, so a change in how tabs are
    // nested breaks this lookup.
    const auto* back = dynamic_cast<const Sprite*>(
        FindNode(Format("ActivityView/%s", tab))->Children().front()->Children().front().get());
    return back ? back->PicturePath() : std::string("none");
  };
  EXPECT_EQ(face("tab_1"), "res/xui/common/btn_129.png");
  EXPECT_EQ(face("tab_6"), "res/xui/common/btn_129_select.png");
}

// The task tab writes out the daily tasks and the groups of ten rings still to do.
TEST_F(DayActivityTest, TheTaskTabCountsWhatIsLeftInFigures) {
  GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);
  PushRings(27, 0);  // 8 groups left, beside the 20 daily tasks of a fresh day.
  Open(1);
  // With 27 of 100 rings done, 73 are left: seven full groups of ten and part of another, so 8.
  // Adding the 20 daily tasks gives the tab's 28.
  EXPECT_EQ(TextOf("ActivityView/ph_task_grid_0/lbl_remind"), "8");
  EXPECT_EQ(TextOf("ActivityView/ph_task_grid_1/lbl_remind"), "20");
  EXPECT_EQ(TextOf("ActivityView/tab_1/lbl_remind_count"), "28");
  // Two figures stand on the long badge, inside it.
  const Rect one = FindNode("ActivityView/ph_task_grid_0/img_remind")->BoundsOnScreen();
  const Rect two = FindNode("ActivityView/ph_task_grid_1/img_remind")->BoundsOnScreen();
  EXPECT_GT(two.width, one.width);
  const auto& figures =
      dynamic_cast<const Label&>(*FindNode("ActivityView/ph_task_grid_1/lbl_remind"));
  EXPECT_LE(figures.TextSize().width, two.width);
  const auto& tab = dynamic_cast<PushButton&>(*Windows().View().GetTabbar()->GetToggleByIndex(1));
  EXPECT_FALSE(tab.HasRedDot());
  SaveShot("activity_task_tab_count");
}

// A cell's badge stops at 99, stands on the long picture from ten and goes at nought.
TEST_F(DayActivityTest, AHubBadgeCapsItsCountAndHidesAtNought) {
  Open(1);
  constexpr std::string_view kBadge = "ActivityView/ph_task_grid_2/img_remind";
  auto* cell = dynamic_cast<ActivityTaskTypeRender*>(FindNode("ActivityView/ph_task_grid_2"));
  ASSERT_NE(cell, nullptr);
  // The cell is set directly, without server records, to reach the edges: 9 is the last count on
  // the short picture and 10 the first on the long one.
  cell->SetRemindNum(9);
  ASSERT_TRUE(IsShown(kBadge));
  const float short_width = FindNode(kBadge)->BoundsOnScreen().width;
  const auto picture = [&] { return dynamic_cast<const Sprite&>(*FindNode(kBadge)).PicturePath(); };
  EXPECT_EQ(picture(), "res/xui/common/remind_bg.png");
  EXPECT_EQ(TextOf("ActivityView/ph_task_grid_2/lbl_remind"), "9");
  for (const auto& [count, shown] : {std::pair{10, "10"}, std::pair{150, "99"}}) {
    SCOPED_TRACE(count);
    cell->SetRemindNum(count);
    ASSERT_TRUE(IsShown(kBadge));
    EXPECT_GT(FindNode(kBadge)->BoundsOnScreen().width, short_width);
    EXPECT_EQ(picture(), "res/xui/common/remind_bg2.png");
    EXPECT_EQ(TextOf("ActivityView/ph_task_grid_2/lbl_remind"), shown);
  }
  cell->SetRemindNum(0);
  EXPECT_FALSE(IsShown(kBadge));
  EXPECT_FALSE(IsShown("ActivityView/ph_task_grid_2/lbl_remind"));
}

TEST_F(DayActivityTest, GroupPagesShowADotForEachPageOfThree) {
  Open(6);
  const auto dots = [](int page) {
    // A page without a radio group counts as having no dots, the same as one whose dots are
    // hidden. Seven activities at three a page fill two pages and start a third, hence 3 dots,
    // while a single page needs none.
    const Node* radio = FindNode(Format("ActivityView/page_%d/radio_daily_grid_page2", page));
    int shown = 0;
    if (radio) {
      for (const auto& child : radio->Children()) shown += child->IsVisible() ? 1 : 0;
    }
    return shown;
  };
  EXPECT_EQ(dots(6), 3);  // Seven activities.
  Open(3);
  EXPECT_EQ(dots(3), 0);  // Two fit on one page.
}

TEST_F(DayActivityTest, BattlePagesAskForTheirRoomsEachTimeTheyAreShown) {
  const auto asked = [this](int activity_type) {
    int count = 0;
    for (const CSActivityRoomStatusReq& request : Sent().All<CSActivityRoomStatusReq>()) {
      count += request.activity_type == activity_type ? 1 : 0;
    }
    return count;
  };
  for (const auto& [page, activity_type] :
       {std::pair{4, ACTIVITY_TYPE::ZHUXIE}, std::pair{2, ACTIVITY_TYPE::CHAOSWAR}}) {
    SCOPED_TRACE(page);
    // The count is compared with the one before the first opening, because requests of this type
    // may already have gone out. Going to tab 1 in between hides the page, so the second opening
    // is a new showing and must ask again.
    const int before = asked(activity_type);
    Open(page);
    Open(1);
    Open(page);
    EXPECT_EQ(asked(activity_type) - before, 2);
  }
}

// ---- The rings ----

TEST_F(DayActivityTest, TheRingPageFollowsTheRingsCommitted) {
  // The ring shown is the one in hand, committed + 1, held at 100. A roll is due when committed /
  // 10, rounded down, exceeds the rolls taken: 19 gives 1 against 1 taken, 20 gives 2 against 1.
  // At 100 that is 10 against 2, so the button still pulses although it is disabled with both rows
  // claimed.
  struct Case {
    int committed, rolls_taken;
    std::string_view ring;
    bool buttons, pulse, reward_button;
  };
  // clang-format off
  const Case cases[] = {
      {0,   0, "1 / 100",   true,  false, true},
      {19,  1, "20 / 100",  true,  false, true},
      {20,  1, "21 / 100",  true,  true,  true},
      {100, 2, "100 / 100", false, true,  false},  // Both bonus rows claimed.
  };
  // clang-format on
  Open(kHuan);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.committed);
    PushRings(c.committed, c.rolls_taken);
    EXPECT_THAT(TextOf("ActivityView/rich_cur_huan"), HasSubstr(c.ring));
    EXPECT_EQ(IsEnabled("ActivityView/btn_huan_skip"), c.buttons);
    EXPECT_EQ(IsEnabled("ActivityView/btn_huan_onekey_finish"), c.buttons);
    EXPECT_EQ(IsPulsing(), c.pulse);
    EXPECT_EQ(IsEnabled("ActivityView/btn_huan_reward"), c.reward_button);
  }
  // At 100 the last ring's reward and the last bonus row stay on show.
  EXPECT_EQ(TextOf("ActivityView/ph_huan_cell1"), "9900");
  EXPECT_EQ(TextOf("ActivityView/text_huan_costgold"), "0");
}

TEST_F(DayActivityTest, TheOneKeyPriceIsRedUntilTheGoldCoversIt) {
  Open(kHuan);
  PushRings(5, 0, 9101);
  SetGold(159);
  // Sending the record again makes the page redraw with the new gold: one short of 160 is red,
  // exactly 160 is yellow.
  PushRings(5, 0, 9101);
  EXPECT_EQ(TextOf("ActivityView/text_huan_costgold"), "160");
  const auto colour = [] {
    return dynamic_cast<const Label*>(FindNode("ActivityView/text_huan_costgold"))->Style().color;
  };
  EXPECT_EQ(colour(), COLOR3B::RED);
  SetGold(160);
  PushRings(5, 0, 9101);
  EXPECT_EQ(colour(), COLOR3B::YELLOW);

  // A skip reads the ring's task when confirmed.
  Tap("ActivityView/btn_huan_skip");
  // The ring's task changes from 9101 to 9102 while the question is open, so a task id kept from
  // the tap would be the wrong one.
  PushRings(6, 0, 9102);
  Tap("Alert/btn_ok");
  ASSERT_TRUE(Sent().Last<CSPaoHuanSkipTask>());
  EXPECT_EQ(Sent().Last<CSPaoHuanSkipTask>()->task_id, 9102);
  EXPECT_EQ(Sent().Last<CSPaoHuanSkipTask>()->skip_all, 0);
}

TEST_F(DayActivityTest, TheRewardButtonRollsOnlyWhenARollIsDue) {
  Open(kHuan);
  // With 19 rings done and one roll taken the next roll is a ring away, so the tap gives a notice
  // and opens nothing. The twentieth ring makes it due.
  PushRings(19, 1);
  Tap("ActivityView/btn_huan_reward");
  EXPECT_TRUE(Shows("Finish ten more rings to earn the next bonus roll."));
  EXPECT_FALSE(IsShown("ActPhRewardView"));
  PushRings(20, 1);
  Tap("ActivityView/btn_huan_reward");
  Wait(1);
  EXPECT_TRUE(IsShown("ActPhRewardView"));
}

// ---- The roll ----

// Entry 5 of the pool below.
constexpr int kSackOfCoins = 22010;

// The first node of that kind at or below `node`.
template <typename T>
const T* FindBelow(const Node* node) {
  // Searches depth first and tests a node before its children, so a match higher up on a branch
  // wins over one inside it. A null node gives null, which lets callers pass a failed lookup
  // straight in.
  if (node == nullptr) return nullptr;
  if (const auto* found = dynamic_cast<const T*>(node)) return found;
  for (const auto& child : node->Children()) {
    if (const T* found = FindBelow<T>(child.get())) return found;
  }
  return nullptr;
}

class RollTest : public DayActivityTest {
 protected:
  void SetUp() override {
    DayActivityTest::SetUp();
    // The pool is sent before the window opens, and its order matters: a result names its prize by
    // the place in this list, counted from 0, so hit_seq 5 is item 22010.
    SCPaoHuanRollPool pool;
    for (int item : {22001, 22002, 22003, 22005, 22009, 22010}) {
      pool.roll_item_list.push_back({item, 1, 1});
    }
    Push(pool);
    Windows().OpenPhRewardView();
    Wait(1);
  }

  static bool Covered(int card) {
    return IsShown(Format("ActPhRewardView/ph_card_list_view_%d/img_reward_cover", card));
  }

  // Cards count from 1 and prizes from 0. Reason 1 answers a tap; the tests also send reason 2,
  // which turns no card, and a hit_seq of -1 for no prize.
  void Result(int reason, int card, int hit_seq) {
    Push(SCPaoHuanRollInfo{
        .data = {.reason = reason, .clint_click_index = card, .hit_seq = hit_seq}});
    Wait(1);
  }
};

TEST_F(RollTest, OneTapPerShowingSendsTheCardFromOne) {
  // The first tap spends the showing's one roll, so the tap on card 1 is ignored and the request
  // keeps index 3.
  Tap("ActPhRewardView/ph_card_list_view_3");
  Tap("ActPhRewardView/ph_card_list_view_1");
  EXPECT_EQ(Sent().Count<CSPaoHuanRollReq>(), 1);
  EXPECT_EQ(Sent().Last<CSPaoHuanRollReq>()->client_click_index, 3);
  // Reopening lets the player roll again.
  Windows().View().Close();
  ActivityCtrl::Instance().Windows().OpenPhRewardView();
  Wait(1);
  Tap("ActPhRewardView/ph_card_list_view_2");
  EXPECT_EQ(Sent().Count<CSPaoHuanRollReq>(), 1);  // Still shown: the window never closed.
}

TEST_F(RollTest, AnAnswerTurnsTheTappedCardOnItsPrize) {
  Tap("ActPhRewardView/ph_card_list_view_3");
  Result(2, 3, 5);  // Not an answer to a tap.
  EXPECT_TRUE(Covered(3));
  Result(1, 3, 5);
  EXPECT_FALSE(Covered(3));
  EXPECT_TRUE(Shows("Sack of Coins"));  // Pool entry 5.
  const auto* name =
      dynamic_cast<const Label*>(FindNode("ActPhRewardView/ph_card_list_view_3/text_reward"));
  ASSERT_NE(name, nullptr);
  // The expected colour is looked up through the item's own row, so the check follows the item
  // table if the colour there changes.
  EXPECT_EQ(name->Style().color, ITEM_COLOR[ItemData::GetItemConfig(kSackOfCoins)->color]);
  for (int other : {1, 2, 4}) EXPECT_TRUE(Covered(other));
  EXPECT_EQ(TextOf("ActPhRewardView/ph_card_list_view_1/ph_reward_cell"), "");
}

// A result that comes while the window is closed lies under its card's cover at the next showing,
// where nothing turns over, and the close after that forgets it.
TEST_F(RollTest, AResultWhileClosedWaitsUnderItsCoverUntilTheNextClose) {
  const auto prize = [](int card) -> std::optional<int> {
    const Node* place =
        FindNode(Format("ActPhRewardView/ph_card_list_view_%d/ph_reward_cell", card));
    const BaseCell* cell = FindBelow<BaseCell>(place);
    // The prize is read from the cell's data, since the cover hides it on screen. No cell and a
    // cell without data both count as no prize.
    if (cell == nullptr || !cell->HasData()) return std::nullopt;
    return cell->GetData().item_id;
  };
  Tap("ActPhRewardView/btn_close_window");
  Wait(1);
  Result(1, 2, 5);
  Windows().OpenPhRewardView();
  Wait(1);
  for (int card : {1, 2, 3, 4}) EXPECT_TRUE(Covered(card)) << card;
  EXPECT_EQ(prize(2), kSackOfCoins);
  EXPECT_EQ(prize(1), std::nullopt);

  Tap("ActPhRewardView/btn_close_window");
  Wait(1);
  Windows().OpenPhRewardView();
  Wait(1);
  EXPECT_EQ(prize(2), std::nullopt);
}

TEST_F(RollTest, AnAnswerWithoutAPrizeTurnsAnEmptyCard) {
  // The tap comes first so that the result counts as its answer. The -1 then names no pool entry,
  // and the card must still turn over.
  Tap("ActPhRewardView/ph_card_list_view_2");
  Result(1, 2, -1);
  EXPECT_FALSE(Covered(2));
  EXPECT_EQ(TextOf("ActPhRewardView/ph_card_list_view_2/ph_reward_cell"), "");
  EXPECT_EQ(TextOf("ActPhRewardView/ph_card_list_view_2/text_reward"), "");
}

// ---- The daily quests ----

TEST_F(DayActivityTest, TheDailyPageRewardsInWholeNumbersAndClosesItselfAtTwenty) {
  Open(kDaily);
  PushDaily(4, 3);
  EXPECT_EQ(TextOf("ActivityView/ph_task_one_cell1"), "1501");  // 1001 at 150%, rounded down.
  EXPECT_EQ(TextOf("ActivityView/text_task_costgold"), "320");  // 16 left at 20 gold.
  EXPECT_TRUE(IsShown("ActivityView/layout_task_guaji_set"));
  // At 113% the rewards are 1001 * 113 / 100 = 1131 and 100 * 113 / 100 = 113, multiplied before
  // dividing. A rate of 1.13 held in floating point can come out just under 113 and lose the last
  // unit when cut to a whole number.
  PushDaily(4, 2);
  EXPECT_EQ(TextOf("ActivityView/ph_task_one_cell1"), "1131");
  EXPECT_EQ(TextOf("ActivityView/ph_task_one_cell2"), "113");  // Not the 112 of a rate in floats.

  // Twenty done leaves nothing to run or to raise: the switch goes and the all-star button is off,
  // while the finish button stays live with the reward for the full set not yet taken. Star 5 has
  // no rate in the table above, and the page must cope with that too.
  PushDaily(20, 5);
  EXPECT_FALSE(IsShown("ActivityView/layout_task_guaji_set"));
  EXPECT_FALSE(IsEnabled("ActivityView/btn_task_onekey_allstar"));
  EXPECT_TRUE(IsEnabled("ActivityView/btn_task_onekey_finish"));
  EXPECT_TRUE(Shows("All twenty daily quests are done for today."));
  // A count past twenty redraws only the reward for all.
  PushDaily(21, 1);
  EXPECT_EQ(TextOf("ActivityView/text_task_finish_progress"), "20/20");
  // A level that no reward band covers earns nothing shown, yet the count still follows.
  RoleData::Instance().role_vo.level = 2500;
  PushDaily(5, 3);
  EXPECT_EQ(TextOf("ActivityView/text_task_finish_progress"), "5/20");
  for (const char* cell : {"ph_task_all_cell1", "ph_task_one_cell1", "ph_task_one_cell2"}) {
    EXPECT_EQ(TextOf(Format("ActivityView/%s", cell)), "") << cell;
  }
}

// Before the server has sent the daily record the page offers nothing to buy.
TEST_F(DayActivityTest, FinishingAllWaitsForTheDailyRecord) {
  // The VIP level is in place for both taps, so the arrival of the record is what differs between
  // them.
  Push(SCVipInfo{.vip_level = 4});
  Open(kDaily);
  Tap("ActivityView/btn_task_onekey_finish");
  Wait(0.5);
  EXPECT_FALSE(IsShown("Alert"));
  PushDaily(4, 1);
  Tap("ActivityView/btn_task_onekey_finish");
  Wait(0.5);
  EXPECT_TRUE(IsShown("Alert"));
}

TEST_F(DayActivityTest, TheSwitchesFlipAndGoWarnsWhenGoldCannotDoubleTheRest) {
  Open(kDaily);
  // The daily record and the task list both name task 9001, so the go button has a task to lead
  // to.
  Push(SCTuMoTaskInfo{.commit_times = 4, .task_id = 9001, .star_level = 1});
  Push(SCTaskInfo{GameEnum::DATALIST_CHANGE_REASON_ADD, {.task_id = 9001}});
  SetGold(100);  // 16 left at 10 gold each want 160.
  Wait(0.1);
  Tap("ActivityView/layout_task_guaji_set");
  Tap("ActivityView/layout_task_double_set");
  EXPECT_TRUE(Windows().Chains().GetIsAutoTask());
  EXPECT_TRUE(Windows().Chains().GetIsDoubleTask());
  // With doubling on, the tasks left cost 160 gold against 100 in hand, so a question comes before
  // the player is sent off. Accepting it closes the window.
  Tap("ActivityView/btn_task_qianwang");
  Wait(0.5);
  ASSERT_TRUE(IsShown("Alert"));
  Tap("Alert/btn_ok");
  Wait(1);
  EXPECT_FALSE(IsShown("ActivityView"));
}

// ---- The activity pages ----

TEST_F(DayActivityTest, EnteringTestsTheLevelBeforeTheStatus) {
  // At level 10 with the activity not yet open both refusals apply, and the level notice must be
  // the one shown. Raising the level leaves the status as the reason, and opening the activity
  // lets the request out.
  RoleData::Instance().role_vo.level = 10;
  Open(13);  // The hot spring.
  Tap("ActivityView/page_13/btn_enter_activity");
  EXPECT_TRUE(Shows("Reach level 80 to join."));
  EXPECT_FALSE(Shows("This activity has not begun."));
  EXPECT_TRUE(IsShown("ActivityView"));
  Wait(5);
  RoleData::Instance().role_vo.level = 400;
  Tap("ActivityView/page_13/btn_enter_activity");
  EXPECT_TRUE(Shows("This activity has not begun."));
  ActivityData::Instance().SetActivityStatus(ACTIVITY_TYPE::HOTSPRING, ACTIVITY_STATUS::OPEN);
  Tap("ActivityView/page_13/btn_enter_activity");
  EXPECT_EQ(Sent().Last<CSActivityEnterReq>()->activity_type, ACTIVITY_TYPE::HOTSPRING);
  Wait(1);
  EXPECT_FALSE(IsShown("ActivityView"));
}

// The siege's drops come from the level row of the role's level; its empty fields, and every
// field once no row covers the level, leave their cells empty.
TEST_F(DayActivityTest, ADropCellShowsItsLevelRowsItemOrNothing) {
  const auto drops = [] {
    std::vector<int> items;
    // A 0 marks an empty cell, so four zeros mean that the page shows no drops.
    for (int cell = 1; cell <= 4; ++cell) {
      const BaseCell* shown =
          FindBelow<BaseCell>(FindNode(Format("ActivityView/page_14/ph_big_reward_cell_%d", cell)));
      items.push_back(shown && shown->HasData() ? shown->GetData().item_id : 0);
    }
    return items;
  };
  RoleData::Instance().role_vo.level = 400;
  Open(ActivityViewIndex::Siege);
  const std::vector<int> at_400 = drops();
  EXPECT_NE(at_400, std::vector<int>(4, 0)) << "the row of level 400 drops something";

  RoleData::Instance().role_vo.level = 2500;  // Past every level row.
  // Leaving for tab 1 and coming back shows the page anew, so its cells are filled for level 2500
  // and not kept from level 400.
  Open(1);
  Open(ActivityViewIndex::Siege);
  EXPECT_EQ(drops(), std::vector<int>(4, 0));
}

// A drop that names no item would leave its cell as empty as a field left blank.
TEST_F(DayActivityTest, EveryDropOfTheShippedPagesIsAKnownItem) {
  const Table<DailyActCfgTable> table;
  for (const DailyActLevelRow& row : table->level_cfg) {
    for (const std::string& drop :
         {row.drop_item_1, row.drop_item_2, row.drop_item_3, row.drop_item_4}) {
      if (drop.empty()) continue;
      // The drop fields are text: a blank one is skipped above, and one that does not parse as a
      // number stops the test before the item lookup.
      const std::optional<int> item_id = ParseInt(drop);
      ASSERT_TRUE(item_id) << row.act_type << ": " << drop;
      EXPECT_NE(ItemData::GetItemConfig(*item_id), nullptr) << row.act_type << ": " << drop;
    }
  }
}

// The capital assembly's way in flies to one of its five gathering points, drawn each time, in
// the capital; the pages of siege, statue and beast battles lead nowhere.
class ActivityPlacesTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    Hero().SetRoleVoValue(&RoleVo::level, 400);  // High enough to fly straight there.
  }

  void Enter(int page) {
    ActivityCtrl::Instance().Windows().Open(page);
    Tap(Format("ActivityView/page_%d/btn_enter_activity", page));
  }
};

TEST_F(ActivityPlacesTest, TheAssemblyFliesToOneOfItsFivePointsAndSomePagesLeadNowhere) {
  const std::set<TilePos> points{{149, 151}, {137, 203}, {48, 204}, {48, 159}, {236, 104}};
  std::set<TilePos> landed;
  // Were the five points drawn evenly, forty tries would miss one of them about once in 1,500
  // runs; far fewer tries would make the set comparison fail often. The requests are cleared each
  // time so that the flight read is the one just sent.
  for (int k = 0; k < 40; ++k) {
    Sent().Clear();
    Enter(ActivityViewIndex::HuiZhan);
    const auto flight = Sent().Last<CSFlyByShoe>();
    ASSERT_TRUE(flight.has_value());
    EXPECT_EQ(flight->scene_id, 103);
    landed.insert({flight->pos_x, flight->pos_y});
  }
  EXPECT_EQ(landed, points) << "every point, and nothing else, is drawn";
  // Flying leaves the window open, unlike entering the hot spring, which closes it.
  EXPECT_TRUE(IsShown("ActivityView"));

  for (const int page :
       {ActivityViewIndex::Siege, ActivityViewIndex::Statue, ActivityViewIndex::Xiongshou}) {
    Sent().Clear();
    Enter(page);
    Wait(0.5);
    // The two kinds of request are added up, so a sum of 0 rules out a flight and an entry alike.
    EXPECT_EQ(Sent().Count<CSFlyByShoe>() + Sent().Count<CSActivityEnterReq>(), 0) << page;
    EXPECT_TRUE(IsShown("ActivityView")) << page;
  }
}

TEST_F(DayActivityTest, TheCrossServerPagesOpenTheirActivitysOwnWindow) {
  const struct {
    int page;
    int activity;
    const char* window;
  } cases[] = {{15, ACTIVITY_TYPE::KF_HONORHALLS, "KuafuHonorhallBuy"},
               {16, ACTIVITY_TYPE::KF_PVP, "KuafuPVPView"}};
  for (const auto& c : cases) {
    // The status is opened first, since the enter button answers with a notice while an activity
    // has not begun.
    ActivityData::Instance().SetActivityStatus(c.activity, ACTIVITY_STATUS::OPEN);
    Open(c.page);
    Tap(Format("ActivityView/page_%d/btn_enter_activity", c.page));
    Wait(1);
    EXPECT_TRUE(IsShown(c.window)) << c.window;
  }
}

TEST_F(DayActivityTest, OnlyATeamLeaderCallsForGhostHuntersOnceInTenSecondsUnderAnEscapedName) {
  const int64_t me = RoleData::Vo().role_id;
  // The name is itself written as markup, so unescaped it would act as a colour tag in the chat
  // line. The sent content must not hold the raw tag, and unescaping must give the name back
  // whole.
  RoleData::Instance().role_vo.role_name = "{wordcolor;ff0000;Boss}";
  Open(10);
  Push(SCTeamInfo{.team_index = 7, .team_member_list = {{.role_id = me}, {.role_id = me + 1}}});
  Tap("ActivityView/page_10/btn_enter_activity");
  EXPECT_TRUE(Shows("Only the team leader can call for members."));
  Wait(5);
  // Now the leader, the player taps twice in a row and one message goes out. After 11 more seconds
  // the ten have passed and a second may follow.
  Push(SCTeamInfo{.team_index = 7, .team_member_list = {{.role_id = me, .is_leader = true}}});
  Tap("ActivityView/page_10/btn_enter_activity");
  Tap("ActivityView/page_10/btn_enter_activity");
  ASSERT_EQ(Sent().Count<CSChannelChatReq>(), 1);
  const std::string content = Sent().Last<CSChannelChatReq>()->content;
  EXPECT_THAT(content, Not(HasSubstr("{wordcolor")));
  EXPECT_THAT(UnescapeMarkup(content), HasSubstr("{wordcolor;ff0000;Boss} is hunting"));
  EXPECT_THAT(content, HasSubstr("team 7"));
  Wait(11);
  Tap("ActivityView/page_10/btn_enter_activity");
  EXPECT_EQ(Sent().Count<CSChannelChatReq>(), 2);
}

}  // namespace
}  // namespace corvanth
