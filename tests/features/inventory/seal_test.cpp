/*
 * Drives the seal tab and its windows for resolving, strengthening, souls and level bonuses with
 * pushed server messages, then checks the nodes, the requests sent and the totals in SealData.
 * Hold replaces the bag and Wear replaces the worn set, so a test states the whole situation anew
 * whenever it calls them. Resolve taps the button and reduces the request to the indexes that
 * count. SetUp leaves the role at level 400 on the seal tab; tests that rewrite a sheet or change
 * the level do so after it.
 */
#include "protocol/seal.h"
#include "base/format.h"
#include "features/common/items/held_items.h"
#include "features/inventory/bag/role_bag_data.h"
#include "features/inventory/seals/seal_data.h"
#include "features/inventory/seals/seal_render.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "support/client_fixture.h"
#include "support/digit_bars.h"
#include "support/node_looks.h"
#include "ui/controls/progress_bar.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

using testing::ElementsAre;

constexpr int kTopLevel = 20;

// The item id is built from order and part, so Piece(1, 3) is item 25103 and Piece(2, 4) is item
// 25204. Parts count from 1, which Wear relies on. The level does not enter the id.
Seal Piece(int order, int part, int level = 0) {
  return {25000 + order * 100 + part, order, part, level};
}

class SealTest : public ClientTest {
 protected:
  void SetUp() override {
    StartClient();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 400);
    Play("route bag_view#rolebag_shengyin");
  }

  // A seal's place in the vector is the bag index that Resolve later reports, and an empty {}
  // keeps its place as an empty cell.
  void Hold(std::vector<Seal> seals) { Push(SCSealBackpackInfo{std::move(seals)}); }
  // Slots that are not named stay empty in the message, so each call also takes off whatever was
  // worn before. Part 1 goes to grid_list[0]; a part of 0 would index before the start of the
  // list.
  void Wear(const std::vector<Seal>& seals) {
    SCSealSlotInfo info;
    for (const Seal& seal : seals) info.grid_list[seal.slot_index - 1] = seal;
    Push(info);
  }
  // The indexes that the server would read.
  std::vector<int> Resolve() {
    Tap("btn_shengyin_resolve");
    CSSealReqRecycle request = *Sent().Last<CSSealReqRecycle>();
    // The list always has 200 entries on the wire and recycle_num tells how many at the front are
    // meant. Cutting it to that length lets a test compare the marked indexes alone, and gives an
    // empty list when nothing is marked.
    EXPECT_EQ(request.recycle_backpack_index_list.size(), 200U);
    request.recycle_backpack_index_list.resize(request.recycle_num);
    return request.recycle_backpack_index_list;
  }
  static int64_t TotalOf(std::string_view key) {
    // The totals are kept in a local because FindBy returns a pointer into them. A key that no
    // total carries reads as 0.
    const std::vector<SealAttr> totals = SealData::Instance().GetSealTotalAttr();
    const SealAttr* attr = FindBy(totals, &SealAttr::key, key);
    return attr ? attr->value : 0;
  }
  static int Dot() { return Remind::Instance().GetRemidNum(RemindId::rolebag_shengyin); }
};

TEST_F(SealTest, EmptyCellsDoNotCountTowardsResolving) {
  // Index 1 is an empty cell and index 8 lies past the three entries, so of the three taps only
  // the one on index 2 may leave a mark. Piece(4, 1) is never tapped and must stay out.
  Hold({Piece(4, 1), {}, Piece(1, 2)});
  Play(
      "tap btn_one_key_resoly\ntap ph_resolve_grid_1\ntap ph_resolve_grid_2\ntap "
      "ph_resolve_grid_8");
  EXPECT_THAT(Resolve(), ElementsAre(2));
}

TEST_F(SealTest, AMarkDoesNotPassToAnotherSeal) {
  Hold({Piece(1, 1), Piece(1, 2)});
  Play("tap btn_one_key_resoly\ntap ph_resolve_grid_0\ntap ph_resolve_grid_1");
  // Both seals were marked. Index 0 now holds a different seal and loses its mark, while index 1
  // holds the same one and keeps it, so a mark depends on the seal as well as on the index.
  Hold({Piece(4, 1), Piece(1, 2)});
  EXPECT_THAT(Resolve(), ElementsAre(1));
}

TEST_F(SealTest, FiltersMarkWhatIsWithinBothBounds) {
  // The seals differ in order and in colour. The colour pick alone marks index 0, the wider order
  // pick then adds index 1 without touching the colour bound, and the last colour pick leaves
  // nothing marked. Each pick therefore works out the marks again from both filters.
  Hold({Piece(1, 1), Piece(2, 1), Piece(3, 1)});
  Play(
      "tap btn_one_key_resoly\ntap layout_resolve_color\n"
      "tap ph_resolve_color_list_2");
  EXPECT_THAT(Resolve(), ElementsAre(0));
  Play("tap layout_resolve_order\ntap ph_resolve_order_list_4");
  EXPECT_THAT(Resolve(), ElementsAre(0, 1));
  Play("tap layout_resolve_color\ntap ph_resolve_color_list_5");
  EXPECT_THAT(Resolve(), ElementsAre());
}

// Each filter is a header whose arrow turns from 90 to 270 degrees as its list of buttons unfolds.
TEST_F(SealTest, AFilterUnfoldsUnderItsTurningArrowAndShowsThePick) {
  Play("tap btn_one_key_resoly\nuntil lbl_resolve_color Up to blue");
  const auto arrow = [] { return FindNode("img_resolve_color_arrow")->Rotation(); };
  EXPECT_FALSE(IsShown("layout_resolve_color_list"));
  EXPECT_FLOAT_EQ(arrow(), 90);
  Tap("layout_resolve_color");
  EXPECT_TRUE(IsShown("layout_resolve_color_list"));
  EXPECT_FALSE(IsShown("layout_resolve_order_list"));
  EXPECT_FLOAT_EQ(arrow(), 270);
  SaveShot("seal_resolve_colours");
  const Node& entry = *FindNode("ph_resolve_color_list_3/btn_resolve_entry");
  EXPECT_EQ(looks::ColorOfWords(entry, "Up to orange"), COLOR3B::LIGHT_BROWN);
  EXPECT_THAT(looks::PicturesUnder(entry), testing::Contains("res/xui/common/btn_101.png"));
  Tap("ph_resolve_color_list_3");
  EXPECT_FALSE(IsShown("layout_resolve_color_list"));
  EXPECT_FLOAT_EQ(arrow(), 90);
  EXPECT_EQ(TextOf("lbl_resolve_color"), "Up to orange");
  // The first tap unfolds the list and the second folds it without a pick.
  Tap("layout_resolve_color");
  Tap("layout_resolve_color");
  EXPECT_FALSE(IsShown("layout_resolve_color_list")) << "a second tap folds it again";
}

TEST_F(SealTest, OneKeyKeepsToItsSealAndStops) {
  Wear({Piece(1, 3)});
  Push(SCSealBaseInfo{.hun_score = 5000});
  Play("tap btn_shengyin_strength\ntap btn_one_key_upstar\nuntil btn_one_key_upstar Stop");
  // Part 1 now comes before part 3 among the worn seals, and part 3 has gained a level. The
  // running upgrade must go on asking for part 3, not for whichever seal is now first.
  Wear({Piece(1, 1), Piece(1, 3, 1)});
  Wait(0.3);
  EXPECT_EQ(Sent().Last<CSSealReq>()->param1, 3);

  const auto expect_stopped = [this] {
    // Earlier requests are cleared first, so a request found after the second of waiting can only
    // be one that was sent during it.
    Sent().Clear();
    Wait(1);
    EXPECT_FALSE(Sent().Last<CSSealReq>());
  };
  // A score one short of 200 ends the run without a tap, and the button must read Auto again.
  Push(SCSealBaseInfo{.hun_score = 199});
  expect_stopped();
  EXPECT_EQ(TextOf("btn_one_key_upstar"), "Auto");
  Push(SCSealBaseInfo{.hun_score = 200});
  // The run is started again before the window is closed, so the silence that follows is put down
  // to the closing.
  Play("tap btn_one_key_upstar\ntap ShengYinStrength/btn_close_window");
  expect_stopped();
}

TEST_F(SealTest, TheStrengthWindowWritesTheLevelsInDigits) {
  Wear({Piece(1, 3, 7)});
  Play("tap btn_shengyin_strength\nuntil rich_chosen Seal");
  const auto number_in = [](std::string_view node) {
    const NumberBar* bar = DigitBarIn(FindNode(node));
    // A missing bar gives -1, which is no level, so the comparison fails with a readable value
    // instead of a null pointer being read.
    return bar ? bar->GetNumber() : -1;
  };
  EXPECT_EQ(number_in("ph_chosen_level"), 7);
  EXPECT_THAT(DigitBarIn(FindNode("ph_chosen_level"))->GetRootPath(),
              testing::HasSubstr("shengyin/num_135_"));
  EXPECT_EQ(number_in("ph_level_now"), 7);
  EXPECT_EQ(number_in("ph_level_next"), 8);
  EXPECT_THAT(DigitBarIn(FindNode("ph_level_next"))->GetRootPath(),
              testing::HasSubstr("common/num_100_"));
  EXPECT_EQ(TextOf("ph_progress"), "7/20");
  const Node* placeholder = FindNode("ph_progress");
  const auto* bar = dynamic_cast<const ProgressBar*>(placeholder);
  // The bar may stand in place of the placeholder or be its first child, and the test accepts
  // either.
  if (!bar && placeholder && !placeholder->Children().empty()) {
    bar = dynamic_cast<const ProgressBar*>(placeholder->Children().front().get());
  }
  ASSERT_NE(bar, nullptr);
  Wait(2);
  // Level 7 of 20 is 35 percent, and the bar has been given two seconds to get there.
  EXPECT_DOUBLE_EQ(bar->GetCurPercent(), 35);
  // At the top level there is no next step to show: the step and upgrade layouts give way to the
  // notice and to a button that is visible but disabled, and the progress text has no numbers.
  Wear({Piece(1, 3, kTopLevel)});
  Step(2);
  EXPECT_FALSE(IsShown("layout_step"));
  EXPECT_FALSE(IsShown("layout_upstar"));
  EXPECT_TRUE(IsShown("lbl_max_level"));
  const auto* peak = dynamic_cast<PushButton*>(FindNode("btn_max_level"));
  ASSERT_TRUE(peak && peak->IsVisible());
  EXPECT_FALSE(peak->IsEnabled());
  EXPECT_EQ(TextOf("ph_progress"), "-- / --");
}

// The last part fills all four labels, any other its first two, each value times the level + 1;
// the cost is green while the score covers it.
TEST_F(SealTest, TheStrengthWindowShowsThePartsAttributesAndTheCost) {
  Wear({Piece(1, 3, 2), Piece(1, 10, 1)});
  Push(SCSealBaseInfo{.hun_score = 234'567});
  // At level 2 the base values are tripled: 10 x 3 gives Attack+30 and 6 x 3 gives Piercing+18.
  Play("tap btn_shengyin_strength\nuntil lbl_attr_1 Attack+30");
  EXPECT_EQ(TextOf("lbl_attr_2"), "Piercing+18");
  EXPECT_FALSE(IsShown("lbl_attr_3"));
  EXPECT_EQ(TextOf("lbl_cost"), "230K / 300");
  EXPECT_EQ(looks::ColorOfWords(*FindNode("lbl_cost"), "230K / 300"), COLOR3B::GREEN);
  // The rows of the list count the worn seals, not the parts: row 1 is part 3 here and row 2 is
  // part 10.
  EXPECT_EQ(looks::ColorOfWords(*FindNode("ph_worn_list_1/lbl_level"), "2 lv"),
            ITEM_COLOR[ItemData::GetItemConfig(Piece(1, 3).item_id)->color]);
  // At level 1 the values are doubled, so Health+400 comes from 200 and Defence+12 from 6.
  Play("tap ph_worn_list_2\nuntil lbl_attr_4 Defence+12");
  EXPECT_EQ(TextOf("lbl_attr_3"), "Health+400");
}

TEST_F(SealTest, WithNoSealWornTheCostReads1000AndTheButtonsSendNothing) {
  Play("tap btn_shengyin_strength\nuntil lbl_cost 1000\ntap btn_upstar\ntap btn_one_key_upstar");
  // The automatic upgrade could also send a little later, so the check waits before it looks.
  Wait(0.5);
  EXPECT_FALSE(Sent().Last<CSSealReq>());
}

// The corner counts what the knapsack holds against the one that a use takes; the bar stands at
// the share of the uses, rounded down.
TEST_F(SealTest, ASoulRowCountsItsItemsAndItsUses) {
  Push(SCSealBaseInfo{.soul_list = {5, 2}});
  // The item in the bag belongs to the first row alone. That row shows three held against the one
  // needed, in green, while the second has none and shows red.
  ItemData::Instance().ChangeDataInGrid({.index = 0, .item_id = 23224, .num = 3});
  Play("tap btn_shenghun\nuntil ph_soul_list_1/ph_uses 5/");
  const auto corner = [](int row, std::string_view words) {
    return looks::ColorOfWords(*FindNode(Format("ph_soul_list_%d/ph_cell", row)), words);
  };
  EXPECT_EQ(corner(1, "3 / 1"), COLOR3B::LIGHT_GREEN);
  EXPECT_EQ(corner(2, "0 / 1"), COLOR3B::RED);
}

// The units round down: a quarter of a hundred million shows as two.
TEST_F(SealTest, LargeScoresAreWrittenInTheirUnitsRoundedDown) {
  const std::pair<int64_t, std::string_view> cases[] = {
      {0, "0"},
      {100'000, "100000"},
      {100'001, "100K"},
      {234'567, "230K"},
      {99'999'999, "99990K"},
      {250'000'000, "200M"},
      {999'999'999'999, "999900M"},
      {1'500'000'000'000, "1.5T"},
  };
  // Up to 100,000 the digits stand in full. Above that whole ten-thousands are written in K, so
  // 234,567 holds 23 of them and reads 230K. Larger scores use whole hundred-millions in M:
  // 999,999,999,999 holds 9,999 of them and reads 999900M.
  for (const auto& [score, text] : cases) EXPECT_EQ(SealScoreText(score), text) << score;
}

// The groups are named from one list, and the souls' three tabs from another.
TEST_F(SealTest, TheBagsTabsTakeTheBagsOwnNames) {
  using namespace ROLEBAG_TAB_TYPE;
  const auto expect_labels = [](const std::vector<std::pair<std::string, std::string>>& tabs) {
    for (const auto& [node, label] : tabs) {
      // An empty label would also match a tab that shows no text, so it is ruled out before the
      // comparison.
      EXPECT_FALSE(label.empty()) << node;
      EXPECT_EQ(TextOf("RoleBagView/tabbar/" + node), label) << node;
    }
  };
  expect_labels({{Format("tab_%d", BB), LangAt("Bag", "TabGrop", 1)},
                 {Format("tab_%d", CK), LangAt("Bag", "TabGrop", 2)},
                 {Format("tab_group_%d", JH), LangAt("Bag", "TabGrop", 3)},
                 {Format("tab_%d", LH), LangAt("Bag", "TabGrop", 4)},
                 {Format("tab_%d", SY), LangAt("Bag", "TabGrop", 5)}});
  // The souls' group unfolds its own three tabs.
  Play("route bag_view#rolebag_juhun\nwait 0.5");
  // JH names the first of these tabs as well as the group above them, so the group's label and the
  // tab's label are looked up under different nodes.
  expect_labels({{Format("tab_%d", JH), LangAt("Bag", "TabSub4", 1)},
                 {Format("tab_%d", NJ), LangAt("Bag", "TabSub4", 2)},
                 {Format("tab_%d", FJ), LangAt("Bag", "TabSub4", 3)}});
}

TEST_F(SealTest, SuitThresholdsAddUpAndLevelsMultiplyPower) {
  Wear({Piece(1, 1)});
  const int64_t plain = SealData::Instance().Capability();
  Wear({Piece(1, 1, 2)});
  // A seal at level 2 counts three times, for level + 1. The margin of 3 allows for the rounding
  // of the single power before it is multiplied.
  EXPECT_NEAR(SealData::Instance().Capability(), 3 * plain, 3);
  Step(2);
  const NumberBar* power = DigitBarIn(FindNode("ph_seal_power"));
  ASSERT_NE(power, nullptr);
  EXPECT_THAT(power->GetRootPath(), testing::HasSubstr("common/num_107_"));
  EXPECT_EQ(power->GetNumber(), SealData::Instance().Capability());
  // The worn seal is at level 2, yet the total is the same 20 that it gives at level 0 below: the
  // level raises the power but not these totals.
  EXPECT_EQ(TotalOf("gongji"), 20);
  Wear({Piece(1, 1), Piece(1, 2), Piece(1, 3)});
  EXPECT_EQ(TotalOf("gongji"), 20 + 20 + 20);
  EXPECT_EQ(TotalOf("maxhp"), 400);
  Wear({Piece(1, 1), Piece(1, 2), Piece(1, 3), Piece(1, 4)});
  EXPECT_EQ(TotalOf("gongji"), 20 + 20 + 20);
  // The fourth piece lifts maxhp from 400 to 1600 and leaves gongji at the 60 it had with three.
  EXPECT_EQ(TotalOf("maxhp"), 400 + 400 + 800);
}

// A suit's later row for a count of pieces replaces the earlier one, and a bonus only adds to an
// attribute that the seals themselves give.
TEST_F(SealTest, ALaterSuitRowForTheSameCountReplacesTheEarlier) {
  WriteContent("scripts/config/auto_new/seal_cfg_auto.json", R"({
    "initial_attr": [{"slot_index": 1, "order": 1, "gongji": 10},
                     {"slot_index": 2, "order": 1, "gongji": 10}],
    "suit": [{"suit_type": 1, "same_order_num": 2, "gongji": 5},
             {"suit_type": 1, "same_order_num": 2, "gongji": 7, "per_gongji": 300}],
    "suit_part_list": [{"suit_type": 1, "equip_order": 1, "equip_part": 1},
                       {"suit_type": 1, "equip_order": 1, "equip_part": 2}]})");
  // The client is started again so that it reads the sheet just written; SetUp had already started
  // it with the earlier one.
  StartClient();
  Wear({Piece(1, 1), Piece(1, 2)});
  // The two seals give 10 each and the later row gives 7; adding both rows would make 32. The
  // row's per_gongji is dropped, since neither seal has that attribute.
  EXPECT_EQ(TotalOf("gongji"), 10 + 10 + 7);
  EXPECT_EQ(TotalOf("per_gongji"), 0);
  ASSERT_EQ(SealData::Instance().GetSuitDataByItemSuitType(1).size(), 1U);
  EXPECT_EQ(SealData::Instance().GetSuitDataByItemSuitType(1).front().gongji, 7);
}

TEST_F(SealTest, TheLevelBonusShowsWhatIsReachedAndWhatIsNext) {
  // With nothing worn the window has no current bonus and names level 10 as the next. The tap at 5
  // 5 closes it, so that the next opening is drawn from the newly worn seal.
  Play("tap btn_attr_add\nuntil lbl_next Total level 10\ngone layout_cur\ntap 5 5");
  Wear({Piece(1, 1, 10)});
  Play("tap btn_attr_add\nuntil lbl_cur Total level 10\nuntil lbl_next Total level 30\ntap 5 5");
  Wear({Piece(1, 1, 200)});
  Play("tap btn_attr_add\nuntil lbl_cur Total level 200\ngone layout_next");
}

// Below the first threshold the first row still counts as the current one, so a total of 0 or 9
// gives 10 and then 30, although the window shows no current bonus there. A total on a threshold
// has reached it, and past the last row there is no next.
TEST_F(SealTest, TheTotalLevelPicksTheLastReachedRowOrElseTheFirst) {
  struct Case {
    int total;
    int current;
    int next;  // 0: none after it
  };
  for (const Case& c : {Case{0, 10, 30}, Case{9, 10, 30}, Case{10, 10, 30}, Case{29, 10, 30},
                        Case{30, 30, 60}, Case{200, 200, 0}, Case{250, 200, 0}}) {
    // One seal carries the whole sum, which lets the total take values far above the top level of
    // a single seal.
    Wear({Piece(1, 1, c.total)});
    const SealAttrRow* current = SealData::Instance().GetCurTotalLevelCfg();
    const SealAttrRow* next = SealData::Instance().GetNextTotalLevelCfg();
    ASSERT_NE(current, nullptr) << c.total;
    EXPECT_EQ(current->level, c.current) << c.total;
    EXPECT_EQ(next ? next->level : 0, c.next) << c.total;
  }
}

TEST_F(SealTest, TheDotNeedsSomethingThatCanBeDone) {
  // The worn seal is at its top level and outranks both seals in the bag, so there is neither a
  // level to gain nor a better piece to wear. An order 3 seal for the same part then brings the
  // dot.
  Wear({Piece(2, 1, kTopLevel)});
  Hold({Piece(1, 1), Piece(1, 1)});
  EXPECT_EQ(Dot(), 0);
  EXPECT_EQ(HeldItems::Count(Piece(1, 1).item_id), 2);
  Hold({Piece(3, 1)});
  EXPECT_EQ(Dot(), 1);
}

// A slot's dot asks whether the bag holds a seal of its part that beats the worn one, by order or
// by colour, and a slot that the role's level has not opened yet still shows it. The outer six,
// the middle three and the tenth each have a background of their own.
TEST_F(SealTest, ASlotsDotAndBackgroundFollowItsPart) {
  // At level 100 part 3 is still locked while part 1 is open, so the lock and the dot can be seen
  // together on one slot.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 100);
  const auto cell = [](int part) { return FindNode(Format("ph_seal_%d", part)); };
  const auto shows = [&](int part, std::string_view picture) {
    const Sprite* sprite = looks::FindSprite(*cell(part), ResPath::GetCommon(picture));
    return sprite && sprite->IsVisible();
  };
  const auto dot_on = [&](int part) { return shows(part, "remind_bg3"); };
  const Seal worn = Piece(1, 4);
  Seal brighter = worn;
  // Changing the item id alone leaves the order field at 1, so the dot on part 4 can only come
  // from the colour. The assertion below makes sure that the sheet really ranks the two colours
  // this way.
  brighter.item_id = Piece(2, 4).item_id;  // the same order, in a finer colour
  ASSERT_GT(SealData::ColorOf(brighter), SealData::ColorOf(worn));
  Wear({worn, Piece(1, 5)});
  Hold({Piece(1, 3), brighter, Piece(1, 5)});
  Step(2);
  ASSERT_NE(cell(3), nullptr);
  EXPECT_TRUE(shows(3, "lock")) << "part 3 opens at level 105";
  EXPECT_FALSE(shows(1, "lock"));
  EXPECT_TRUE(dot_on(3));
  EXPECT_TRUE(dot_on(4));
  EXPECT_FALSE(dot_on(5)) << "the same seal as the worn one";
  EXPECT_FALSE(dot_on(2));

  for (const auto& [part, background] :
       {std::pair{1, "cell_3"}, {6, "cell_3"}, {7, "cell_2"}, {9, "cell_2"}, {10, "cell_1"}}) {
    EXPECT_NE(looks::FindSprite(*cell(part), ResPath::GetShengYin(background)), nullptr) << part;
  }
}

TEST_F(SealTest, ATipWearsOnlyTheSealThatItShows) {
  Hold({Piece(1, 1)});
  Play("tap ph_seal_bag_0\nuntil ItemTip Fiend piercing");
  // The bag cell behind the open tip now holds another seal. A request sent from the tip would
  // wear that one, so the tap must send nothing.
  Hold({Piece(1, 2)});
  Tap("btn_wear_seal");
  EXPECT_FALSE(Sent().Last<CSSealReq>());
}

}  // namespace
}  // namespace corvanth
