/*
 * Drives the bag, storage, quick-use, sell-off and recycling windows through taps, and checks both
 * what the screen shows and which requests go out. Deal hands over a whole item list and Put
 * changes a single knapsack index, so between taps the tests use them to play the server's part.
 * Sent() keeps the requests, and their counts add up over a test unless it clears them, which is
 * why many checks compare totals before and after a refused tap. A cell's place on the screen and
 * an item's index in the knapsack are different numbers, and requests must carry the latter.
 * Fixtures that need special items write their rows before the shared SetUp runs.
 */
#include "base/format.h"
#include "base/status.h"
#include "features/common/items/container.h"
#include "features/inventory/bag/role_bag_ctrl.h"
#include "features/inventory/bag/role_bag_data.h"
#include "framework/constants/colors.h"
#include "framework/global_config.h"
#include "framework/resources/res_path.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/open_cell_cost_table.h"
#include "framework/time_ctrl.h"
#include "framework/util/step_pool.h"
#include "player/items/equip_data.h"
#include "player/role/role_data.h"
#include "player/settings/setting_ctrl.h"
#include "protocol/knapsack.h"
#include "protocol/role_bag.h"
#include "support/item_fixture.h"
#include "support/node_looks.h"

namespace corvanth {
namespace {

using testing::HasSubstr;
using testing::Not;
using enum PUT_REASON_TYPE;

constexpr int kWhetstone = 26100;
constexpr int kBagKey = COMMON_CONSTS::OpenBagItemId;
constexpr int kGreenHelm = 500;
constexpr int kBlueHelm = 501;
constexpr int kPurpleHelm = 502;
constexpr int kRedHelm = 504;
constexpr int kImp = 10100;
// Storage cells share one index space with the bag and begin where the bag's indexes end: storage
// cell 3 is index kStorage + 3.
constexpr int kStorage = COMMON_CONSTS::MAX_BAG_COUNT;

class BagTest : public ItemTest {
 protected:
  static RoleBagCtrl& Ctrl() { return RoleBagCtrl::Instance(); }

  // The wait leaves time for the cells to be drawn, which happens in steps spread over several
  // frames, so a check straight after Open could find them still empty.
  void OpenTab(int tab) {
    Ctrl().Open(tab);
    Wait(1);
  }
};

TEST_F(BagTest, FiltersCloseTheGapsAndFollowTheKnapsack) {
  Deal({{2, {kWhetstone, 9}}, {30, {kRedHelm, 1}}});
  OpenTab(ROLEBAG_TAB_TYPE::BB);
  EXPECT_THAT(TitlePictures("RoleBagView"), testing::Contains(ResPath::GetRole("bag")));
  EXPECT_EQ(TextOf("ph_bag_grid_2/lbl_count"), "9");
  // The bag starts with 40 open grids, 0 to 39; the prices and free places in later tests build on
  // that number.
  EXPECT_FALSE(IsShown("ph_bag_grid_39/img_lock"));
  EXPECT_TRUE(IsShown("ph_bag_grid_40/img_lock"));

  // The filter moves the helm from knapsack index 30 to the first cell shown. Wearing it from
  // there must still name index 30, not cell 0.
  Play("tap ph_filters/tab_2\ntap ph_bag_grid_0\ntap ItemTip/btn_wear");
  EXPECT_EQ(Sent().Last<CSUseItem>()->index, 30);
  // Emptying the knapsack index has to empty the filtered cell that stands for it, so the grid
  // must follow changes through its own mapping.
  Put(30, {});
  Play("gone ph_bag_grid_0/img_item");
}

TEST_F(BagTest, OnlyAnAnnouncedFirstStackIsMarkedNew) {
  OpenTab(ROLEBAG_TAB_TYPE::BB);
  // Three cases side by side: index 0 is the first stack of its item and announced, index 1 is
  // announced but a second stack of the same item, and index 2 is the first of its item but
  // arrives without notice.
  Put(0, {kWhetstone, 3}, PUT_REASON_PICK);
  Put(1, {kWhetstone, 3}, PUT_REASON_PICK);
  Put(2, {kBagKey, 3}, PUT_REASON_NO_NOTICE);
  Wait(0.5);
  EXPECT_TRUE(IsShown("ph_bag_grid_0/img_new"));
  EXPECT_FALSE(IsShown("ph_bag_grid_1/img_new") || IsShown("ph_bag_grid_2/img_new"));
  Deal({{0, {kWhetstone, 6}}});
  Play("gone ph_bag_grid_0/img_new");
}

// The cells of the tab just shown are drawn before work that was waiting already, such as the
// cells of the tab it replaced.
TEST_F(BagTest, TheShownTabsCellsAreDrawnBeforeOtherWaitingWork) {
  for (const int tab : {ROLEBAG_TAB_TYPE::BB, ROLEBAG_TAB_TYPE::CK}) {
    SCOPED_TRACE(tab);
    // Three frames' worth of steps, so that some are certainly still waiting after the frame in
    // which the tab loads; with fewer, the count could stand still merely because nothing was
    // left.
    constexpr int kOthers = 3 * StepPool::kStepsPerFrame;
    int others = 0;
    // Holds the tokens of the waiting steps until the end of this round, so that they stay queued
    // while the tab opens.
    Scope waiting;
    for (int i = 0; i < kOthers; ++i) waiting += StepPool::AddStep([&others] { ++others; });
    Ctrl().Open(tab);
    Step();  // The tab loads; older work may still have this frame.
    const int before = others;
    Step();
    EXPECT_EQ(others, before) << "the shown tab's cells go first";
    Wait(5);
    // Going first must only delay the older work: in the end every waiting step has run once.
    EXPECT_EQ(others, kOthers);
  }
}

// The storage tab's knapsack side shows what arrives, unmarked.
TEST_F(BagTest, TheStorageTabMarksNoNewStack) {
  OpenTab(ROLEBAG_TAB_TYPE::CK);
  Put(0, {kWhetstone, 3}, PUT_REASON_PICK);
  Wait(0.5);
  EXPECT_EQ(TextOf("ph_storge_bag_0/lbl_count"), "3");
  EXPECT_FALSE(IsShown("ph_storge_bag_0/img_new"));
}

class BagMarksTest : public BagTest {
 protected:
  static constexpr int kHerb = 22001;  // Cools down in group 1.

  void SetUp() override {
    // The herb takes the default row's use type and client cooldown, and its own row ties it to
    // cooldown group 1, the group that the test sets running.
    WriteContent("scripts/config/auto_new/item/expense_auto.json", R"({
      "default_table": {"use_type": 2, "client_colddown": 30},
      "22001": {"name": "Herb", "colddown_id": 1}})");
    BagTest::SetUp();
  }
};

// Only the bag tab's grid, while it shows everything, marks a new stack and shades a cooling one:
// the filtered grid and the storage tab's knapsack side show the same stack plain.
TEST_F(BagMarksTest, OnlyTheWholeBagGridMarksNewAndCoolingStacks) {
  // The cooldown ends 20 seconds ahead, while the waits below add up to about 3, so a missing
  // shade further down comes from the grid that is shown and not from a cooldown that ran out.
  ItemData::Instance().SetColddownInfo(1, Status::NowTime() + 20);
  OpenTab(ROLEBAG_TAB_TYPE::BB);
  Put(0, {kHerb, 3}, PUT_REASON_PICK);
  Wait(0.5);
  EXPECT_TRUE(IsShown("ph_bag_grid_0/img_new"));
  EXPECT_TRUE(IsShown("ph_bag_grid_0/img_cool_down"));

  Play("tap ph_filters/tab_3\nwait 0.5");
  // The count is checked first, since a missing mark proves nothing on a cell that does not hold
  // the stack.
  EXPECT_EQ(TextOf("ph_bag_grid_0/lbl_count"), "3");
  EXPECT_FALSE(IsShown("ph_bag_grid_0/img_new"));
  EXPECT_FALSE(IsShown("ph_bag_grid_0/img_cool_down"));

  OpenTab(ROLEBAG_TAB_TYPE::CK);
  EXPECT_EQ(TextOf("ph_storge_bag_0/lbl_count"), "3");
  EXPECT_FALSE(IsShown("ph_storge_bag_0/img_new"));
  EXPECT_FALSE(IsShown("ph_storge_bag_0/img_cool_down"));
}

// Looking at a new stack's tip does not take its mark away; the whole list arriving again does.
TEST_F(BagTest, ANewStackKeepsItsMarkThroughATapOfItsCell) {
  OpenTab(ROLEBAG_TAB_TYPE::BB);
  Put(4, {kWhetstone, 3}, PUT_REASON_PICK);
  Wait(0.5);
  Play("tap ph_bag_grid_4\nuntil ItemTip\nkey escape\ngone ItemTip");
  Wait(0.5);
  EXPECT_TRUE(IsShown("ph_bag_grid_4/img_new"));
  // The same stack at the same index, so it is the arrival of the full list that clears the mark,
  // not a change of the item.
  Deal({{4, {kWhetstone, 3}}});
  Play("gone ph_bag_grid_4/img_new");
}

// An imp whose time has run out opens its tip as an expired one, which offers no wearing.
TEST_F(BagTest, AnExpiredImpOpensItsTipAsExpired) {
  // The second imp runs out an hour after the server's present time, the first at time 1, long
  // past. They differ in nothing else, so the wear button depends on the end time alone.
  const auto later = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 3600;
  Deal({{0, {.item_id = kImp, .num = 1, .invalid_time = 1}},
        {1, {.item_id = kImp, .num = 1, .invalid_time = later}}});
  OpenTab(ROLEBAG_TAB_TYPE::BB);
  Play("tap ph_bag_grid_0\nuntil ItemTip");
  EXPECT_FALSE(IsShown("ItemTip/btn_wear"));
  Play("key escape\ngone ItemTip\ntap ph_bag_grid_1\nuntil ItemTip");
  EXPECT_TRUE(IsShown("ItemTip/btn_wear"));
}

// Grid 46 is the seventh locked one. Grids 40 to 44 cost one key each and 45 and 46 two each, so
// reaching it takes 5 + 4 = 9 keys. The price in the alert is a promise: when the keys held change
// before the answer, OK sends nothing and the player has to ask again.
TEST_F(BagTest, GridsOpenOnlyAtThePriceThatWasShown) {
  Deal({{0, {kBagKey, 9}}});
  OpenTab(ROLEBAG_TAB_TYPE::BB);
  // Grid 5 is open and empty, so a tap on it has neither an item to show nor anything to sell.
  Tap("ph_bag_grid_5");
  EXPECT_FALSE(IsShown("Alert") || IsShown("ItemTip"));

  Tap("ph_bag_grid_46");
  EXPECT_THAT(TextOf("Alert"), testing::AllOf(HasSubstr("for 9 ×"), Not(HasSubstr("gold"))));
  // Five keys vanish while the alert is open, so its price of 9 keys alone no longer holds.
  Put(0, {kBagKey, 4});
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Count<CSKnapsackStorageExtendGridNum>(), 0);

  // Asked anew with 4 keys held, the alert names the other 5 that are lacking, and OK now opens
  // all seven grids, 40 to 46.
  Play("tap ph_bag_grid_46\nuntil Alert other 5\ntap Alert/btn_ok");
  EXPECT_EQ(Sent().Last<CSKnapsackStorageExtendGridNum>()->extend_num, 7);

  // Eight keys pay for six grids, 5 × 1 + 2 = 7. The seventh would bring the sum to 9, which is
  // what keys_through_next reports.
  const OpenableGrids grids = Container::Bag().GetCanOpenHowManySlot(8);
  EXPECT_EQ(std::tie(grids.count, grids.keys_through_next, grids.keys), std::tuple(6, 9, 7));
}

// Without keys nothing opens, though the first grid's price is known; a full bag opens nothing.
TEST_F(BagTest, AFullBagOrNoKeysOpenNoGrid) {
  const auto answer = [](int64_t keys) {
    const OpenableGrids grids = Container::Bag().GetCanOpenHowManySlot(keys);
    return std::tuple(grids.count, grids.keys_through_next, grids.keys);
  };
  EXPECT_EQ(answer(0), std::tuple(0, 1, 0));
  // Every grid counts as open now. A count of -1 tells a full bag apart from too few keys, which
  // gives 0 along with the price of the next grid.
  ItemData::Instance().max_knapsack_valid_num = GameEnum::ROLE_BAG_SLOT_NUM;
  EXPECT_EQ(answer(100), std::tuple(-1, 0, 0));
}

// The shipped costs rise from one key a grid to fifteen from grid 75 on; no grid is free.
TEST_F(BagTest, OpeningAGridCostsTheKeysOfTheLastRowItReaches) {
  const OpenCellCostTable& costs = *ConfigManager::GetAutoConfig<OpenCellCostTable>();
  // The pairs sit on both sides of a step: grid 44 still costs 1 and 45 already 2. A grid between
  // two rows takes the price of the row before it, -1 lies before the first row and costs nothing,
  // and 199 still reads the last row.
  const std::pair<int, int> kCases[] = {{-1, 0}, {0, 1},  {44, 1},  {45, 2},  {49, 2},  {50, 3},
                                        {64, 6}, {65, 8}, {74, 10}, {75, 15}, {199, 15}};
  for (const auto& [grid, keys] : kCases) EXPECT_EQ(costs.CellOpenNeedCount(grid), keys) << grid;
}

TEST_F(BagTest, StorageMovesIntoTheFirstFreeGridOrSaysThatThereIsNone) {
  std::map<int, ItemDataWrapper> grids{{0, {kRedHelm, 1}}};
  // Fills storage cells 0 to 38, which leaves exactly one of its 40 open cells free.
  for (int cell = 0; cell < 39; ++cell) grids[kStorage + cell] = {kWhetstone, 1};
  Deal(grids);
  OpenTab(ROLEBAG_TAB_TYPE::CK);
  Play("tap ph_storge_3\ntap ItemTip/btn_take_out");
  EXPECT_EQ(Sent().Last<CSMoveItem>()->from_index, kStorage + 3);
  // Bag index 0 holds the helm, so the first free one is 1.
  EXPECT_EQ(Sent().Last<CSMoveItem>()->to_index, 1);
  Play("tap ph_storge_bag_0\ntap ItemTip/btn_store");
  EXPECT_EQ(Sent().Last<CSMoveItem>()->to_index, kStorage + 39);

  // The last free cell is taken now, so storing must end in the notice and the count of moves
  // stays at 2.
  Put(kStorage + 39, {kWhetstone, 1});
  Play("tap ph_storge_bag_0\ntap ItemTip/btn_store\nuntil \"Your storage is full.\"");
  EXPECT_EQ(Sent().Count<CSMoveItem>(), 2);

  Play("tap btn_ck_hebing\ntap Alert/btn_ok");
  // Merging sends the same request as sorting, but with ignore_bind set and only after the player
  // has confirmed it.
  EXPECT_EQ(Sent().Last<CSKnapsackStoragePutInOrder>()->ignore_bind, 1);
  GLOBAL_CONFIG().is_on_cross_server = true;
  // On a cross server the sort button sends nothing: the one request counted is the merge from
  // before.
  Tap("btn_ck_clearup");
  EXPECT_EQ(Sent().Count<CSKnapsackStoragePutInOrder>(), 1);
}

// A sort that moves nothing showed nothing at all, as if the tap were dead. An empty storage is
// still asked to sort, and its answer says so.
TEST_F(BagTest, ASortThatNeedNotMoveAnythingSaysSo) {
  const std::map<int, ItemDataWrapper> sorted{{0, {kRedHelm, 1}}, {1, {kWhetstone, 2}}};
  Deal(sorted);
  OpenTab(ROLEBAG_TAB_TYPE::CK);
  Tap("btn_ck_clearup");
  const auto storage_sort = Sent().Last<CSKnapsackStoragePutInOrder>();
  ASSERT_TRUE(storage_sort);
  EXPECT_EQ(storage_sort->is_storage, GameEnum::STORAGER_TYPE_STORAGER);
  EXPECT_EQ(storage_sort->ignore_bind, 0);
  // The answer to a sort is the full item list. When it equals what the client already held,
  // nothing moved and the notice appears.
  Deal(sorted);
  EXPECT_TRUE(Shows("The storage was in order already."));
  Wait(4);

  Tap("btn_storge_clearup");
  // The names of the two buttons mislead: btn_storge_clearup sorts the bag side of this tab,
  // btn_ck_clearup the storage.
  EXPECT_EQ(Sent().Last<CSKnapsackStoragePutInOrder>()->is_storage, GameEnum::STORAGER_TYPE_BAG);
  Deal(sorted);
  EXPECT_TRUE(Shows("The bag was in order already."));

  Deal({{0, {kWhetstone, 2}}, {1, {kRedHelm, 1}}});
  // Lets the earlier notice go away, or the last check would find its words still on the screen.
  Wait(4);
  Tap("btn_storge_clearup");
  Deal(sorted);
  EXPECT_FALSE(Shows("in order already")) << "the answer moved the stacks";
}

// Each row changes one thing about the default pill, which can be used straight from the quick-use
// window: a price in gold, an effect size, a daily limit or a level that the role does not reach.
class QuickUseTest : public BagTest {
 protected:
  void SetUp() override {
    WriteContent("scripts/config/auto_new/item/expense_auto.json", R"({
      "default_table": {"choose_use": 1, "name": "Pill"},
      "22000": {"color": 3}, "22005": {"need_gold": 10}, "22009": {"need_gold": 7}, "23058": {"param1": 10},
      "22011": {"name": "Tonic", "use_daytimes": 1},
      "22012": {"name": "Elixir", "limit_level": 999}})");
    BagTest::SetUp();
  }
};

// The alert adds up the gold for every stack: 2 × 10 + 1 × 7 = 27. Uses and the sort both wait for
// the answer, so that a refusal leaves the bag as it was.
TEST_F(QuickUseTest, UseAllAsksForTheGoldBeforeAnythingIsUsedOrSorted) {
  Deal({{5, {22000, 4}}, {9, {22005, 2}}, {12, {22009, 1}}});
  OpenTab(ROLEBAG_TAB_TYPE::BB);
  Play("tap btn_bag_clearup\ntap btn_all_use\nuntil Alert 27 gold");
  EXPECT_EQ(Sent().Count<CSUseItem>() + Sent().Count<CSKnapsackStoragePutInOrder>(), 0);

  // Index 12 now holds 50 pills at 10 gold each, which the 27 gold never covered. Only the stacks
  // at 5 and 9, unchanged since the alert, are used.
  Put(12, {22005, 50});
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Count<CSUseItem>(), 2);
  EXPECT_EQ(Sent().Last<CSUseItem>()->index, 9);
  EXPECT_EQ(Sent().Count<CSKnapsackStoragePutInOrder>(), 1);
}

// Each close sorts the bag once, the close that follows the last quick use included.
TEST_F(QuickUseTest, OnlyWhatCanBeUsedTodayIsOfferedAndTheLastUseClosesAndSorts) {
  Deal({{3, {22000, 2}}, {7, {22011, 1}}, {8, {22012, 1}}});
  Push(SCRoleNorexItemUseTimes{.use_times_list = {{22011, 1}}});
  Ctrl().OpenQuickUseView();
  Play("until BagQuickUseView/label_name Pill");
  SaveShot("quick_use");
  EXPECT_EQ(looks::ColorOfWords(*FindNode("BagQuickUseView"), "Pill"),
            ITEM_COLOR[GameEnum::ITEM_COLOR_PURPLE]);
  EXPECT_FALSE(Shows("Tonic")) << "its one use today is spent";
  EXPECT_FALSE(Shows("Elixir")) << "the role is below its level";

  Tap("BagQuickUseView/btn_use");
  EXPECT_EQ(Sent().Last<CSUseItem>()->index, 3);
  // One tap uses the whole stack of two.
  EXPECT_EQ(Sent().Last<CSUseItem>()->num, 2);
  EXPECT_EQ(Sent().Count<CSKnapsackStoragePutInOrder>(), 0);
  // With its last stack gone the window closes by itself, and that close sends the sort.
  Put(3, {});
  Play("gone BagQuickUseView");
  EXPECT_EQ(Sent().Count<CSKnapsackStoragePutInOrder>(), 1);
}

TEST_F(QuickUseTest, PillsAreUsedAsFarAsTheyFitAndNeverWithACountOfZero) {
  Deal({{0, {23058, 10}}});
  int64_t room = 0;
  // The override reads room by reference, so each round sets a new value without binding it again.
  const Token books = BagSeams::Instance().inner_energy_room.Override([&] { return room; });
  for (const auto& [energy, count] : {std::pair{45, 3}, {10, 1}, {100, 10}, {9, 0}}) {
    room = energy;
    // Without this, Last would return the previous round's request where the present round sends
    // none.
    Sent().Clear();
    Ctrl().OpenQuickUseView();
    Tap("btn_all_use");
    const auto use = Sent().Last<CSUseItem>();
    // -1 stands for no request at all. A pill fills 10, so room for 10 takes one and room for 100
    // takes all ten, while room for 9 fits none and must send nothing rather than a use of zero.
    EXPECT_EQ(use ? use->num : -1, count > 0 ? count : -1) << energy;
  }
}

// The worn helm and both picked ones are the same item, so the legendary attribute alone makes the
// first pick better than what is worn.
TEST_F(BagTest, AutomaticSmeltingSparesAPieceThatItsLegendaryAttributesMakeBetter) {
  SettingData::Instance().Switch(GUAJI_SETTING_TYPE::GUAJI_BREAK, true);
  SettingData::Instance().SetDataByIndex(HOT_KEY::PICK_BREAK, ~0U);
  Wear(0, {kRedHelm, 1});
  const ItemDataWrapper starred{.item_id = kRedHelm, .num = 1, .param = {.xianpin_type_list = {7}}};
  Put(0, starred, PUT_REASON_PICK);
  EXPECT_EQ(Sent().Count<CSShenluRonglian>(), 0);
  Put(1, {kRedHelm, 1}, PUT_REASON_PICK);
  // A count of one, naming index 1 alone, also shows that the second pick did not sweep the
  // starred helm along.
  ASSERT_EQ(Sent().Count<CSShenluRonglian>(), 1);
  EXPECT_EQ(Sent().Last<CSShenluRonglian>()->ronglian_equip_index_list, std::vector{1});

  // Eleven pieces could go now, the plain red helm and ten green ones, yet the list below stops at
  // eight. Passing true leaves out pieces better than the worn one; passing false keeps the
  // starred helm at its head.
  for (int index = 2; index < 12; ++index) Put(index, {kGreenHelm, 1});
  EXPECT_EQ(RoleBagData::GetCanForgeEquipList(false).front().index, 0);
  EXPECT_EQ(RoleBagData::GetCanForgeEquipList(true).front().index, 1);
  EXPECT_EQ(RoleBagData::GetCanForgeEquipList(true).size(), 8U);
}

// A purple helm is too good to be listed, so alone it leaves nothing to sell. A tap on a listed
// piece sells that piece at once, and the cell it leaves must not sell the blue helm on a quick
// second tap.
TEST_F(BagTest, SellingOffListsLowPiecesAndASecondTapSellsNothingElse) {
  Deal({{0, {kPurpleHelm, 1}}});
  OpenTab(ROLEBAG_TAB_TYPE::BB);
  Play("tap btn_auto_sell\nuntil \"There is no spare equipment to sell.\"");

  Deal({{0, {kPurpleHelm, 1}}, {3, {kGreenHelm, 1}}, {8, {kBlueHelm, 1}}});
  // The sale pays each piece's selling price, 100 and 150 coins.
  Play("tap btn_auto_sell\nuntil lbl_coin 250\ntap ph_sell_grid_0");
  EXPECT_EQ(Sent().Last<CSDiscardItem>()->index, 3);
  Put(3, {});
  Tap("ph_sell_grid_0");
  EXPECT_EQ(Sent().Count<CSDiscardItem>(), 1);

  EXPECT_FALSE(IsShown("RoleBagAutoSell/img_hook"));
  Tap("layout_hook");
  EXPECT_TRUE(IsShown("RoleBagAutoSell/img_hook"));
  SaveShot("auto_sell");
  // A piece whose count changes while it is shown goes with its new count, which the sale also
  // names as the client's count.
  Put(8, {kBlueHelm, 2});
  Step();
  // The button sells whatever is still listed, here the blue stack alone, which brings the sales
  // to two.
  Play("tap btn_sell_item\ngone RoleBagAutoSell");
  EXPECT_EQ(Sent().Count<CSDiscardItem>(), 2);
  EXPECT_EQ(Sent().Last<CSDiscardItem>()->index, 8);
  EXPECT_EQ(Sent().Last<CSDiscardItem>()->discard_num, 2);
  EXPECT_EQ(Sent().Last<CSDiscardItem>()->item_num_in_client, 2);
  EXPECT_EQ(Sent().Last<CSDiscardItem>()->discard_medthod, DiscardMethod::kSell);
  EXPECT_TRUE(SettingData::Instance().IsOn(GUAJI_SETTING_TYPE::GUAJI_SCALE));
  EXPECT_EQ(Sent().Count<CSChangeHotkeyReq>(), 1);
}

TEST_F(BagTest, TheFiltersAreTabsOfTheirOwnPicture) {
  OpenTab(ROLEBAG_TAB_TYPE::BB);
  EXPECT_THAT(looks::PicturesUnder(*FindNode("ph_filters")),
              testing::IsSupersetOf(
                  {"res/xui/common/toggle_115_select.png", "res/xui/common/toggle_115.png"}));
  // The tabs count from one in this order, so tab_2 shows equipment and tab_3 the rest.
  EXPECT_EQ(TextOf("ph_filters"), "All Equipment Other");
}

// The green helm yields 2 and the blue one 3, hence +5; the purple one is not put in by itself.
// Taking the green helm out leaves +3, and a green helm that arrives later must not slip in, so
// only index 1 is recycled.
TEST_F(BagTest, RecyclingLeavesWhatThePlayerTookOut) {
  Deal({{0, {kGreenHelm, 1}}, {1, {kBlueHelm, 1}}, {2, {kPurpleHelm, 1}}});
  Ctrl().OpenRecycleView();
  Play("until rich_nv_wa_shi +5");
  const Node& balance = *FindNode("rich_nv_wa_shi");
  EXPECT_EQ(TextOf("rich_nv_wa_shi"), Format("%d+5", RoleData::Vo().nv_wa_shi));
  EXPECT_EQ(looks::ColorOfWords(balance, "+5"), COLOR3B::DARK_GREEN);
  EXPECT_EQ(looks::ColorOfWords(balance, Format("%d", RoleData::Vo().nv_wa_shi)),
            COLOR3B::LIGHT_BROWN);
  Tap("ph_recycle_grid_0");
  Put(5, {kGreenHelm, 1});
  Play("until rich_nv_wa_shi +3\ntap btn_recycle\ntap Alert/btn_ok");
  ASSERT_EQ(Sent().Count<CSDiscardItem>(), 1);
  EXPECT_EQ(Sent().Last<CSDiscardItem>()->index, 1);
  EXPECT_EQ(Sent().Last<CSDiscardItem>()->discard_medthod, DiscardMethod::kRecycle);
}

// A quality chosen again goes back into the first empty cells, not after the pieces still there.
TEST_F(BagTest, AQualityChosenAgainFillsTheFirstEmptyCells) {
  Deal({{0, {kGreenHelm, 1}}, {1, {kBlueHelm, 1}}});
  Ctrl().OpenRecycleView();
  Play("until rich_nv_wa_shi +5\ntap check_hook_1\nuntil rich_nv_wa_shi +3");
  Play("tap check_hook_1\nuntil rich_nv_wa_shi +5");
  // The gain tells which piece lay in the first cell: +3 remains if it was the green helm, +2 if
  // the blue one had moved there.
  Tap("ph_recycle_grid_0");
  EXPECT_EQ(TextOf("rich_nv_wa_shi"), Format("%d+3", RoleData::Vo().nv_wa_shi));
}

using BagPracticeTest = PracticeTest;

TEST_F(BagPracticeTest, WearingABetterWeaponRaisesPower) {
  Play("enter veteran\nroute bag_view\ntap ph_bag_grid_0");
  const int64_t before = RoleData::Vo().capability;
  Tap("ItemTip/btn_wear");
  // Power rises only once the answer to the wear request has come, so this polls for up to five
  // seconds against the value copied before the tap.
  EXPECT_TRUE(WaitFor([&] { return RoleData::Vo().capability > before; }, 5));
}

// The shipped table: the first row holds nothing of its own and is the default row, and each
// reward is one unbound stack of ten read from the list's start. An item with no row yields none.
TEST_F(BagTest, DecompositionRowsAreFoundByItemAndTheRequestSendsWhatItIsGiven) {
  // Two items may share a reward, as 22054 and 22064 do, and 26341, itself a reward, cannot be
  // taken apart further.
  const std::pair<int, std::optional<int>> cases[] = {
      {22051, 26341}, {22054, 26345}, {22091, 26149}, {22064, 26345}, {26341, std::nullopt}};
  for (const auto& [item_id, reward] : cases) {
    SCOPED_TRACE(item_id);
    EXPECT_EQ(RoleBagData::IsCanDecompose(item_id), reward.has_value());
    const DecomposeRow* row = RoleBagData::Instance().GetCanDecompose(item_id);
    // The yes-or-no question and the row lookup have to agree, with a null row for an item that
    // cannot be decomposed.
    ASSERT_EQ(row != nullptr, reward.has_value());
    if (!row) continue;
    ASSERT_EQ(row->reward_item.size(), 1U);
    EXPECT_EQ(row->reward_item[0].item_id, *reward);
    EXPECT_EQ(row->reward_item[0].num, 10);
    EXPECT_EQ(row->reward_item[0].is_bind, 0);
  }
  // Neither the index nor the count is checked against the bag: the server does that.
  RoleBagCtrl::SendItemDecompose(150, 7);
  EXPECT_EQ(Sent().Last<CSItemDecompose>()->index, 150);
  EXPECT_EQ(Sent().Last<CSItemDecompose>()->num, 7);
}

}  // namespace
}  // namespace corvanth
