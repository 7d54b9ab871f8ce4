/*
 * Pushes hand-made server messages into a client, then reads back the molong board's data, its
 * activity status, its red dot and the nodes on screen. The fixture gives the path: SetDay fixes
 * the day, Board delivers the board's state, and OpenBoard shows the window whose nodes are then
 * found by name. The status is worked out when a board message arrives, so a day has to be set
 * before the Board call that should act on it. The tests at the end run scripted commands against
 * the practice server instead and wait for its counts.
 */
#include <gmock/gmock.h>

#include "app/client.h"
#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/events/molong/molong_ctrl.h"
#include "features/events/molong/molong_data.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "player/activity/activity_data.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "protocol/attribute.h"
#include "protocol/hall_records.h"
#include "protocol/molong.h"
#include "protocol/server_time.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

constexpr std::string_view kView = "MolongView";

std::string Node(std::string_view name) { return Format("%s/%s", kView, name); }

const MolongData& Data() { return MolongCtrl::Instance().Data(); }
bool IsOpen() { return ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::MOLONG); }
int Dot() { return Remind::Instance().GetRemidNum(RemindId::molong_have_step); }

class MolongTest : public ClientTest {
 protected:
  void SetDay(int day) { Push(SCTimeAck{.server_time = 1'800'000'000, .open_days = day}); }
  void Board(MolongInfo info) { Push(SCMolongInfo{.info = info}); }
  void OpenBoard() {
    MolongCtrl::Instance().Open();
    // The step label stands for the whole window, so look-ups by path should follow this wait.
    // ASSERT_TRUE returns without a value, so the helper has to stay void.
    ASSERT_TRUE(WaitFor([] { return IsShown(Node("rich_next_steps")); }, 5));
  }
  static bool CellShown(int grid) { return IsShown(Node(Format("ph_pos_%d/img_item", grid))); }
};

TEST_F(MolongTest, TheTableGivesStepGoldAndTheNextReward) {
  EXPECT_EQ(Data().GetMolongRoundNum(), 3);
  // Each amount is the day's running total, not the price of one step: three steps take 5000 in
  // all. The day has five steps, so asking for a sixth gives the fifth's 28000 again.
  for (const auto& [step, gold] :
       std::vector<std::pair<int, int64_t>>{{0, 0}, {1, 500}, {3, 5000}, {5, 28000}, {6, 28000}}) {
    EXPECT_EQ(Data().GetAllConsumeByStep(step), gold) << "step " << step;
  }
  struct Case {
    int position, loop, grid, item_id;
  };
  // Laps count from 0. Grids 28 and 29 hold no reward, so from 27 the next one is the lap's end,
  // which has a row for each lap: 30, 31 and 32.
  for (const Case& c : std::vector<Case>{{0, 0, 1, 26344},
                                         {5, 0, 6, 0},
                                         {27, 0, 30, 22054},
                                         {28, 1, 31, 22678},
                                         {29, 2, 32, 22807}}) {
    // The lap is no argument of GetNextRewardByGrid; it is taken from the last board message, so
    // the push has to come first.
    Board({.total_move_step = c.position, .curr_loop = c.loop});
    const MolongRewardRow* next = Data().GetNextRewardByGrid(c.position);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->grid, c.grid) << "from " << c.position << " in lap " << c.loop;
    EXPECT_EQ(next->reward_item.item_id, c.item_id);
  }
  EXPECT_EQ(Data().GetRewardByGrid(33), nullptr);
}

// The client decides the status itself, on each message only.
TEST_F(MolongTest, TheBoardOpensFromTheEighthDayAndClosesAfterTheLastLap) {
  SetDay(7);
  Board({});
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Dot(), 0);
  SetDay(8);
  EXPECT_FALSE(IsOpen()) << "nothing decides before the next message";
  Board({.today_move_step = 1, .total_move_step = 1});
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(Dot(), 1);
  // Laps count from 0, so 3 means that all three are walked, and the board closes although the day
  // still allows it.
  Board({.curr_loop = 3});
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Dot(), 0);
}

TEST_F(MolongTest, OpeningTheBoardPutsOutItsDotForGood) {
  SetDay(9);
  Board({});
  ASSERT_EQ(Dot(), 1);
  OpenBoard();
  EXPECT_EQ(Dot(), 0);
  Board({.total_move_step = 2});
  EXPECT_EQ(Dot(), 0);
}

// An audit build (true) or a free build (false) never opens the board, whatever the day.
class HeldBackMolongTest : public MolongTest, public testing::WithParamInterface<bool> {
  // The conditional yields one of the two settings itself, not a copy, so the assignment changes
  // the chosen one and leaves the other alone.
  void Configure(ClientOptions& options) override {
    (GetParam() ? options.settings.is_audit_version : options.settings.is_free_version) = true;
  }
};

TEST_P(HeldBackMolongTest, NeverOpensTheBoard) {
  SetDay(20);
  Board({});
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Dot(), 0);
}

INSTANTIATE_TEST_SUITE_P(AuditAndFreeBuilds, HeldBackMolongTest, testing::Bool());

TEST_F(MolongTest, TheBoardShowsTheRewardsAheadAndTheStepsToThem) {
  OpenBoard();
  Board({});
  // Together the two lists name all thirty grids, so a reward on an empty grid fails as surely as
  // a lost one. Grid 30 is among the hidden because its reward stands there as a model, not as a
  // cell.
  for (const int grid : {1, 3, 5, 6, 7, 9, 10, 11, 13, 15, 16, 17, 19, 20, 21, 23, 25, 26, 27}) {
    EXPECT_TRUE(CellShown(grid)) << grid;
  }
  for (const int grid : {2, 4, 8, 12, 14, 18, 22, 24, 28, 29, 30})
    EXPECT_FALSE(CellShown(grid)) << grid;
  EXPECT_EQ(TextOf(Node("rich_next_steps")), "Steps to go: 1");
  EXPECT_EQ(TextOf(Node("rich_over_steps")), "Steps to go: 30");
  EXPECT_EQ(TextOf(Node("rich_step")), "5");
  EXPECT_EQ(TextOf(Node("img_rate_10")), "5%");
  EXPECT_TRUE(IsShown(Node("ph_pos_10/img_special"))) << "a rebate wears its word";
  EXPECT_FALSE(IsShown(Node("ph_pos_1/img_special"))) << "an item wears none";
  EXPECT_TRUE(IsShown(Node("ph_pos_1/img_shadow"))) << "a grid's reward stands on a shadow";
  EXPECT_FALSE(IsShown(Node("ph_pos_1/img_quality"))) << "and shows no quality frame";
  EXPECT_TRUE(IsShown(Node("ph_next_reward/img_cell_bg"))) << "the next reward has its back";
  EXPECT_NE(dynamic_cast<const Sprite*>(FindNode(Node("img_all_consume"))), nullptr)
      << "the total's caption is a picture";

  // The next reward is on grid 7, and the end is 30 - 6 = 24 steps away. The third step takes 5000
  // gold in all and 3000 is spent, so the label asks for the missing 2000.
  Board({.today_consume_gold = 3000, .today_move_step = 2, .total_move_step = 6});
  EXPECT_FALSE(CellShown(6)) << "a grid stepped on has paid out";
  EXPECT_EQ(TextOf(Node("rich_next_steps")), "Steps to go: 1");
  EXPECT_EQ(TextOf(Node("rich_over_steps")), "Steps to go: 24");
  EXPECT_THAT(TextOf(Node("rich_nextstep_gold")), testing::HasSubstr("2000"));

  // In lap 1 the row ahead is numbered 31, yet the distance is measured on the board: 30 - 27 = 3.
  Board({.today_move_step = 5, .total_move_step = 27, .curr_loop = 1});
  EXPECT_EQ(TextOf(Node("rich_next_steps")), "Steps to go: 3");
  EXPECT_EQ(TextOf(Node("rich_step")), "0");
  EXPECT_EQ(TextOf(Node("rich_nextstep_gold")), Lang("Molong", "NoStepToday"));
  SaveShot("molong_no_step_today");

  Board({.curr_loop = 3});
  EXPECT_EQ(TextOf(Node("rich_nextstep_gold")), Lang("Molong", "HaveAllReward"));
  EXPECT_FALSE(IsShown(Node("rich_consume_gold")));
  EXPECT_FALSE(IsShown(Node("img_all_consume")));
  // The path leads to the picture inside the cell; its parent is the BaseCell that knows the item.
  const auto* grand_icon = FindNode(Node("ph_over_reward/img_item"));
  ASSERT_NE(grand_icon, nullptr);
  const auto* grand = dynamic_cast<const BaseCell*>(grand_icon->Parent());
  ASSERT_NE(grand, nullptr);
  EXPECT_EQ(grand->GetData().item_id, 22054) << "with no fourth lap, the first lap's reward";
  SaveShot("molong_all_laps");
}

// The figure stands on the foot point of its grid, and on the start square beside its word.
TEST_F(MolongTest, TheFigureStandsOnItsGridsFootPointClearOfTheStartWord) {
  OpenBoard();
  // Looks the figure up anew on each call, so no node pointer is kept across a board message.
  const auto figure = [] {
    const auto* holder = FindNode(Node("ph_figure"));
    return holder && !holder->Children().empty() ? holder->Children().front()->BoundsOnScreen()
                                                 : Rect{};
  };
  const auto expect_on = [&](int grid) {
    const Rect foot = FindNode(Node(Format("ph_pos_%d", grid)))->BoundsOnScreen();
    const Rect box = figure();
    EXPECT_NEAR(box.x + box.width / 2, foot.x + foot.width / 2, 0.5) << grid;
    EXPECT_NEAR(box.y, foot.y, 0.5) << grid;
    // Three sides are held inside the square. The far vertical edge is left free, so a figure may
    // be taller than its grid.
    const Rect square = FindNode(Node(Format("layout_grid_%d", grid)))->BoundsOnScreen();
    EXPECT_TRUE(box.x >= square.x && box.Right() <= square.Right() && box.y >= square.y)
        << "the figure keeps to its square " << grid;
  };
  Board({});
  expect_on(0);
  const auto* word = dynamic_cast<const Label*>(FindNode(Node("lbl_start")));
  ASSERT_NE(word, nullptr);
  // TextBounds is in the label's own space, so it is mapped to the screen before it meets the
  // figure's rectangle.
  EXPECT_FALSE(word->ToScreen().Apply(word->TextBounds()).Intersects(figure()));
  Board({.total_move_step = 6});
  expect_on(6);
  Board({.total_move_step = 40});
  expect_on(6);  // Past the last grid the figure keeps its place.
  Board({});
  expect_on(0);
  SaveShot("molong_start");
}

// The first grade of the mount images that the laps' grand rewards grant.
std::string PowerOf(int64_t attack, int64_t hp, int64_t defence) {
  // The parameters run attack, hp, defence, but the initializers must follow the order in which
  // Attribute declares its fields.
  const Attribute first{.max_hp = hp, .gong_ji = attack, .fang_yu = defence};
  return Format("+%d", CommonDataManager::GetCapability(first));
}

// The lap's grand reward grants a mount image: the last grid shows the image itself, not the
// token's cell, and the image's combat power at its first grade stands beside it.
TEST_F(MolongTest, TheLastGridShowsTheLapsGrandRewardAsTheLookItGrants) {
  OpenBoard();
  Board({});
  EXPECT_TRUE(IsShown(Node("ph_pos_30/model_grand")));
  EXPECT_FALSE(CellShown(30)) << "the look stands in place of the token";
  EXPECT_TRUE(IsShown(Node("ph_over_reward/img_item"))) << "the top strip keeps the token";
  EXPECT_TRUE(IsShown(Node("img_zhandouli")));
  EXPECT_EQ(TextOf(Node("ph_zhandouli_num")), PowerOf(300, 6000, 240));
  Wait(0.2);
  SaveShot("molong_grand_look");

  // The lap picks the look, wherever the figure stands: the second reward's attributes are half as
  // much again as the first's.
  Board({.total_move_step = 12, .curr_loop = 1});
  EXPECT_TRUE(IsShown(Node("ph_pos_30/model_grand")));
  EXPECT_EQ(TextOf(Node("ph_zhandouli_num")), PowerOf(450, 9000, 360)) << "the second lap's";

  Board({.curr_loop = 3});
  EXPECT_FALSE(IsShown(Node("ph_pos_30/model_grand"))) << "no lap is left to win";
  EXPECT_FALSE(CellShown(30));
  EXPECT_FALSE(IsShown(Node("img_zhandouli")));
}

class MolongPlayTest : public PracticeTest {};

// Comes to 7070, so with today's 42100 the board's total is expected to be 49170.
constexpr int64_t kVeteranFirstWeek = 1200 + 680 + 2400 + 300 + 990 + 1500;

// Spending is the practice server's to count: 500 and 2000 gold make two steps, and the day's
// fifth step is its last.
TEST_F(MolongPlayTest, SpendingGoldMovesTheBoardFiveStepsADay) {
  Play("enter veteran\n/gm setopenday:9\n/gm molong:1\nwait 1");
  const int64_t charms = ItemData::Instance().GetItemNumInBagById(26344);
  Play("/gm molongspend:2100");
  ASSERT_TRUE(WaitFor([] { return Data().GetMolongInfo().total_move_step == 2; }, 5));
  EXPECT_TRUE(IsOpen());
  Play("/gm molongspend:40000");
  ASSERT_TRUE(WaitFor([] { return Data().GetMolongInfo().today_move_step == 5; }, 5));
  EXPECT_EQ(Data().GetMolongInfo().total_move_step, 5);
  // The board's total is the role's spending since the opening: the veteran's first week, then
  // today's.
  EXPECT_EQ(Data().GetMolongInfo().accumulate_consume_gold, kVeteranFirstWeek + 42100);
  // Nothing is expected to change, so there is no condition to wait for and a fixed second is
  // given instead.
  Play("/gm molongspend:40000\nwait 1");
  EXPECT_EQ(Data().GetMolongInfo().total_move_step, 5) << "no sixth step today";
  EXPECT_EQ(ItemData::Instance().GetItemNumInBagById(26344), charms + 10) << "grid 1 paid once";
}

// Before the board opens, its page still counts the gold as the seven-day rebate does: both read
// the server's one count of the days' spending.
TEST_F(MolongPlayTest, TheBoardCountsTheGoldThatTheRebateCounts) {
  constexpr int64_t kSpent = 728;
  Play(Format("enter veteran\nwait 1\n/gm molongspend:%d", kSpent));
  const auto rebate = [] { return ServerActivityData::Instance().hall.GetQitianXiaofeiInfo(); };
  // The order of the conditions matters: the rebate may not have arrived yet, and index 2 may be
  // read only once three days are listed.
  ASSERT_TRUE(WaitFor(
      [&] { return rebate() && rebate()->consume_data.size() == 3 && rebate()->consume_data[2]; },
      5));
  EXPECT_EQ(rebate()->consume_data[2], kSpent);
  ASSERT_TRUE(WaitFor([] { return Data().GetMolongInfo().today_consume_gold == kSpent; }, 5));
  int64_t week = 0;
  for (const int64_t day : rebate()->consume_data) week += day;
  EXPECT_EQ(Data().GetMolongInfo().accumulate_consume_gold, week);
  EXPECT_EQ(Data().GetMolongInfo().total_move_step, 0) << "the board has not opened";
  // The page can be opened although the activity is still closed.
  MolongCtrl::Instance().Open();
  ASSERT_TRUE(WaitFor([] { return IsShown(Node("rich_consume_gold")); }, 5));
  EXPECT_EQ(TextOf(Node("rich_consume_gold")), std::to_string(week));
}

}  // namespace
}  // namespace corvanth
