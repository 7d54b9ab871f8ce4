#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "ui/widgets/scroll_view.h"

#include "features/growth/runes/fu_wen_ctrl.h"
#include "features/growth/runes/fu_wen_decompose_page.h"
#include "features/growth/runes/fu_wen_popups.h"
#include "features/growth/runes/fu_wen_result_view.h"
#include "features/growth/runes/fu_wen_text.h"
#include "features/growth/runes/fu_wen_view.h"
#include "features/growth/runes/rune_pages/fu_wen_g_view.h"
#include "player/guide/guide_targets.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/shop/shop_data.h"
#include "protocol/fuben_panel.h"
#include "protocol/game_enum.h"
#include "protocol/knapsack.h"
#include "support/expected_log.h"
#include "support/item_fixture.h"
#include "support/pictures.h"
#include "support/text_margins.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"
#include "ui/widgets/theme.h"

namespace corvanth {
namespace {

using enum RUNE_SYSTEM_REQ_TYPE;
using enum RUNE_SYSTEM_INFO_TYPE;

// Of the shipped table: type 9 is essence, type 10 the special rune, type 11 has two attributes,
// and rune (t, q) is item 61500 + 4 (t - 1) + q.
constexpr int kEssence = 9;
constexpr int kSpecial = 10;
constexpr int kTwoAttrs = 11;
constexpr int RuneItem(int type, int quality) { return 61500 + 4 * (type - 1) + quality; }

RuneBagRecord Rune(int index, int type, int quality = 0, int level = 1) {
  return {.index = index, .type = type, .quality = quality, .level = level};
}

SCRuneSystemBagInfo Bag(std::vector<RuneBagRecord> list) {
  return {.info_type = RUNE_SYSTEM_INFO_TYPE_ALL_BAG_INFO, .bag_list = std::move(list)};
}

class FuWenTest : public ItemTest {
 protected:
  static FuWenCtrl& Ctrl() { return FuWenCtrl::Instance(); }
  static FuWenData& Data() { return Ctrl().GetData(); }

  static std::vector<int> Indexes(const std::vector<FuWenBagEntry>& list) {
    std::vector<int> indexes;
    for (const FuWenBagEntry& entry : list) indexes.push_back(entry.index);
    return indexes;
  }

  void PushOther(int floor, int64_t essence = 0, uint32_t open = 0x1FF) {
    Push(SCRuneSystemOtherInfo{.pass_layer = floor,
                               .rune_jinghua = essence,
                               .next_free_xunbao_timestamp = 0,
                               .rune_slot_open_flag = open});
  }
};

// The lowest quality once overflowed when negated, and sorted as the finest.
TEST_F(FuWenTest, TheBagsSortValuesAtTheEndsOfIntInTheirPlace) {
  constexpr int kLowest = std::numeric_limits<int>::min();
  constexpr int kHighest = std::numeric_limits<int>::max();
  Push(Bag({Rune(0, 1, 1), Rune(1, 1, kLowest), Rune(2, 1, 3), Rune(3, kHighest, 3)}));
  EXPECT_EQ(Indexes(Data().GetRuneEquipBag(std::nullopt)), (std::vector<int>{1, 0, 3, 2}))
      << "quality ascending, then type descending";
  EXPECT_EQ(Indexes(Data().GetRuneEquipBag(1)), (std::vector<int>{2, 0, 1, 3}))
      << "the slot's own type first, by quality descending";
}

// A hole in the bag is skipped by both lists; the places sent in requests still count it.
TEST_F(FuWenTest, BothBagListsSkipHolesAndEssenceStaysOnlyInTheDecomposeList) {
  Push(Bag({Rune(0, 1), Rune(1, -1), Rune(2, kEssence), Rune(3, 2, 1), Rune(4, 3)}));
  const std::vector<FuWenBagEntry>& bag = Data().GetRuneBagInfo();
  std::vector<std::pair<int, int>> keys;
  for (const FuWenBagEntry& entry : bag) keys.emplace_back(entry.index, entry.fuwen_key);
  // The default order: quality ascending, then type descending.
  EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{4, 5}, {0, 1}, {3, 4}}));
  // Non-essence first, then colour descending: every rune after the hole is there.
  EXPECT_EQ(Indexes(Data().GetFenJieListInfo()), (std::vector<int>{3, 4, 0, 2}));
}

// The compose tab's locks follow the floor: the first report always redraws them, a later one
// only when the floor moved.
TEST_F(FuWenTest, OnlyTheFirstOtherInfoOrANewFloorRedrawsTheComposeLocks) {
  const ExpectedLog second_copy(FuWenData::kSecondCopyLog);
  FuWenData model;
  const std::pair<int, bool> reports[] = {{0, true}, {0, false}, {30, true}, {30, false}};
  for (const auto& [floor, redraws] : reports) {
    EXPECT_EQ(model.SetRuneOtherInfo({.pass_layer = floor, .rune_jinghua = floor + 1}), redraws)
        << floor;
    EXPECT_EQ(model.Essence(), floor + 1) << "every report is kept";
  }
}

TEST_F(FuWenTest, SlotsKeepNineAndTheAwakeningListEight) {
  SCRuneSystemRuneGridInfo grid;
  for (int slot = 0; slot < 10; ++slot) grid.rune_grid.push_back({.type = 1, .level = slot + 1});
  Push(grid);
  EXPECT_EQ(Data().GetRuneGridInfo().size(), 9U);
  EXPECT_EQ(Data().GetRuneGridInfo().back().equip_key, 8);
  EXPECT_EQ(Data().GetRuneGridInfoTwo().size(), 8U);
}

// The experience rune's bonus is a percentage of its row's value / 100, fractions kept.
TEST_F(FuWenTest, TheExperienceRuneAddsItsPercentageWithItsFraction) {
  EXPECT_DOUBLE_EQ(Data().GetExpFuWenAddition(), 0);
  Push(SCRuneSystemRuneGridInfo{.rune_grid = {{.type = 1, .level = 1}, {.type = 4, .level = 2}}});
  EXPECT_DOUBLE_EQ(Data().GetExpFuWenAddition(), 2.29);
}

// Until the other-info record comes no essence is counted and no free hunt is due.
TEST_F(FuWenTest, BeforeTheOtherInfoNoDotComparesAgainstItsAbsentFields) {
  Push(SCRuneSystemRuneGridInfo{.rune_grid = {{.type = 1, .quality = 0, .level = 1}}});
  Data().SetFirstOpenXunbao(false);
  EXPECT_EQ(Data().GetFuWenXunBaoRemind(1e9), 0);
  EXPECT_EQ(Data().GetFuWenXiangQianRemind(), 0);
  EXPECT_FALSE(Data().PassLayer());
  PushOther(0, 1'000'000, 0b1);
  EXPECT_EQ(Data().GetFuWenXiangQianRemind(), 1);
  Push(SCRuneSystemOtherInfo{.next_free_xunbao_timestamp = 5});
  EXPECT_EQ(Data().GetFuWenXunBaoRemind(5), 1);
  EXPECT_EQ(Data().GetFuWenXunBaoRemind(4), 0);
}

// The hunt's dot wants two hunt items until the tab is first shown; an empty slot lights only
// for a rune that would bring something new; awakening items light theirs; the wheel's kinds
// change at the awakening floor.
TEST_F(FuWenTest, TheDotsLightOnlyForWhatThePlayerCanDo) {
  constexpr int kHuntItem = 61590;
  constexpr int kAwakenItem = 61591;
  const auto hunt_dot = [] { return Data().GetFuWenXunBaoRemind(TimeCtrl::GetServerTime()); };
  Deal({{0, {.item_id = kHuntItem, .num = 1}}});
  EXPECT_EQ(hunt_dot(), 0) << "one item is not enough";
  Deal({{0, {.item_id = kHuntItem, .num = 2}}});
  EXPECT_EQ(hunt_dot(), 1);
  Data().SetFirstOpenXunbao(false);
  EXPECT_EQ(hunt_dot(), 0) << "once the tab was seen only a free hunt counts";

  SCRuneSystemRuneGridInfo grid;
  grid.rune_grid.assign(9, RuneGridRecord{});
  Push(grid);
  PushOther(85, 0, 0b1);  // Slot 0 open and empty.
  Push(Bag({}));
  EXPECT_EQ(Data().GetFuWenXiangQianRemind(), 0) << "no pair is not below no rune";
  Push(Bag({Rune(0, 1)}));
  EXPECT_EQ(Data().GetFuWenXiangQianRemind(), 1);
  PushOther(85, 0, 0);  // The same slot closed.
  EXPECT_EQ(Data().GetFuWenXiangQianRemind(), 0);

  EXPECT_EQ(Data().GetFuWenAwakenRemind(), 0);
  Deal({{0, {.item_id = kAwakenItem, .num = 1}}});
  EXPECT_EQ(Data().GetFuWenAwakenRemind(), 1);

  const auto kinds = [](int tower) {
    std::vector<int> list;
    for (const RuneAwakenTypeRow& row : Data().GetAwakenTypeList(tower)) {
      list.push_back(row.awaken_type);
    }
    return list;
  };
  EXPECT_EQ(kinds(39), (std::vector<int>{1, 2, 3, 8, 9, 5}));
  EXPECT_EQ(kinds(40), (std::vector<int>{1, 2, 3, 4, 8, 9, 5, 10}));
}

// The special slot lights for a special rune finer than the one it holds; empty, for any.
TEST_F(FuWenTest, TheSpecialSlotLightsForAFinerSpecialRune) {
  constexpr int kSlot = GameEnum::SPECIAL_RUNE_INDEX;
  struct Case {
    std::optional<int> held;  // The quality in the slot; none for an empty slot.
    int bag_quality;
    bool lights;
  };
  for (const Case& test :
       {Case{std::nullopt, 0, true}, Case{0, 0, false}, Case{0, 1, true}, Case{1, 0, false}}) {
    SCOPED_TRACE(test.held.value_or(-1) * 10 + test.bag_quality);
    SCRuneSystemRuneGridInfo grid;
    grid.rune_grid.assign(9, RuneGridRecord{});
    if (test.held) grid.rune_grid[kSlot] = {.type = kSpecial, .quality = *test.held, .level = 1};
    Push(grid);
    Push(Bag({Rune(0, kSpecial, test.bag_quality)}));
    EXPECT_EQ(Data().GetSpecialRuneCanXiangQian(), test.lights);
    EXPECT_EQ(Data().GetFuWenIsCanXiangQian(kSlot), test.lights);
  }
}

TEST_F(FuWenTest, TheLookUpsKeyByLevelTypeAndQualityAndAnswerTheTower) {
  const RuneAttrRow* row = Data().GetRuneAttrCfg(2, 3, 1);
  ASSERT_TRUE(row);
  EXPECT_EQ(std::tie(row->types, row->level, row->quality), std::tuple(2, 3, 1));
  EXPECT_FALSE(Data().GetRuneAttrCfg(2, 999, 1));
  EXPECT_FALSE(Data().GetRuneAttrCfg(-1, 1, 0));
  // A level at the ends of the server's number range finds nothing, and overflows nothing.
  EXPECT_FALSE(Data().GetRuneAttrCfg(2, std::numeric_limits<int>::max(), 1));
  EXPECT_FALSE(Data().GetRuneAttrCfg(2, std::numeric_limits<int>::min(), 1));
  const RuneRealIdRow* rune = Data().GetIsFuWenItem(RuneItem(kTwoAttrs, 2));
  ASSERT_TRUE(rune);
  EXPECT_EQ(std::tie(rune->type, rune->quality), std::tuple(kTwoAttrs, 2));
  EXPECT_TRUE(ItemData::GetIsFuWen(RuneItem(1, 0)));
  EXPECT_FALSE(ItemData::GetIsFuWen(61590));
  // Slot floors: 0, 0, 5, 10 ...
  EXPECT_EQ(Data().GetRuneOpenList(-1), -1);
  EXPECT_EQ(Data().GetRuneOpenList(5), 2);
  EXPECT_EQ(Data().GetRuneXiangQianTip(1000), -1);
}

// A recipe of two copies of one rune takes two distinct runes, an inlaid one first.
TEST_F(FuWenTest, ATwinRecipeNeedsTwoDistinctCopies) {
  const RuneComposeRow twin{.get_rune_id = RuneItem(kSpecial, 1),
                            .rune1_id = RuneItem(kSpecial, 0),
                            .rune2_id = RuneItem(kSpecial, 0)};
  Push(Bag({Rune(0, 1), Rune(1, kSpecial)}));
  std::array<std::optional<FuWenIngredient>, 2> found = Data().FindIngredients(twin);
  ASSERT_TRUE(found[0]);
  EXPECT_EQ(std::tie(found[0]->position, found[0]->place), std::tuple(1, 1));
  EXPECT_FALSE(found[1]);

  SCRuneSystemRuneGridInfo grid;
  grid.rune_grid.assign(9, RuneGridRecord{});
  grid.rune_grid[8] = {.type = kSpecial, .quality = 0, .level = 2};
  Push(grid);
  found = Data().FindIngredients(twin);
  ASSERT_TRUE(found[0] && found[1]);
  EXPECT_EQ(std::tie(found[0]->position, found[0]->place, found[0]->level), std::tuple(8, 0, 2));
  EXPECT_EQ(std::tie(found[1]->position, found[1]->place), std::tuple(1, 1));
}

TEST_F(FuWenTest, DecomposeBatchesAreFullUntilTheLastWhichCarriesZero) {
  const auto sizes = [](int count) {
    std::vector<int> indexes(static_cast<size_t>(count));
    std::vector<std::pair<int, size_t>> shape;
    for (const auto& [more, batch] : FuWenCtrl::DisposeBatches(indexes)) {
      shape.emplace_back(more, batch.size());
    }
    return shape;
  };
  using Shape = std::vector<std::pair<int, size_t>>;
  EXPECT_EQ(sizes(0), Shape{});
  EXPECT_EQ(sizes(1), (Shape{{0, 1}}));
  EXPECT_EQ(sizes(100), (Shape{{0, 100}}));
  EXPECT_EQ(sizes(101), (Shape{{1, 100}, {0, 1}}));
  EXPECT_EQ(sizes(200), (Shape{{1, 100}, {0, 100}}));
}

TEST_F(FuWenTest, MessagesThatCarryNothingChangeNothingAndAwakeningAsksToRecalculate) {
  // An exchange answer without a rune shows no tip and stores nothing.
  Push(SCRuneSystemBagInfo{.info_type = RUNE_SYSTEM_INFO_TYPE_CONVERT_INFO});
  Push(SCRuneSystemBagInfo{.info_type = RUNE_SYSTEM_INFO_TYPE_OPEN_JINGHUA_BOX_INFO});
  EXPECT_TRUE(Data().GetRuneXunBaoInfo().empty());
  EXPECT_FALSE(Ctrl().GetResultView().IsOpen());
  // Crystals from an essence box that gave no rune: only the floating line tells of them.
  Push(SCRuneSystemBagInfo{.info_type = RUNE_SYSTEM_INFO_TYPE_OPEN_JINGHUA_BOX_INFO,
                           .hunjing_num = 30,
                           .item_id = 61549});
  EXPECT_TRUE(Shows("Magic crystal +30"));
  EXPECT_FALSE(Ctrl().GetResultView().IsOpen());
  Push(SCRuneSystemRuneGridAwakenInfo{.awaken_seq = 3});
  const std::optional<CSRuneSystemReq> sent = Sent().Last<CSRuneSystemReq>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->req_type, RUNE_SYSTEM_REQ_TYPE_AWAKEN_CALC_REQ);
  EXPECT_EQ(Data().LastAwakenSeq(), 3);
}

// Hunting again pays gold, so it is not offered before the player agreed to pay.
// The overview's pop-up names a rune's attributes; the essence rune has none, and shows no empty
// "+0" line in their place.
TEST_F(FuWenTest, TheOverviewsPopUpShowsOnlyAttributesThatARuneHas) {
  constexpr int kLesserEssence = 61532;
  const std::vector<std::vector<RuneFetchCfgRow>> groups = Data().GetRuneFetchList();
  ASSERT_FALSE(groups.empty() || groups.front().empty());
  const int attack_rune = groups.front().front().rune_id;
  for (const auto& [rune, first_line] : {std::pair{attack_rune, true}, {kLesserEssence, false}}) {
    const std::optional<FuWenAttrRecord> record = FuWenAttrRecord::Of(Data(), rune);
    ASSERT_TRUE(record) << rune;
    Ctrl().SetFuWenAttrData(*record);
    ASSERT_TRUE(WaitFor([] { return IsShown("FuWenZongLanAttr/lbl_attr_1"); }, 5));
    Wait(0.2);
    EXPECT_EQ(TextOf("FuWenZongLanAttr/lbl_attr_1").find('+') != std::string::npos, first_line)
        << rune << ": " << TextOf("FuWenZongLanAttr/lbl_attr_1");
  }
  EXPECT_EQ(fuwen_text::AttrLine(0, 0), "") << "the lists' line for the essence rune";
}

// The bag pop-up counts what the bag holds, leaving essence out, and steps its rows 125 apart; a
// rune with one attribute keeps a blank second line.
TEST_F(FuWenTest, TheBagPopUpCountsRunesOfTwoColumnsAndBlanksAMissingSecondAttribute) {
  Push(Bag({}));
  Ctrl().OpenFuWenBagView();
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenBagView/lbl_bag_num"); }, 5));
  EXPECT_EQ(TextOf("FuWenBagView/lbl_bag_num"),
            Format("0/%d", GameEnum::RUNE_SYSTEM_BAG_MAX_GRIDS));
  Push(Bag({Rune(0, kEssence), Rune(1, 1), Rune(2, kTwoAttrs), Rune(3, 2)}));
  Wait(0.2);
  EXPECT_EQ(TextOf("FuWenBagView/lbl_bag_num"),
            Format("3/%d", GameEnum::RUNE_SYSTEM_BAG_MAX_GRIDS));
  const Node* first = FindNode("FuWenBagView/ph_bag_list_1");
  const Node* third = FindNode("FuWenBagView/ph_bag_list_3");
  ASSERT_TRUE(first && third);
  EXPECT_NEAR(first->BoundsOnScreen().y - third->BoundsOnScreen().y, 125, 0.5);
  const auto* second_line =
      dynamic_cast<const RichText*>(FindNode("FuWenBagView/ph_bag_list_1/rich_fuwen_attr2"));
  ASSERT_NE(second_line, nullptr);
  EXPECT_EQ(std::pair(second_line->Style().color, second_line->Style().size),
            std::pair(COLOR3B::DARK_BROWN, 22.0f));
  int blanks = 0;
  for (int i = 1; i <= 3; ++i) {
    const std::string line = TextOf(Format("FuWenBagView/ph_bag_list_%d/rich_fuwen_attr2", i));
    const bool blank = line.find_first_not_of(' ') == std::string::npos;
    blanks += blank ? 1 : 0;
  }
  EXPECT_EQ(blanks, 2) << "only the two-attribute rune writes a second line";
}

// The overview's entries: each holds its group's title over the common plate, and its cells.
TEST_F(FuWenTest, TheOverviewNamesEachRuneAtLevelOneBadgesBossRunesAndTitlesEachFloor) {
  Ctrl().OpenFuWenZongLan();
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenZongLanView/ph_zonglan_grid"); }, 5));
  Wait(0.2);
  auto* scroll = dynamic_cast<ScrollView*>(FindNode("FuWenZongLanView/ph_zonglan_grid"));
  ASSERT_TRUE(scroll && !scroll->Inner().Children().empty());
  const Node& column = *scroll->Inner().Children().back();
  const std::vector<std::vector<RuneFetchCfgRow>> groups = Data().GetRuneFetchList();
  ASSERT_EQ(column.Children().size(), groups.size());
  int checked_badges = 0;
  for (size_t g = 0; g < groups.size(); ++g) {
    const Node& entry = *column.Children()[g];
    const std::vector<RuneFetchCfgRow>& runes = groups[g];
    const int floor = runes.front().in_layer_open;
    SCOPED_TRACE(floor);
    const float rows = static_cast<float>((runes.size() + 2) / 3);
    const std::string title_text =
        floor == 0 ? Lang("FuWen", "Default") : Lang("FuWen", "ZongLanTips", floor);
    int names = 0;
    const Label* title = nullptr;
    const Sprite* plate = nullptr;
    std::vector<const BaseCell*> cells;
    for (const auto& child : entry.Children()) {
      if (const auto* label = dynamic_cast<const Label*>(child.get())) {
        if (label->Text() == title_text) title = label;
        if (label->Text().ends_with("Lv.1") && !label->Text().ends_with(" Lv.1")) ++names;
      } else if (const auto* cell = dynamic_cast<const BaseCell*>(child.get())) {
        cells.push_back(cell);
      } else if (const auto* sprite = dynamic_cast<const Sprite*>(child.get())) {
        if (sprite->PicturePath() == "res/xui/common/img9_166.png") plate = sprite;
      }
    }
    EXPECT_EQ(names, static_cast<int>(runes.size()));
    ASSERT_TRUE(title && plate);
    EXPECT_EQ(title->Style().color, COLOR3B::DARK_BROWN);
    EXPECT_NEAR(title->BoundsInParent().Center().y, rows * 105 + 24, 0.5);
    EXPECT_NEAR(title->BoundsInParent().Center().x, 225, 0.5);
    EXPECT_NEAR(plate->BoundsInParent().Center().y, rows * 105 + 25, 0.5);
    EXPECT_NEAR(plate->BoundsInParent().width, 250, 0.5);
    ASSERT_EQ(cells.size(), runes.size());
    for (size_t k = 0; k < runes.size(); ++k) {
      const bool badged = std::ranges::any_of(cells[k]->Children(), [](const auto& child) {
        const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        return sprite && sprite->PicturePath() == "res/xui/common/img_jueban.png";
      });
      EXPECT_EQ(badged, runes[k].boss_fuwen == 1) << runes[k].rune_id;
      checked_badges += badged ? 1 : 0;
    }
  }
  EXPECT_GT(checked_badges, 0) << "the shipped table has boss runes";
  SaveShot("rune_overview");
}

TEST_F(FuWenTest, TheFirstHuntResultOffersNoGoldHuntAgain) {
  EXPECT_TRUE(Data().GetOnceResultBool());
  Push(SCRuneSystemBagInfo{.info_type = RUNE_SYSTEM_INFO_TYPE_RUNE_XUNBAO_INFO,
                           .bag_list = {Rune(0, 1), Rune(1, 2)}});
  Wait(0.2);
  EXPECT_TRUE(Ctrl().GetResultView().IsOpen());
  EXPECT_FALSE(IsShown("FuWenResultView/btn_again"));
}

// A casket's result names what it gave, and its button opens the next one until none is left.
TEST_F(FuWenTest, ABoxResultOffersTheNextBoxUntilTheLastIsUsed) {
  constexpr int kRuneBox = 61548;
  Deal({{3, {.item_id = kRuneBox, .num = 2}}});
  Push(SCRuneSystemBagInfo{.info_type = RUNE_SYSTEM_INFO_TYPE_OPEN_BOX_INFO,
                           .bag_list = {Rune(0, 1), Rune(1, 2), Rune(2, 3)},
                           .hunjing_num = 50,
                           .item_id = kRuneBox});
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenResultView/btn_close"); }, 2));
  EXPECT_FALSE(IsShown("FuWenResultView/btn_again"));
  EXPECT_EQ(TextOf("FuWenResultView/lbl_hunjing_2"), "50");
  EXPECT_EQ(TextOf("FuWenResultView/btn_close"), "Open another");
  Tap("FuWenResultView/btn_close");
  const std::optional<CSUseItem> used = Sent().Last<CSUseItem>();
  ASSERT_TRUE(used);
  EXPECT_EQ(used->index, 3);
  // The last box used: the button only closes, and a box of no crystals shows no crystal line.
  Deal({});
  Push(SCRuneSystemBagInfo{.info_type = RUNE_SYSTEM_INFO_TYPE_OPEN_BOX_INFO,
                           .bag_list = {Rune(3, 1)},
                           .item_id = kRuneBox});
  Wait(0.2);
  EXPECT_FALSE(IsShown("FuWenResultView/lbl_hunjing_2"));
  EXPECT_EQ(TextOf("FuWenResultView/btn_close"), "Confirm");
  const size_t uses = Sent().All<CSUseItem>().size();
  Tap("FuWenResultView/btn_close");
  Wait(0.2);
  EXPECT_EQ(Sent().All<CSUseItem>().size(), uses);
  EXPECT_FALSE(Ctrl().GetResultView().IsOpen());
}

// Ten results show one after another, a fifth of a second apart; only the finer ones glow.
TEST_F(FuWenTest, TenResultsRevealInTurnAndOnlyFineRunesGlow) {
  std::vector<RuneBagRecord> results;
  for (int hunt = 0; hunt < 10; ++hunt) results.push_back(Rune(hunt, 1 + hunt % 8, hunt % 4));
  Push(SCRuneSystemBagInfo{.info_type = RUNE_SYSTEM_INFO_TYPE_RUNE_XUNBAO_INFO,
                           .bag_list = results});
  // When the list shows, and when its first and last rows do.
  constexpr double kTick = 0.05;
  std::optional<double> list, first, tenth;
  for (double clock = 0; clock < 4 && !tenth; clock += kTick) {
    if (!list && IsShown("FuWenResultView/layout_xunbao_ten")) list = clock;
    if (!first && IsShown("FuWenResultView/ph_ten_list_1")) first = clock;
    if (!tenth && IsShown("FuWenResultView/ph_ten_list_10")) tenth = clock;
    Wait(kTick);
  }
  ASSERT_TRUE(list && first && tenth);
  EXPECT_NEAR(*first - *list, 0.2, kTick + 0.01) << "the first after one step of 0.2 s";
  EXPECT_NEAR(*tenth - *list, 2.0, kTick + 0.01) << "the tenth after ten";
  for (int row = 1; row <= 10; ++row) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(IsShown(Format("FuWenResultView/ph_ten_list_%d", row)));
    const int quality = (row - 1) % 4;
    EXPECT_EQ(IsShown(Format("FuWenResultView/ph_ten_list_%d/effect_glow", row)), quality >= 2);
  }
}

// A single result glows in its quality's colour over the cell's plate and under the rune, at
// every quality a hunt can bring.
TEST_F(FuWenTest, ASingleResultsGlowIsSeenBetweenTheCellsPlateAndItsRune) {
  for (int quality = 0; quality <= 5; ++quality) {
    SCOPED_TRACE(quality);
    Push(SCRuneSystemBagInfo{.info_type = RUNE_SYSTEM_INFO_TYPE_RUNE_XUNBAO_INFO,
                             .bag_list = {Rune(0, 1, quality)}});
    Wait(0.3);
    const auto* glow =
        dynamic_cast<const AnimateSprite*>(FindNode("FuWenResultView/ph_result_cell/effect_glow"));
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->Path(), ResPath::GetEffectAnimPath(22 + quality));
    EXPECT_TRUE(glow->IsPlaying()) << "its picture is drawn";
    EXPECT_DOUBLE_EQ(glow->FrameInterval(), 0.1);
    const Node& cell = *glow->Parent();
    int lowest = glow->ZOrder();
    int highest = glow->ZOrder();
    for (const auto& child : cell.Children()) {
      if (child.get() == glow) continue;
      lowest = std::min(lowest, child->ZOrder());
      highest = std::max(highest, child->ZOrder());
    }
    EXPECT_LT(lowest, glow->ZOrder()) << "over the plate";
    EXPECT_GT(highest, glow->ZOrder()) << "under the rune";
    // The rune's own plate, and no frame of its quality.
    EXPECT_THAT(PicturesUnder(&cell), testing::Contains(ResPath::GetFuWen("fuwen_item_bg3")));
    EXPECT_FALSE(IsShown("FuWenResultView/ph_result_cell/img_quality"));
  }
}

// Fewer results stand further right, in rows of five whose middle depends on their count.
TEST_F(FuWenTest, TheResultListIsPlacedByItsCount) {
  for (const auto& [count, middle] :
       {std::pair{10, 520.0F}, {7, 600.0F}, {6, 700.0F}, {5, 750.0F}, {4, 520.0F}}) {
    SCOPED_TRACE(count);
    std::vector<RuneBagRecord> results;
    for (int hunt = 0; hunt < count; ++hunt) results.push_back(Rune(hunt, 1 + hunt % 8));
    Push(SCRuneSystemBagInfo{.info_type = RUNE_SYSTEM_INFO_TYPE_RUNE_XUNBAO_INFO,
                             .bag_list = results});
    Wait(2.5);
    const Node* holder = FindNode("FuWenResultView/ph_ten_list");
    ASSERT_TRUE(holder && !holder->Children().empty());
    const Rect list = holder->Children().front()->BoundsInParent();
    EXPECT_NEAR(list.x + list.width / 2, middle, 0.5);
    EXPECT_NEAR(list.y, 100, 0.5);
    const Node* first = FindNode("FuWenResultView/ph_ten_list_1");
    const Node* last = FindNode(Format("FuWenResultView/ph_ten_list_%d", count));
    ASSERT_TRUE(first && last);
    const bool two_rows = last->BoundsOnScreen().y < first->BoundsOnScreen().y;
    EXPECT_EQ(two_rows, count > 5) << "rows of five";
    auto* rows = dynamic_cast<ScrollView*>(holder->Children().front().get());
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(std::ranges::count_if(rows->Inner().Children(),
                                    [](const auto& row) { return row->IsVisible(); }),
              count)
        << "no row of the list before stays";
    SaveShot(Format("rune_hunt_results_%d", count));
  }
}

// A hostile server's fragment counts hold at the largest int64 instead of wrapping round.
TEST_F(FuWenTest, TheResultsFragmentsHoldAtTheLargestCount) {
  constexpr int64_t kHighest = std::numeric_limits<int64_t>::max();
  Push(SCRuneSystemOtherInfo{.suipian = {kHighest, kHighest, 5}});
  Push(SCRuneSystemBagInfo{.info_type = RUNE_SYSTEM_INFO_TYPE_RUNE_XUNBAO_INFO,
                           .bag_list = {Rune(0, 1, std::numeric_limits<int>::max())}});
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenResultView/lbl_suipian"); }, 2));
  EXPECT_EQ(TextOf("FuWenResultView/lbl_suipian"), Format("%d", kHighest));
}

class FuWenWindowTest : public FuWenTest {
 protected:
  void OpenTab(int tab, std::string_view shown) {
    Ctrl().Open(tab);
    ASSERT_TRUE(WaitFor([&] { return IsShown(Format("FuWenView/%s", shown)); }, 5));
    Wait(0.2);
  }
  static bool BeginEnabled() {
    const auto* button = dynamic_cast<const PushButton*>(FindNode("FuWenView/btn_begin"));
    return button && button->IsEnabled();
  }
  size_t CountSent(RUNE_SYSTEM_REQ_TYPE type) {
    size_t count = 0;
    for (const CSRuneSystemReq& req : Sent().All<CSRuneSystemReq>()) count += req.req_type == type;
    return count;
  }
};

// Each tab shown asks for the whole state again; the compose tab waits for the eightieth floor.
TEST_F(FuWenWindowTest, EveryTabShownAsksForAllAndComposeWaitsForFloorEighty) {
  const auto toggle = [](int tab) { return Format("FuWenView/tab_%d", tab); };
  PushOther(79);
  OpenTab(FuWenView::XQ, "ph_fuwen_1");
  EXPECT_FALSE(IsShown(toggle(FuWenView::HC)));
  EXPECT_TRUE(IsShown(toggle(FuWenView::XB)));
  Sent().Clear();
  for (const int tab : {FuWenView::XB, FuWenView::XQ, FuWenView::XB}) {
    Tap(toggle(tab));
    Wait(0.2);
  }
  EXPECT_EQ(CountSent(RUNE_SYSTEM_REQ_TYPE_ALL_INFO), 3U);
}

// The tab bar names both groups from the window's own words, the second system's tabs included.
TEST_F(FuWenWindowTest, TheTabBarNamesBothGroupsFromTheWindowsOwnWords) {
  PushOther(85);
  OpenTab(FuWenView::XQ, "ph_fuwen_1");
  EXPECT_EQ(TextOf(Format("FuWenView/tab_group_%d", FuWenView::XQ)), "Runes");
  EXPECT_EQ(TextOf(Format("FuWenView/tab_%d", FuWenView::XB)), "Treasure Hunt");
  EXPECT_EQ(TextOf(Format("FuWenView/tab_group_%d", FuWenGView::kBagTab)), "Rune Pages");
  Tap(Format("FuWenView/tab_group_%d", FuWenGView::kBagTab));
  Wait(0.5);
  EXPECT_EQ(TextOf(Format("FuWenView/tab_%d", FuWenGView::kBagTab)), "Rune Bag");
  EXPECT_EQ(TextOf(Format("FuWenView/tab_%d", FuWenGView::kCombTab)), "Combinations");
}

// Of the runes a hunt may bring, every fourth stands on the list's plate; a tap marks none.
TEST_F(FuWenWindowTest, EveryFourthRuneOfTheHuntGridStandsOnAPlateAndNoneIsMarked) {
  PushOther(85);
  OpenTab(FuWenView::XB, "ph_xunbao_list_1");
  for (const int cell : {1, 2, 3, 4, 5, 8}) {
    EXPECT_EQ(IsShown(Format("FuWenView/ph_xunbao_list_%d/img_list_bg", cell)), cell % 4 == 0)
        << cell;
  }
  // A tapped rune opens its tip and stays unmarked.
  Tap("FuWenView/ph_xunbao_list_2");
  EXPECT_THAT(PicturesUnder(FindNode("FuWenView/ph_xunbao_list_2")),
              testing::Not(testing::Contains(Theme::Style("selection").picture.value)));
  SaveShot("rune_hunt_tab");
}

// Until the next free hunt, the time left reads light brown at 22.
TEST_F(FuWenWindowTest, TheFreeHuntCountDownReadsLightBrown) {
  Push(SCRuneSystemOtherInfo{.next_free_xunbao_timestamp =
                                 static_cast<int64_t>(TimeCtrl::GetServerTime()) + 600});
  OpenTab(FuWenView::XB, "rich_fuwen_time");
  const auto* time = dynamic_cast<const RichText*>(FindNode("FuWenView/rich_fuwen_time"));
  ASSERT_NE(time, nullptr);
  EXPECT_FALSE(time->ShownText().empty());
  EXPECT_EQ(std::pair(time->Style().color, time->Style().size),
            std::pair(COLOR3B::LIGHT_BROWN, 22.0f));
}

// Each row of the decompose grid starts with a separator: cells 1, 5, 9 and so on; a rune's
// attribute stands in the middle of its cell, in dark brown.
TEST_F(FuWenWindowTest, EachRowOfTheDecomposeGridStartsWithASeparator) {
  PushOther(85);
  std::vector<RuneBagRecord> runes;
  for (int index = 0; index < 9; ++index) runes.push_back(Rune(index, 1 + index % 3));
  Push(Bag(runes));
  OpenTab(FuWenView::FJ, "ph_fenjie_list_1");
  for (int cell = 1; cell <= 9; ++cell) {
    EXPECT_EQ(IsShown(Format("FuWenView/ph_fenjie_list_%d/img_line", cell)), cell % 4 == 1) << cell;
  }
  const auto* desc =
      dynamic_cast<const RichText*>(FindNode("FuWenView/ph_fenjie_list_1/rich_fenjie_des"));
  ASSERT_NE(desc, nullptr);
  const auto [left, right] = TextMargins(*desc);
  EXPECT_GT(left, 10);
  EXPECT_NEAR(left, right, 2);
  EXPECT_EQ(desc->Style().color, COLOR3B::DARK_BROWN);
  EXPECT_THAT(TextOf("FuWenView/ph_fenjie_list_1/lbl_rune_name"),
              testing::ContainsRegex("[^ ]Lv\\.[0-9]+$"))
      << "the level follows the name without a blank";
  SaveShot("rune_decompose_tab");
}

// By default the first colour and every essence rune are chosen, the second colour from floor
// 32; a hook clears its colour and leaves the essence alone. A chosen rune is lit, and with
// nothing chosen the essence line shows only what the player owns.
TEST_F(FuWenWindowTest, TheDecomposeHooksChooseByColourAndNeverTouchEssence) {
  // Shown from the highest colour down, essence last: cells 1 to 4 hold bag indexes 2, 1, 0, 3.
  const std::vector<RuneBagRecord> bag{Rune(0, 1, 0), Rune(1, 2, 1), Rune(2, 3, 2),
                                       Rune(3, kEssence, 1)};
  const auto decomposed = [this] {
    Sent().Clear();
    Tap("FuWenView/btn_fenjie");
    const std::optional<CSRuneSystemOneKeyDisposeReq> sent =
        Sent().Last<CSRuneSystemOneKeyDisposeReq>();
    std::vector<int> indexes = sent ? sent->index_list : std::vector<int>{};
    std::sort(indexes.begin(), indexes.end());
    return indexes;
  };
  const auto lit = [] {
    std::vector<int> cells;
    for (int cell = 1; cell <= 4; ++cell) {
      if (IsShown(Format("FuWenView/ph_fenjie_list_%d/img_effect", cell))) cells.push_back(cell);
    }
    return cells;
  };
  const struct {
    int floor;
    std::vector<int> untick;
    std::vector<int> chosen;
    std::vector<int> lit;
  } cases[] = {{31, {}, {0, 3}, {3, 4}},
               {32, {}, {0, 1, 3}, {2, 3, 4}},
               {32, {1}, {1, 3}, {2, 4}},
               {32, {1, 2}, {3}, {4}}};
  PushOther(31, 500);
  Push(Bag(bag));
  OpenTab(FuWenView::FJ, "ph_fenjie_list_4");
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.floor << " " << c.untick.size());
    PushOther(c.floor, 500);
    Push(Bag(bag));
    Wait(0.2);
    for (const int hook : c.untick) Tap(Format("FuWenView/layout_hook_%d", hook));
    EXPECT_EQ(lit(), c.lit);
    EXPECT_EQ(decomposed(), c.chosen);
  }
  Push(Bag({Rune(0, 1, 0)}));
  Wait(0.2);
  const auto essence_line = [] {
    const auto* line = dynamic_cast<const RichText*>(FindNode("FuWenView/rich_has_jinghua"));
    return line ? line->ShownText() : std::string("missing");
  };
  EXPECT_NE(essence_line(), "500");
  Tap("FuWenView/layout_hook_1");
  EXPECT_EQ(essence_line(), "500");
  EXPECT_TRUE(lit().empty());
}

// The equip bag opens on a tap of an empty slot, and a redraw only keeps the selection.
TEST_F(FuWenWindowTest, ARedrawKeepsAnEmptySelectedSlotWithoutOpeningTheBagAgain) {
  PushOther(85, 0, 0b11);
  SCRuneSystemRuneGridInfo grid;
  grid.rune_grid.assign(9, RuneGridRecord{});
  grid.rune_grid[0] = {.type = 1, .quality = 0, .level = 3};
  Push(grid);
  OpenTab(FuWenView::XQ, "ph_fuwen_1");
  Tap("FuWenView/ph_fuwen_1");
  Wait(0.2);
  ASSERT_TRUE(IsShown("FuWenEquipBagView/layout_fuwen_bag"));
  const size_t asked = CountSent(RUNE_SYSTEM_REQ_TYPE_BAG_ALL_INFO);
  Tap("FuWenEquipBagView/btn_close_window");
  Push(grid);
  Wait(0.3);
  EXPECT_FALSE(IsShown("FuWenEquipBagView/layout_fuwen_bag"));
  EXPECT_EQ(CountSent(RUNE_SYSTEM_REQ_TYPE_BAG_ALL_INFO), asked);
  EXPECT_TRUE(IsShown("FuWenView/layout_equip_bag"));
}

// A new bag alone redraws the slots' red dots and the chosen slot's, as the tab-bar dot is counted
// again: a rune of a kind not yet set lights the open empty slot and its inlay area, and a bag
// that holds only a rune sharing the set rune's attribute puts both out. The redraw asks for no
// bag of its own, though an empty slot is chosen, so the bag's answer cannot bring on another.
TEST_F(FuWenWindowTest, ANewBagAloneRedrawsTheSlotsRedDots) {
  PushOther(85, 0, 0b11);
  SCRuneSystemRuneGridInfo grid;
  grid.rune_grid.assign(9, RuneGridRecord{});
  grid.rune_grid[0] = {.type = 1, .quality = 0, .level = 3};
  Push(grid);
  Push(Bag({}));
  OpenTab(FuWenView::XQ, "ph_fuwen_1");
  Tap("FuWenView/ph_fuwen_1");
  Wait(0.2);
  Tap("FuWenEquipBagView/btn_close_window");
  Wait(0.2);
  const size_t asked = CountSent(RUNE_SYSTEM_REQ_TYPE_BAG_ALL_INFO);
  const auto dots = [] {
    return std::pair(IsShown("FuWenView/ph_fuwen_1/img_remind"),
                     IsShown("FuWenView/img_bag_remind"));
  };
  ASSERT_EQ(dots(), std::pair(false, false));
  for (const auto& [bag, lit] :
       {std::pair{std::vector{Rune(0, 2)}, true}, std::pair{std::vector{Rune(0, 1, 1)}, false},
        std::pair{std::vector{Rune(0, 1, 1), Rune(1, 3)}, true}}) {
    Push(Bag(bag));
    Wait(0.3);
    ASSERT_EQ(Data().GetFuWenIsCanXiangQian(1), lit) << bag.size();
    EXPECT_EQ(dots(), std::pair(lit, lit)) << bag.size();
  }
  EXPECT_EQ(CountSent(RUNE_SYSTEM_REQ_TYPE_BAG_ALL_INFO), asked);
  EXPECT_FALSE(IsShown("FuWenEquipBagView/layout_fuwen_bag"));
}

// A rune of the set rune's name in a finer colour lights the slot, the replace button and that
// rune's row in the equip bag; one of the same colour, or of another name, lights none of them.
TEST_F(FuWenWindowTest, AFinerRuneOfTheSameNameLightsTheSlotItsReplaceButtonAndItsBagRow) {
  PushOther(85, 0, 0b11);
  SCRuneSystemRuneGridInfo grid;
  grid.rune_grid.assign(9, RuneGridRecord{});
  grid.rune_grid[0] = {.type = 1, .quality = 0, .level = 3};
  Push(grid);
  Push(Bag({}));
  OpenTab(FuWenView::XQ, "ph_fuwen_0");
  Tap("FuWenView/ph_fuwen_0");
  Wait(0.2);
  const auto dots = [] {
    return std::tuple(IsShown("FuWenView/ph_fuwen_0/img_remind"),
                      IsShown("FuWenView/ti_huan_remind"),
                      IsShown("FuWenEquipBagView/ph_bag_list_1/img_bag_remind"));
  };
  for (const auto& [bag, lit] : {std::pair{std::vector{Rune(0, 1, 2), Rune(1, 2)}, true},
                                 std::pair{std::vector{Rune(0, 1, 0), Rune(1, 2, 3)}, false}}) {
    Push(Bag(bag));
    Wait(0.3);
    Tap("FuWenView/btn_tihuan");
    ASSERT_TRUE(WaitFor([] { return IsShown("FuWenEquipBagView/ph_bag_list_1"); }, 5));
    Wait(0.2);
    EXPECT_EQ(dots(), std::tuple(lit, lit, lit)) << bag.front().quality;
    EXPECT_FALSE(IsShown("FuWenEquipBagView/ph_bag_list_2/img_bag_remind"));
    Tap("FuWenEquipBagView/btn_close_window");
    Wait(0.2);
  }
}

// Before the slots arrive every cell is locked and bare; then only the limited slot wears its
// badge, and the badge stands clear of the slot's red dot.
TEST_F(FuWenWindowTest, TheLimitedSlotsBadgeStandsClearOfItsRedDot) {
  PushOther(85, 0, 0x1FF);
  OpenTab(FuWenView::XQ, "ph_fuwen_1");
  const std::string limited = Format("FuWenView/ph_fuwen_%d/", GameEnum::SPECIAL_RUNE_INDEX);
  const auto* icon = dynamic_cast<const Sprite*>(FindNode(limited + "img_icon"));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->PicturePath(), ResPath::GetFuWen("fuwen_lock_bg"));
  EXPECT_FALSE(IsShown(limited + "img_jueban")) << "a cell without its record draws nothing";
  SCRuneSystemRuneGridInfo grid;
  grid.rune_grid.assign(9, RuneGridRecord{});
  Push(Bag({Rune(0, kSpecial, 0)}));  // A special rune lights the empty limited slot's dot.
  Push(grid);
  Wait(0.2);
  EXPECT_EQ(icon->PicturePath(), ResPath::GetFuWen("fuwen_item_bg"));
  EXPECT_TRUE(IsShown(limited + "img_jueban"));
  EXPECT_FALSE(IsShown("FuWenView/ph_fuwen_0/img_jueban"));
  const Node* badge = FindNode(limited + "img_jueban");
  const Node* dot = FindNode(limited + "img_remind");
  ASSERT_TRUE(badge && dot);
  EXPECT_FALSE(badge->BoundsOnScreen().Intersects(dot->BoundsOnScreen()));
}

// The essence line turns dark red only when the cost is above what is held; a rune at its top
// level shows the top-level picture, "----" for the cost, no dot and a level-up button that is off.
// A slot that the server has not opened ignores a tap.
TEST_F(FuWenWindowTest, TheEssenceLineAndTheTopLevelFollowTheCostAndTheNextRow) {
  constexpr int kTop = 30;  // The shipped table's last level.
  struct Case {
    int level;
    int64_t essence;
    std::string cost;
    Color colour;
    bool dot;
    bool top;
  };
  const Case cases[] = {{3, 120, "120/120", COLOR3B::LIGHT_BROWN, true, false},
                        {3, 119, "119/120", COLOR3B::DARK_RED, false, false},
                        {kTop, 500, "500/----", COLOR3B::LIGHT_BROWN, false, true}};
  bool opened = false;
  for (const Case& c : cases) {
    PushOther(85, c.essence, 0x1FF & ~(1U << 5));
    SCRuneSystemRuneGridInfo grid;
    grid.rune_grid.assign(9, RuneGridRecord{});
    grid.rune_grid[0] = {.type = 1, .quality = 0, .level = c.level};
    Push(grid);
    if (!std::exchange(opened, true)) OpenTab(FuWenView::XQ, "ph_fuwen_0");
    Tap("FuWenView/ph_fuwen_0");
    Wait(0.2);
    const auto* cost = dynamic_cast<const Label*>(FindNode("FuWenView/lbl_jinghua_tips"));
    const auto* button = dynamic_cast<const PushButton*>(FindNode("FuWenView/btn_uplv"));
    ASSERT_TRUE(cost && button) << c.level;
    EXPECT_EQ(cost->Text(), c.cost) << c.level;
    EXPECT_EQ(cost->Style().color, c.colour) << c.cost;
    EXPECT_EQ(IsShown("FuWenView/level_up_remind"), c.dot) << c.cost;
    EXPECT_EQ(IsShown("FuWenView/ph_fuwen_0/img_remind"), c.dot) << "the slot's dot at " << c.cost;
    EXPECT_EQ(button->IsEnabled(), !c.top) << c.cost;
    EXPECT_EQ(IsShown("FuWenView/img_mavlv"), c.top) << c.cost;
    EXPECT_EQ(IsShown("FuWenView/lbl_add_1"), !c.top) << c.cost;
  }
  SaveShot("rune_inlay_top_level");
  Tap("FuWenView/ph_fuwen_5");
  Wait(0.2);
  EXPECT_TRUE(IsShown("FuWenView/layout_fuwen_attr"));
  EXPECT_FALSE(IsShown("FuWenEquipBagView/layout_fuwen_bag"));
}

// A rate in the panel carries its "%", now and at the next level, while a plain value or one of
// the plain rate types carries none.
TEST_F(FuWenWindowTest, ThePanelShowsRatesWithTheirPercentSign) {
  PushOther(85, 0, 0x1FF);
  SCRuneSystemRuneGridInfo grid;
  grid.rune_grid.assign(9, RuneGridRecord{});
  grid.rune_grid[0] = {.type = kTwoAttrs, .quality = 0, .level = 3};  // plain, then type 4
  grid.rune_grid[1] = {.type = 6, .quality = 0, .level = 3};          // type 15: plain
  grid.rune_grid[2] = {.type = 8, .quality = 0, .level = 3};          // type 5: plain
  grid.rune_grid[3] = {.type = 5, .quality = 0, .level = 3};          // type 4: a rate
  Push(grid);
  OpenTab(FuWenView::XQ, "ph_fuwen_0");
  const auto percent = [](std::string_view node) {
    return TextOf(Format("FuWenView/%s", node)).ends_with("%");
  };
  struct Case {
    int cell;
    bool first_rate;
    std::optional<bool> second_rate;
  };
  for (const Case& c :
       {Case{0, false, true}, Case{1, false, {}}, Case{2, false, {}}, Case{3, true, {}}}) {
    Tap(Format("FuWenView/ph_fuwen_%d", c.cell));
    Wait(0.2);
    ASSERT_TRUE(IsShown("FuWenView/layout_fuwen_attr")) << c.cell;
    EXPECT_EQ(percent("lbl_attr_1"), c.first_rate) << c.cell << TextOf("FuWenView/lbl_attr_1");
    EXPECT_EQ(percent("lbl_add_1"), c.first_rate) << c.cell << TextOf("FuWenView/lbl_add_1");
    if (c.second_rate) {
      EXPECT_EQ(percent("lbl_attr_2"), *c.second_rate) << c.cell;
      EXPECT_EQ(percent("lbl_add_2"), *c.second_rate) << c.cell;
    }
  }
  SaveShot("rune_inlay_rate");
}

// A new bag between the question and the answer: only runes still where they were are sent.
TEST_F(FuWenWindowTest, ADecomposeConfirmedAfterANewBagSendsOnlyRunesStillInPlace) {
  PushOther(85);
  Push(Bag({Rune(0, kTwoAttrs, 1), Rune(1, 2, 1)}));
  OpenTab(FuWenView::FJ, "btn_fenjie");
  Tap("FuWenView/btn_fenjie");
  ASSERT_TRUE(WaitFor([] { return IsShown("Alert/btn_ok"); }, 2));
  Push(Bag({Rune(0, 1, 1), Rune(1, 2, 1)}));
  Wait(0.2);
  Tap("Alert/btn_ok");
  Wait(0.2);
  const std::optional<CSRuneSystemOneKeyDisposeReq> sent =
      Sent().Last<CSRuneSystemOneKeyDisposeReq>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->index_list, std::vector<int>{1});
  EXPECT_EQ(sent->is_need_dispose, 0);
}

// A sent decompose sends five stars from the grid into the orb, one after another; they go as they
// land.
TEST_F(FuWenWindowTest, ASentDecomposeFliesFiveStarsIntoTheOrbThatGoWhenTheyLand) {
  constexpr int kStarEffect = 10;
  const auto stars = [] {
    int count = 0;
    std::vector<const Node*> nodes{FindNode("FuWenView")};
    while (!nodes.empty()) {
      const Node* node = nodes.back();
      nodes.pop_back();
      const auto* effect = dynamic_cast<const AnimateSprite*>(node);
      if (effect && effect->Path() == ResPath::GetEffectAnimPath(kStarEffect)) ++count;
      for (const auto& child : node->Children()) nodes.push_back(child.get());
    }
    return count;
  };
  PushOther(85);
  Push(Bag({Rune(0, 1, 1), Rune(1, 2, 1)}));
  OpenTab(FuWenView::FJ, "btn_fenjie");
  Tap("FuWenView/btn_fenjie");
  Wait(0.2);
  ASSERT_TRUE(Sent().Last<CSRuneSystemOneKeyDisposeReq>());
  EXPECT_EQ(stars(), 5);
  Wait(2);
  EXPECT_EQ(stars(), 0);
}

// A recipe whose product lies above the floor reached is refused and keeps its lock until that
// floor; an ingredient held inlaid is taken from its slot, and one above level 1 asks first.
TEST_F(FuWenWindowTest, ALockedRecipeWaitsForItsFloorAndALevelledIngredientAsksFirst) {
  constexpr int kSlot = 2;
  PushOther(85);
  SCRuneSystemRuneGridInfo grid;
  grid.rune_grid.assign(9, RuneGridRecord{});
  grid.rune_grid[kSlot] = {.type = 2, .quality = 0, .level = 1};
  Push(grid);
  // The first recipe fuses rune (2, 0) and rune (5, 0); the first lies in the bag too.
  Push(Bag({Rune(0, 2, 0, 1), Rune(1, 5, 0, 2)}));
  OpenTab(FuWenView::HC, "ph_hecheng_list_2");
  Tap("FuWenView/ph_hecheng_list_2");
  Wait(0.2);
  const std::string guarded = "FuWenView/ph_hecheng_list_2_1";
  ASSERT_TRUE(IsShown(guarded + "/img_suo_bg"));
  Tap(guarded);
  Wait(0.2);
  EXPECT_FALSE(IsShown("FuWenView/layout_compose_state"));
  PushOther(90);
  Wait(0.2);
  EXPECT_FALSE(IsShown(guarded + "/img_suo_bg"));

  Tap("FuWenView/ph_hecheng_list_1");
  Wait(0.2);
  Tap("FuWenView/ph_hecheng_list_1_1");
  Wait(0.2);
  ASSERT_TRUE(IsShown("FuWenView/layout_compose_state"));
  Sent().Clear();
  Tap("FuWenView/btn_fuwen_hecheng");
  EXPECT_EQ(CountSent(RUNE_SYSTEM_REQ_TYPE_COMPOSE), 0U);
  ASSERT_TRUE(WaitFor([] { return IsShown("Alert/btn_ok"); }, 2));
  Tap("Alert/btn_ok");
  const std::optional<CSRuneSystemReq> sent = Sent().Last<CSRuneSystemReq>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(std::tie(sent->req_type, sent->param1, sent->param2, sent->param3, sent->param4),
            std::tuple(RUNE_SYSTEM_REQ_TYPE_COMPOSE, kSlot, 0, 1, 1));
}

// The first recipe chosen plays the intro and then the idle glow; later choices keep the idle.
TEST_F(FuWenWindowTest, OnlyTheFirstRecipeChosenPlaysTheIntroBeforeTheIdleGlow) {
  PushOther(85);
  OpenTab(FuWenView::HC, "ph_hecheng_list_1");
  Tap("FuWenView/ph_hecheng_list_1");
  Wait(0.2);
  Tap("FuWenView/ph_hecheng_list_1_1");
  Wait(0.2);
  EXPECT_TRUE(IsShown("FuWenView/fuwen_effect"));
  EXPECT_FALSE(IsShown("FuWenView/fuwen_effect_state"));
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenView/fuwen_effect_state"); }, 3));
  Tap("FuWenView/ph_hecheng_list_1_2");
  Wait(0.2);
  EXPECT_TRUE(IsShown("FuWenView/fuwen_effect_state"));
}

// The chosen recipe reads in white, and its product's two attributes at level one in orange at 22.
TEST_F(FuWenWindowTest, TheChosenRecipeReadsWhiteOnItsLitRowAndItsProductInOrange) {
  PushOther(85);
  OpenTab(FuWenView::HC, "ph_hecheng_list_1");
  Tap("FuWenView/ph_hecheng_list_1");
  Wait(0.2);
  Tap("FuWenView/ph_hecheng_list_1_1");
  Wait(0.2);
  const auto name_colour = [](int recipe) {
    const auto* name = dynamic_cast<const Label*>(
        FindNode(Format("FuWenView/ph_hecheng_list_1_%d/lbl_recipe", recipe)));
    return name ? name->Style().color : Color{};
  };
  // The chosen row alone is lit: the common lit row over the plain one.
  const auto lit = [](int recipe) {
    return IsShown(Format("FuWenView/ph_hecheng_list_1_%d/img_select", recipe));
  };
  const auto* plain =
      dynamic_cast<const Sprite*>(FindNode("FuWenView/ph_hecheng_list_1_2/img_recipe_bg"));
  const auto* shine =
      dynamic_cast<const Sprite*>(FindNode("FuWenView/ph_hecheng_list_1_1/img_select"));
  ASSERT_TRUE(plain && shine);
  EXPECT_EQ(plain->PicturePath(), ResPath::GetCommon("img9_122"));
  EXPECT_EQ(shine->PicturePath(), ResPath::GetCommon("img9_123"));
  EXPECT_EQ(std::pair(name_colour(1), lit(1)), std::pair(COLOR3B::WHITE, true));
  EXPECT_EQ(std::pair(name_colour(2), lit(2)), std::pair(COLOR3B::LIGHT_BROWN, false));
  Tap("FuWenView/ph_hecheng_list_1_2");
  Wait(0.2);
  EXPECT_EQ(std::pair(name_colour(1), lit(1)), std::pair(COLOR3B::LIGHT_BROWN, false));
  EXPECT_EQ(std::pair(name_colour(2), lit(2)), std::pair(COLOR3B::WHITE, true));
  Tap("FuWenView/ph_hecheng_list_1_1");
  Wait(0.2);
  for (const std::string_view line : {"FuWenView/rich_attr_1", "FuWenView/rich_attr_2"}) {
    const auto* rich = dynamic_cast<const RichText*>(FindNode(line));
    ASSERT_NE(rich, nullptr) << line;
    EXPECT_EQ(rich->Style().color, COLOR3B::Y_ORANGE) << line;
    EXPECT_EQ(rich->Style().size, 22) << line;
  }
  SaveShot("rune_compose_tab");
}

// An offer's two attributes stand in the middle of its row at 22, as does its floor tip.
TEST_F(FuWenWindowTest, TheExchangeRowsCentreTheirAttributesAt22) {
  PushOther(1);
  OpenTab(FuWenView::DH, "ph_duihuan_grid_1");
  const auto* desc =
      dynamic_cast<const RichText*>(FindNode("FuWenView/ph_duihuan_grid_1/rich_duihuan_des"));
  ASSERT_NE(desc, nullptr);
  EXPECT_EQ(desc->Style().size, 22);
  const auto [left, right] = TextMargins(*desc);
  EXPECT_GT(left, 10);
  EXPECT_NEAR(left, right, 2);
  const auto* tip =
      dynamic_cast<const RichText*>(FindNode("FuWenView/ph_duihuan_grid_1/rich_duihuan_tips"));
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->Style().size, 22);
  SaveShot("rune_exchange_tab");
}

// The tower tip of the inlay tab and the runes of the equip bag read at 22.
// The equip bag's runes stand on dark plates, so its lines keep the layout's light text, where the
// rune bag's pale plates take dark brown.
TEST_F(FuWenWindowTest, TheInlayTipReadsAt22AndTheEquipBagsAttributesLightAt22) {
  PushOther(1, 0, 0b11);
  SCRuneSystemRuneGridInfo grid;
  grid.rune_grid.assign(9, RuneGridRecord{});
  Push(grid);
  Push(Bag({Rune(0, 1), Rune(1, 2)}));
  OpenTab(FuWenView::XQ, "ph_fuwen_1");
  const auto* tip = dynamic_cast<const RichText*>(FindNode("FuWenView/rich_xiangqian_tip"));
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->Style().size, 22);
  Tap("FuWenView/ph_fuwen_1");
  Push(Bag({Rune(0, 1), Rune(1, 2)}));
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenEquipBagView/ph_bag_list_1"); }, 5));
  const auto* attr =
      dynamic_cast<const RichText*>(FindNode("FuWenEquipBagView/ph_bag_list_1/rich_fuwen_attr"));
  ASSERT_NE(attr, nullptr);
  EXPECT_EQ(attr->Style().size, 22.0f);
  const Color words = attr->Style().color;
  EXPECT_GT(std::min({words.r, words.g, words.b}), 180) << "light words on the dark plate";
  EXPECT_THAT(TextOf("FuWenEquipBagView/ph_bag_list_1/lbl_fuwen_name"),
              testing::ContainsRegex("[^ ]Lv\\.[0-9]+$"));
  SaveShot("rune_equip_bag");
}

// A tutorial finds the equip bag's first rune, whose press puts it in the slot; with an empty bag
// it ends there.
TEST_F(FuWenWindowTest, ATutorialPointsAtTheEquipBagsFirstRuneOrEndsWithNone) {
  PushOther(1, 0, 0b11);
  SCRuneSystemRuneGridInfo grid;
  grid.rune_grid.assign(9, RuneGridRecord{});
  Push(grid);
  OpenTab(FuWenView::XQ, "ph_fuwen_1");
  Tap("FuWenView/ph_fuwen_1");
  Push(Bag({}));
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenEquipBagView/layout_fuwen_bag"); }, 5));
  Wait(0.2);
  const auto find = [] {
    return GuideTargets::Instance().Find(GuideModuleName::FuWen, GuideUIName::FuWenBagOne);
  };
  ASSERT_TRUE(find());
  EXPECT_EQ(find()->kind, GuideTarget::Kind::EndGuideFlag);
  Push(Bag({Rune(0, 1), Rune(1, 2)}));
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenEquipBagView/ph_bag_list_1"); }, 5));
  const std::optional<GuideTarget> first = find();
  ASSERT_TRUE(first);
  ASSERT_EQ(first->kind, GuideTarget::Kind::kNode);
  EXPECT_EQ(first->node.Get(), FindNode("FuWenEquipBagView/ph_bag_list_1"));
  const size_t set = CountSent(RUNE_SYSTEM_REQ_TYPE_SET_RUAN);
  first->Press();
  EXPECT_EQ(CountSent(RUNE_SYSTEM_REQ_TYPE_SET_RUAN), set + 1);
}

// The awakening tab's tower tip stands in the middle of its plate.
TEST_F(FuWenWindowTest, TheAwakeningTipIsCentred) {
  PushOther(1);
  Push(SCTianxiangeInfo{.level = 30, .fetch_level = 30});
  SCRuneSystemRuneGridInfo grid;
  for (int slot = 0; slot < 9; ++slot) grid.rune_grid.push_back({.type = slot + 1, .level = 2});
  Push(grid);
  OpenTab(FuWenView::AW, "btn_begin");
  const Node* tip = FindNode("FuWenView/rich_up_tip");
  ASSERT_NE(tip, nullptr);
  ASSERT_NE(TextOf("FuWenView/rich_up_tip"), "");
  const auto [left, right] = TextMargins(*tip);
  EXPECT_GT(left, 2);
  EXPECT_NEAR(left, right, 2);
  SaveShot("rune_awaken_tab");
}

// An answer that names no place on the wheel ends the spin with nothing marked.
TEST_F(FuWenWindowTest, AnAwakeningAnswerOutsideTheWheelEndsTheSpinUnmarked) {
  Deal({});
  PushOther(85);
  SCRuneSystemRuneGridInfo grid;
  for (int slot = 0; slot < 9; ++slot) grid.rune_grid.push_back({.type = slot + 1, .level = 2});
  Push(grid);
  OpenTab(FuWenView::AW, "btn_begin");
  Tap("FuWenView/btn_begin");
  ASSERT_TRUE(WaitFor([] { return IsShown("Alert/btn_ok"); }, 2));
  Tap("Alert/btn_ok");
  Wait(0.5);
  ASSERT_FALSE(BeginEnabled());
  Push(SCRuneSystemRuneGridAwakenInfo{.awaken_seq = 50});
  ASSERT_TRUE(WaitFor([] { return BeginEnabled(); }, 5));
  EXPECT_FALSE(IsShown("FuWenView/img_mark"));
}

// The draw reaches the wheel whichever tab shows when it comes, so a spin left behind another tab
// still lands and marks the drawn kind. The cost's picture is the coin while gold pays.
TEST_F(FuWenWindowTest, AnAwakeningDrawnBehindAnotherTabStillLandsOnItsKind) {
  Deal({});
  PushOther(85);
  SCRuneSystemRuneGridInfo grid;
  for (int slot = 0; slot < 9; ++slot) grid.rune_grid.push_back({.type = slot + 1, .level = 2});
  Push(grid);
  OpenTab(FuWenView::AW, "btn_begin");
  EXPECT_FLOAT_EQ(FindNode("FuWenView/img_gold")->Scale().x, 0.8F);
  Tap("FuWenView/btn_begin");
  ASSERT_TRUE(WaitFor([] { return IsShown("Alert/btn_ok"); }, 2));
  Tap("Alert/btn_ok");
  ASSERT_TRUE(WaitFor([&] { return CountSent(RUNE_SYSTEM_REQ_TYPE_AWAKEN) == 1; }, 10));
  OpenTab(FuWenView::XQ, "ph_fuwen_1");
  Push(SCRuneSystemRuneGridAwakenInfo{.awaken_seq = 3});
  grid.rune_grid_awaken.assign(8, RuneAwakenRecord{});
  grid.rune_grid_awaken[0].maxhp = 250;  // The recalculation's answer, while the wheel slows.
  Push(grid);
  Wait(15);
  OpenTab(FuWenView::AW, "btn_begin");
  EXPECT_TRUE(BeginEnabled());
  EXPECT_NE(TextOf("FuWenView/ph_awaken_list_1/lbl_awaken_attr"), "Awakened power: 0");
  EXPECT_EQ(TextOf("FuWenView/awaken_item_3/lbl_awaken_value"), "250");
  EXPECT_TRUE(IsShown("FuWenView/awaken_item_3/img_mark"));
  EXPECT_FALSE(IsShown("FuWenView/awaken_item_2/img_mark"));
  EXPECT_EQ(CountSent(RUNE_SYSTEM_REQ_TYPE_AWAKEN), 1U);
}

// While the wheel turns the chosen slot cannot change, though its row is tapped, and the list
// still shows the powers that a slot message brings meanwhile.
TEST_F(FuWenWindowTest, MidSpinTheChosenSlotStaysAndTheListShowsNewPowers) {
  Deal({});
  PushOther(85);
  SCRuneSystemRuneGridInfo grid;
  for (int slot = 0; slot < 9; ++slot) grid.rune_grid.push_back({.type = slot + 1, .level = 2});
  Push(grid);
  OpenTab(FuWenView::AW, "btn_begin");
  Tap("FuWenView/btn_begin");
  ASSERT_TRUE(WaitFor([] { return IsShown("Alert/btn_ok"); }, 2));
  Tap("Alert/btn_ok");
  Wait(0.5);
  Tap("FuWenView/ph_awaken_list_3");
  grid.rune_grid_awaken.assign(8, RuneAwakenRecord{});
  grid.rune_grid_awaken[0].maxhp = 250;
  Push(grid);
  Wait(0.2);
  EXPECT_NE(TextOf("FuWenView/ph_awaken_list_1/lbl_awaken_attr"), "Awakened power: 0");
  ASSERT_TRUE(WaitFor([&] { return CountSent(RUNE_SYSTEM_REQ_TYPE_AWAKEN) == 1; }, 10));
  EXPECT_EQ(Sent().Last<CSRuneSystemReq>()->param1, 0);
}

// With the awakening item held, its icon stands at half size in place of the coin.
TEST_F(FuWenWindowTest, TheAwakeningCostShowsTheItemAtHalfSizeWhileOneIsHeld) {
  constexpr int kAwakenItem = 61591;
  Deal({{0, {.item_id = kAwakenItem, .num = 1}}});
  PushOther(85);
  SCRuneSystemRuneGridInfo grid;
  for (int slot = 0; slot < 9; ++slot) grid.rune_grid.push_back({.type = slot + 1, .level = 2});
  Push(grid);
  OpenTab(FuWenView::AW, "btn_begin");
  const auto* cost = dynamic_cast<const Sprite*>(FindNode("FuWenView/img_gold"));
  ASSERT_NE(cost, nullptr);
  EXPECT_EQ(cost->PicturePath(), ResPath::GetItem(kAwakenItem));
  EXPECT_FLOAT_EQ(cost->Scale().x, 0.5F);
  EXPECT_EQ(TextOf("FuWenView/lbl_gold_num"), "1");
  Sent().Clear();
  Tap("FuWenView/btn_begin");  // Held: no question, and the item pays.
  EXPECT_FALSE(IsShown("Alert/btn_ok"));
  ASSERT_TRUE(WaitFor([&] { return CountSent(RUNE_SYSTEM_REQ_TYPE_AWAKEN) == 1; }, 10));
  EXPECT_EQ(Sent().Last<CSRuneSystemReq>()->param2, 0);
}

// Gold is asked for only when hunt items fall short: one hunt counts the free hunt, ten do not,
// and the box of the gold question decides whether the result offers to hunt again with gold.
TEST_F(FuWenWindowTest, TheHuntButtonsAskForGoldOnlyWhenItemsFallShort) {
  constexpr int kHuntItem = 61590;  // One hunt takes one, ten take eight.
  const int64_t price = ShopData::GetItemGold(kHuntItem);
  const auto later = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 600;
  const auto other = [](int64_t free_at) {
    return SCRuneSystemOtherInfo{.pass_layer = 85, .next_free_xunbao_timestamp = free_at};
  };
  const auto last = [&] { return Sent().Last<CSRuneSystemReq>(); };

  Deal({});
  Push(other(1));  // The free hunt is due.
  OpenTab(FuWenView::XB, "layout_fuwen_one");
  Data().SetOnceResultBool(false);
  Tap("FuWenView/layout_fuwen_one");
  EXPECT_FALSE(IsShown("Alert/btn_ok"));
  EXPECT_EQ(std::tuple(last()->req_type, last()->param1),
            std::tuple(RUNE_SYSTEM_REQ_TYPE_XUNBAO_ONE, 0));
  EXPECT_TRUE(Data().GetOnceResultBool());

  Push(other(later));
  Deal({{0, {.item_id = kHuntItem, .num = 1}}});  // Exactly one hunt's worth.
  Wait(0.2);
  Tap("FuWenView/layout_fuwen_one");
  EXPECT_FALSE(IsShown("Alert/btn_ok"));
  EXPECT_EQ(last()->param1, 0);

  Deal({});
  Wait(0.2);
  Tap("FuWenView/layout_fuwen_one");
  ASSERT_TRUE(WaitFor([] { return IsShown("Alert/btn_ok"); }, 2));
  EXPECT_TRUE(Shows(Format("%d gold", price)));
  Tap("Alert/check_dont_ask");
  Tap("Alert/btn_ok");
  EXPECT_EQ(std::tuple(last()->req_type, last()->param1),
            std::tuple(RUNE_SYSTEM_REQ_TYPE_XUNBAO_ONE, 1));
  EXPECT_FALSE(Data().GetOnceResultBool()) << "a ticked box offers hunting again";

  // Ten hunts: eight items pay; with three, the five missing are priced and confirmed.
  Deal({{0, {.item_id = kHuntItem, .num = 8}}});
  Wait(0.2);
  Tap("FuWenView/layout_fuwen_ten");
  EXPECT_FALSE(IsShown("Alert/btn_ok"));
  EXPECT_EQ(std::tuple(last()->req_type, last()->param1),
            std::tuple(RUNE_SYSTEM_REQ_TYPE_XUNBAO_TEN, 0));
  EXPECT_FALSE(Data().GetOnceResultBool()) << "own items leave the flag alone";
  Deal({{0, {.item_id = kHuntItem, .num = 3}}});
  Wait(0.2);
  Tap("FuWenView/layout_fuwen_ten");
  ASSERT_TRUE(WaitFor([] { return IsShown("Alert/btn_ok"); }, 2));
  EXPECT_TRUE(Shows(Format("%d gold for the 5 missing", price * 5)));
  Tap("Alert/btn_ok");
  EXPECT_EQ(std::tuple(last()->req_type, last()->param1),
            std::tuple(RUNE_SYSTEM_REQ_TYPE_XUNBAO_TEN, 1));
}

}  // namespace
}  // namespace corvanth
