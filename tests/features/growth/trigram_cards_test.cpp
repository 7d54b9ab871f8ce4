/*
 * Drives the card-group tab of the bagua window and its pop-ups end to end, with the test in the
 * server's role. Typically a test pushes a full card state or a change notice, waits for the UI to
 * catch up, then reads the data object and the on-screen nodes by path, or taps a button and
 * compares the requests it caused. Data and views live behind singletons, so a push reaches an
 * open window without being handed to it. The request log grows until it is cleared, which is why
 * many taps are preceded by a clear. Some tests call the pricing and formatting helpers directly,
 * without a window.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/growth/bagua/bagua_ctrl.h"
#include "features/growth/bagua/bagua_view.h"
#include "features/growth/cards/card_buy_views.h"
#include "features/growth/cards/card_cells.h"
#include "features/growth/cards/card_make_views.h"
#include "features/growth/cards/dao_jian_shen_yu_ctrl.h"
#include "features/growth/cards/dao_jian_shen_yu_page.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "support/item_fixture.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/num_keypad.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

using enum CARDZU_REQ_TYPE;
using enum BUY_LINGLI_TYPE;

constexpr int kCardTab = TabIndex::TabOf(TabIndex::daojianshenyu_daojian);

// Fixture shared by all the tests here: it turns short literals into server messages, opens the
// tab, and condenses sent requests and button glows into values that can be compared.
class TrigramCardsTest : public ItemTest {
 protected:
  static DaoJianShenYuCtrl& Ctrl() { return DaoJianShenYuCtrl::Instance(); }
  static DaoJianShenYuData& Data() { return Ctrl().GetData(); }

  // Sends the full state. The draws map holds bound-gold draws already used today by group, not
  // those left: {{0, 2}} against a daily limit of 5 reads as 3 left.
  void PushAll(int64_t lingli, std::map<int, int> cards, std::map<int, int> levels = {},
               std::map<int, int> draws = {}) {
    Push(SCCardzuAllInfo{.lingli = lingli,
                         .today_coin_buy_card_times = std::move(draws),
                         .all_card_count_list = std::move(cards),
                         .all_zuhe_level_list = std::move(levels)});
  }
  // Sends an incremental notice. Card counts are new totals rather than gains, so {0, 3} for a
  // card held once means two more copies. The default combination id of -1 leaves every level
  // alone, and the level argument matters only with a real id.
  void PushChange(int64_t lingli, std::vector<CardCountRecord> cards, int zuhe = -1, int level = 0,
                  std::map<int, int> draws = {}) {
    Push(SCCardzuChangeNotify{.lingli = lingli,
                              .today_coin_buy_card_times = std::move(draws),
                              .change_zuhe_id = zuhe,
                              .change_zuhe_level = level,
                              .change_card_list = std::move(cards)});
  }

  void OpenTab() {
    BaguaCtrl::Instance().Open(kCardTab);
    // The first combination row serves as the sign that the tab is built; the short pause after it
    // lets the remaining nodes settle before a test reads them.
    ASSERT_TRUE(WaitFor([&] { return IsShown("BaguaView/ph_card_right_list_1"); }, 5));
    Wait(0.2);
  }

  // Looks the page up afresh on each call instead of keeping a pointer. The result is a raw
  // pointer, so check it before use, and call this only after the tab has been opened.
  DaoJianShenYuPage* Page() {
    return BaguaCtrl::Instance().GetView().FindPage<DaoJianShenYuPage>(kCardTab);
  }

  // Flattens the logged card requests, in sending order, to type and two parameters, so a whole
  // exchange compares with one literal. It covers everything logged since the last clear,
  // including requests from earlier steps if no clear came between.
  std::vector<std::tuple<CARDZU_REQ_TYPE, int, int>> Requests() {
    std::vector<std::tuple<CARDZU_REQ_TYPE, int, int>> sent;
    for (const CSCardzuOperaReq& request : Sent().All<CSCardzuOperaReq>()) {
      sent.emplace_back(request.opera_type, request.param_1, request.param_2);
    }
    return sent;
  }

  // Whether the combination row's button plays its glow.
  static bool RowGlows(int row) {
    return Glows(Format("BaguaView/ph_card_right_list_%d/btn_join_activate", row));
  }
  // Searches only the direct children of the node for a visible animation whose resource name
  // contains 3042. A path that finds nothing also gives false, so a false result alone does not
  // prove that the button is on screen.
  static bool Glows(const std::string& path) {
    const Node* button = FindNode(path);
    if (!button) return false;
    for (const std::unique_ptr<Node>& child : button->Children()) {
      const auto* effect = dynamic_cast<const AnimateSprite*>(child.get());
      if (effect && effect->IsVisible() && effect->Path().name.find("3042") != std::string::npos) {
        return true;
      }
    }
    return false;
  }
};

TEST_F(TrigramCardsTest, TheTableFollowsTheGroupLayoutAndMissingEntriesReadAsZero) {
  // Nothing has been pushed yet, so these are the defaults: no spirit power, no levels, the full
  // five draws, and the first group selected. The group index counts from 1.
  EXPECT_EQ(Data().GetCardLingLi(), 0);
  EXPECT_EQ(Data().GetCoinBuyLeftTimes(2), 5);
  EXPECT_EQ(Data().GetCardzuLevel(0), 0);
  EXPECT_EQ(Data().GetCurSecCardzuIndex(), 1);
  // Stars repeat every six ids, as id % 6 + 1: card 5 gives 6, card 6 starts again at 1, and card
  // 23 gives 23 % 6 + 1 = 6. The computed star must agree with the configured row.
  const std::tuple<int, int> stars[] = {{0, 1}, {5, 6}, {6, 1}, {17, 6}, {23, 6}, {71, 6}};
  for (const auto& [card, star] : stars) {
    EXPECT_EQ(CardStar(card), star) << card;
    const CardInfoRow* row = Data().GetXianJianCardInfoCfg(card);
    // Fatal on purpose, since the next line dereferences the row.
    ASSERT_TRUE(row) << card;
    EXPECT_EQ(row->star_count, star) << card;
  }
  // Four groups of 18 cards use ids 0 to 71, so 72 is the first id without a row.
  EXPECT_FALSE(Data().GetXianJianCardInfoCfg(72));
  // The level-1 rows and combination 1 take their keys from the default row.
  const CardzuUpgradeRow* first = Data().GetXianJianCardLvCfg(1, 1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->gong_ji, 980);
  EXPECT_EQ(Data().GetXianJianCardLvCfg(0, 11)->max_hp, 57536);
  EXPECT_EQ(Data().GetXianJianCardLvCfg(2, 1)->upgrade_need_lingli, 2750);
  EXPECT_EQ(Data().GetXianJianCardMaxLv(0), 11);
  // An absent combination id is a valid argument and finds no row.
  EXPECT_FALSE(Data().GetXianJianCardLvCfg(std::nullopt, 1));
  // Group numbers count from 0 here: group 1 holds cards 18 to 35, and group 4, one past the last,
  // gives an empty list instead of failing.
  const std::vector<CardRecord> group = Data().GetCarDataList(1);
  ASSERT_EQ(group.size(), 18U);
  EXPECT_EQ(group.front().card_id, 18);
  EXPECT_TRUE(Data().GetCarDataList(4).empty());
}

TEST_F(TrigramCardsTest, GroupsOpenOnThePreviousGroupsActiveCombinations) {
  std::map<int, CardzuState> states = Data().GetCardzuActiveState();
  EXPECT_TRUE(states[0].is_active);
  EXPECT_EQ(states[0].former_name, "");
  EXPECT_FALSE(states[1].is_active);
  // Combinations 0 and 1 belong to group 0 and stand at levels 1 and 2. Group 1 then opens with an
  // active count of 2: active combinations are counted, not their levels, which would add up to 3.
  PushAll(0, {}, {{0, 1}, {1, 2}});
  states = Data().GetCardzuActiveState();
  EXPECT_TRUE(states[1].is_active);
  EXPECT_EQ(states[1].have_active_count, 2);
  EXPECT_EQ(states[1].former_name, "Blades of the Dawn");
  EXPECT_GT(states[0].capability, 0);
  // Being open adds no capability by itself; group 1 has no active combination of its own yet.
  EXPECT_EQ(states[1].capability, 0);
  EXPECT_FALSE(states[2].is_active);
}

TEST_F(TrigramCardsTest, AChangeNoticeListsEachCardGainedAndPicksTheGainPopUp) {
  // This is the baseline against which the later notices are compared. Card 3 already has two
  // copies, so its single gain below must be sent as a total of 3.
  PushAll(1000, {{0, 1}, {3, 2}}, {{0, 2}});
  // A ten draw: card 0 twice, eight others once.
  std::vector<CardCountRecord> ten = {{0, 3}};
  for (int id = 1; id <= 8; ++id) ten.push_back({id, id == 3 ? 3 : 1});
  // Gains are 2 for card 0 (1 to 3) and 1 for each of cards 1 to 8, ten in all. Spirit power rises
  // from 1000 to 1700, which is the +700 in the title.
  PushChange(1700, ten);
  EXPECT_EQ(Data().GetCardCount(0), 3);
  // Cells are numbered from 0, so cell 9 is the tenth. Card 0 fills two neighbouring cells,
  // because each copy gained gets its own.
  ASSERT_TRUE(WaitFor([&] { return IsShown("DaoJianShenYuGiveTenView/ph_buyten_list_9"); }, 5));
  EXPECT_EQ(TextOf("DaoJianShenYuGiveTenView/ph_buyten_list_0/lbl_name"), "Ashen Squire");
  EXPECT_EQ(TextOf("DaoJianShenYuGiveTenView/ph_buyten_list_1/lbl_name"), "Ashen Squire");
  EXPECT_EQ(TextOf("DaoJianShenYuGiveTenView/rich_buyten_title"), "Spirit power +700");
  EXPECT_EQ(Data().GetCardzuLevel(0), 2) << "a negative combination id changes no level";
  Tap("DaoJianShenYuGiveTenView/btn_close_window");

  // One new card together with a rise in spirit power selects the single-card pop-up instead of
  // the ten-card one.
  PushChange(1750, {{9, 1}});
  ASSERT_TRUE(WaitFor([&] { return IsShown("DaoJianShenYuGiveOneView/label_buyone_name"); }, 5));
  EXPECT_EQ(TextOf("DaoJianShenYuGiveOneView/label_buyone_name"), "Crimson Warden");
  Tap("DaoJianShenYuGiveOneView/ph_buyone_grid");
  ASSERT_TRUE(WaitFor([] { return IsShown("DescTip"); }, 5)) << "the card's tip";
  DescTip::Instance().Close();
  Tap("DaoJianShenYuGiveOneView/btn_close_window");
  Wait(0.5);

  // Dissolving raises spirit power and lowers a count; making lowers it. Neither is a gain.
  PushChange(1800, {{0, 2}});
  // The same notice moves combination 0 to level 3, which shows that a level change is applied
  // even when no pop-up follows.
  PushChange(1500, {{7, 1}}, 0, 3);
  Wait(0.5);
  EXPECT_FALSE(IsShown("DaoJianShenYuGiveOneView/label_buyone_name"));
  EXPECT_FALSE(IsShown("DaoJianShenYuGiveTenView/ph_buyten_list_0"));
  EXPECT_EQ(Data().GetCardzuLevel(0), 3);
  // Compares against the counts held now: card 0 goes from 2 to 5 for three entries, card 9 drops
  // from 1 to 0 for none, and card 10 goes from 0 to 1 for one, so four in total.
  EXPECT_EQ(Data().GetChangeData({{0, 5}, {9, 0}, {10, 1}}).size(), 4U);
  // Each copy becomes an entry, so a huge count must be capped or the list would grow to two
  // billion records.
  EXPECT_EQ(Data().GetChangeData({{11, 2'000'000'000}}).size(), DaoJianShenYuData::kMostGained);
}

// The first group's first combination has eleven levels, each upgrade priced by its own row (the
// third at 6400); its second needs no third card.
TEST_F(TrigramCardsTest, ACombinationRowFollowsItsLevelAndItsNeeds) {
  const std::string row = "BaguaView/ph_card_right_list_1/";
  // The glow and the enabled state follow different rules. At level 3, 6400 spirit power pays for
  // the upgrade and glows, while 6399 only loses the glow and the button still takes taps. At
  // level 11 there is nothing left to buy, so the button is disabled and dark whatever the
  // balance.
  const struct {
    int level;
    int64_t lingli;
    std::string_view caption;
    bool enabled;
    bool glows;
  } kCases[] = {{3, 6400, "Up", true, true},
                {3, 6399, "Up", true, false},
                {10, 99'999, "Up", true, true},
                {11, 99'999, "MaxLv", false, false}};
  OpenTab();
  for (const auto& each : kCases) {
    // Combination 0 is drawn in row 1: rows count from 1, ids from 0.
    PushAll(each.lingli, {}, {{0, each.level}});
    Wait(0.2);
    const std::string at = Format("level %d, spirit %d", each.level, each.lingli);
    EXPECT_EQ(TextOf(row + "btn_join_activate"), Lang("Common", each.caption)) << at;
    EXPECT_EQ(dynamic_cast<PushButton*>(FindNode(row + "btn_join_activate"))->IsEnabled(),
              each.enabled)
        << at;
    EXPECT_EQ(RowGlows(1), each.glows) << at;
    EXPECT_FALSE(IsShown(row + "label_card_count_1")) << "counts show only before activation";
  }
  // The highest level shows its words in place of the level and the next attributes.
  EXPECT_EQ(TextOf(row + "lbl_manji_text"), Lang("DaoJianShenYu", "LvMax"));
  EXPECT_FALSE(IsShown(row + "img_ditu"));
  EXPECT_FALSE(IsShown(row + "rich_join_explain"));

  // One copy of card 1 against a need of two gives the 1/2 below. With no levels in the message
  // the second combination is inactive, which is when counts are shown.
  PushAll(0, {{1, 1}}, {});
  Wait(0.2);
  const std::string second = "BaguaView/ph_card_right_list_2/";
  EXPECT_EQ(TextOf(second + "label_card_count_1"), "1/2");
  EXPECT_TRUE(IsShown(second + "ph_card_join_2"));
  EXPECT_FALSE(IsShown(second + "ph_card_join_3")) << "a need of no cards";
  EXPECT_FALSE(IsShown(second + "label_card_count_3"));
  EXPECT_EQ(TextOf(second + "btn_join_activate"), Lang("Common", "Activate"));
  EXPECT_FALSE(RowGlows(2));
  Sent().Clear();
  Tap(second + "btn_join_activate");
  // The first parameter is the combination id, 1 for the second row. The parentheses around the
  // expected value keep the macro from splitting it at the commas inside the braces.
  EXPECT_EQ(Requests(), (decltype(Requests()){{CARDZU_REQ_TYPE_ACTIVE_ZUHE, 1, 0}}))
      << "sent whether or not the cards are there";
}

// The attribute text is measured in bytes: twenty fit the plain label, one more goes to the rich
// text, which puts each attribute on a line of its own.
TEST_F(TrigramCardsTest, AnAttributeTextOfTwentyBytesFitsThePlainLabel) {
  // The replacement table is written before the tab is opened, so the rows are built from it. The
  // first two max_hp values differ by a single digit, which is enough to cross from the plain
  // label to the rich text. Both exceed 32 bits, so they also check that attributes keep their
  // full width.
  WriteContent("scripts/config/auto_new/cardzu_config_auto.json", R"({
    "other": [{"bind_gold_chouka_max_time": 5}],
    "card_info": [{"card_idx": 0, "name": "Ashen Squire", "res_id": 1, "star_count": 1}],
    "cardzu_info": [{"cardzu_id": 0, "cardzu_name": "Dawn", "need_active_count": 0}],
    "zuhe_info": [
      {"zuhe_idx": 0, "cardzu_id": 0, "zuhe_name": "Twenty", "need_card1_id": 0, "need_card1_num": 1},
      {"zuhe_idx": 1, "cardzu_id": 0, "zuhe_name": "More", "need_card1_id": 0, "need_card1_num": 1},
      {"zuhe_idx": 2, "cardzu_id": 0, "zuhe_name": "Pair", "need_card1_id": 0, "need_card1_num": 1}],
    "cardzu_upgrade": [
      {"zuhe_idx": 0, "zuhe_level": 1, "max_hp": 12345678901},
      {"zuhe_idx": 1, "zuhe_level": 1, "max_hp": 123456789012},
      {"zuhe_idx": 2, "zuhe_level": 1, "gong_ji": 980, "fang_yu": 523}]})");
  OpenTab();
  const auto row = [](int k, std::string_view node) {
    return Format("BaguaView/ph_card_right_list_%d/%s", k, node);
  };
  EXPECT_EQ(TextOf(row(1, "lbl_join_explain")), "Health +12345678901");
  // The label that is not used must be empty, otherwise both texts would be drawn over each
  // other's row.
  EXPECT_EQ(TextOf(row(1, "rich_join_explain")), "");
  EXPECT_EQ(TextOf(row(2, "lbl_join_explain")), "");
  EXPECT_EQ(TextOf(row(2, "rich_join_explain")), "Health +123456789012");
  // Each of the two attributes is short, but together they are too long for the plain label.
  EXPECT_EQ(TextOf(row(3, "rich_join_explain")), "Attack +980\nDefence +523");
}

// A closed group refuses the tap and keeps the current one; the current one tapped again keeps its
// combinations without asking the tab to redraw.
TEST_F(TrigramCardsTest, AClosedGroupKeepsTheCurrentOne) {
  OpenTab();
  PushAll(0, {}, {});
  Wait(0.2);
  // Item 2 is group 1, which stays closed because the push above left group 0 without active
  // combinations.
  Tap("BaguaView/ph_card_select_item_2");
  EXPECT_TRUE(Shows(Lang("DaoJianShenYu", "FormerNoEnoughCondition")));
  EXPECT_EQ(Data().GetCurSecCardzuIndex(), 1);
  EXPECT_TRUE(IsShown("BaguaView/ph_card_select_item_1/img_cur_mark"));
  EXPECT_FALSE(IsShown("BaguaView/ph_card_select_item_2/img_cur_mark"));
  EXPECT_TRUE(IsShown("BaguaView/ph_card_select_item_2/rich_lock_num"));
  EXPECT_FALSE(IsShown("BaguaView/ph_card_select_item_2/layout_zhanli"));
  EXPECT_TRUE(IsShown("BaguaView/ph_card_select_item_1/layout_zhanli"));

  // The buy pop-up names the group last chosen; a refused tap names none.
  const auto buy_line = [this] {
    Tap("BaguaView/layout_make_lingli");
    // A non-fatal check is needed here: the fatal form returns no value, and this lambda returns a
    // string.
    EXPECT_TRUE(WaitFor([] { return IsShown("DaoJianShenYuCardBuyView/lbl_but_desc"); }, 5));
    std::string line = TextOf("DaoJianShenYuCardBuyView/lbl_but_desc");
    Tap("DaoJianShenYuCardBuyView/btn_close_window");
    Wait(0.3);
    return line;
  };
  EXPECT_EQ(buy_line(), Lang("DaoJianShenYu", "BuyDescDefault"));
  // Group 1 in the list was current all along; it takes an accepted tap on it, even without a
  // change of group, for the buy line to name it.
  Tap("BaguaView/ph_card_select_item_1");
  EXPECT_TRUE(IsShown("BaguaView/ph_card_select_item_1/img_cur_mark"));
  EXPECT_EQ(buy_line(), Lang("DaoJianShenYu", "BuyDesc", LangAt("DaoJianShenYu", "CardZuName", 1)));
}

// The card groups' own window, which only the console's route opens, carries its title picture.
TEST_F(TrigramCardsTest, TheStandaloneWindowCarriesItsTitlePicture) {
  Play("route daojianshenyu");
  // The window uses the same row names as the tab, so only the window name at the front of the
  // path tells them apart.
  ASSERT_TRUE(WaitFor([] { return IsShown("DaoJianShenYuView/ph_card_right_list_1"); }, 5));
  EXPECT_THAT(TitlePictures("DaoJianShenYuView"),
              testing::Contains(testing::HasSubstr("daojianshenyu/t_daojianshenyu_title")));
}

TEST_F(TrigramCardsTest, OnlyGroupsZeroToThreeGlowAndAMissingGroupKeepsItsGlow) {
  // 100 bound gold is just enough for a draw, so here the glow depends on the draws used and on
  // whether the group is open.
  RoleData::Instance().SetMainRoleInfoValue(&RoleInfo::bind_gold, 100);
  OpenTab();
  ASSERT_TRUE(Page());
  for (int group = 0; group < DaoJianShenYuData::kGroups; ++group) {
    EXPECT_TRUE(Page()->IsGlowShown(group)) << "before any message, group " << group;
  }
  // Groups 1-3 are closed; 7 and -1 are no group at all.
  PushAll(0, {}, {}, {{0, 4}, {1, 0}, {7, 0}, {-1, 0}});
  Wait(0.2);
  EXPECT_TRUE(Page()->IsGlowShown(0));
  EXPECT_FALSE(Page()->IsGlowShown(1));
  EXPECT_TRUE(Page()->IsGlowShown(2)) << "left out of the map";
  PushAll(0, {}, {}, {{0, 5}});
  Wait(0.2);
  EXPECT_FALSE(Page()->IsGlowShown(0));
  // Five draws are left again, but 99 gold does not pay for one, so the glow that went out with
  // the fifth draw must not come back.
  RoleData::Instance().SetMainRoleInfoValue(&RoleInfo::bind_gold, 99);
  PushAll(0, {}, {}, {{0, 0}});
  Wait(0.2);
  EXPECT_FALSE(Page()->IsGlowShown(0));
}

TEST_F(TrigramCardsTest, TheDissolveTotalIsReadFromTheSelectedStarsAtEveryRefresh) {
  // Group 0: three one-star cards (10 each) and one three-star card (40).
  PushAll(0, {{0, 2}, {6, 1}, {2, 1}});
  Ctrl().OpenDisassembleView();
  ASSERT_TRUE(WaitFor([&] { return IsShown("DaoJianShenYuDisassembleView/ph_info_list_5"); }, 5));
  Tap("DaoJianShenYuDisassembleView/ph_info_list_0");
  Tap("DaoJianShenYuDisassembleView/ph_info_list_2");
  EXPECT_EQ(TextOf("DaoJianShenYuDisassembleView/rich_score"), "Spirit power gained: 70");
  // The cards go elsewhere while it is open: the total follows, and never goes below 0.
  PushChange(0, {{0, 0}, {6, 0}});
  Wait(0.2);
  EXPECT_EQ(TextOf("DaoJianShenYuDisassembleView/rich_score"), "Spirit power gained: 40");
  // A second tap on a row clears its selection. Row 0 is still selected, which matters for the
  // requests below.
  Tap("DaoJianShenYuDisassembleView/ph_info_list_2");
  EXPECT_EQ(TextOf("DaoJianShenYuDisassembleView/rich_score"), "Spirit power gained: 0");
  Tap("DaoJianShenYuDisassembleView/ph_info_list_1");
  Tap("DaoJianShenYuDisassembleView/ph_info_list_4");
  Sent().Clear();
  Tap("DaoJianShenYuDisassembleView/btn_hualing");
  using Request = std::tuple<CARDZU_REQ_TYPE, int, int>;
  // One request goes out for each selected row, in row order, with the zero-based star row as
  // first parameter. Rows 0, 1 and 4 hold no cards at this point, and they are sent all the same.
  EXPECT_EQ(Requests(), (std::vector<Request>{{CARDZU_REQ_TYPE_ONEKEY_HUALING, 0, 0},
                                              {CARDZU_REQ_TYPE_ONEKEY_HUALING, 1, 0},
                                              {CARDZU_REQ_TYPE_ONEKEY_HUALING, 4, 0}}));
  Sent().Clear();
  Tap("DaoJianShenYuDisassembleView/btn_hualing");
  EXPECT_TRUE(Requests().empty()) << "nothing is selected after a send";
}

TEST_F(TrigramCardsTest, TheGroupPopUpShowsCardIAtCellIPlusOneAndFollowsTheChangeNotice) {
  PushAll(24350, {{5, 12000}});
  Ctrl().OpenCardGroupView();
  ASSERT_TRUE(WaitFor([&] { return IsShown("DaoJianShenYuCardGroupView/ph_cell_18"); }, 5));
  const auto in_cell = [](int cell, std::string_view node) {
    return Format("DaoJianShenYuCardGroupView/ph_cell_%d/%s", cell, node);
  };
  // Card 5 stands in cell 6. The count goes through the shared formatter, so the expectation
  // follows it if large counts are ever written differently.
  EXPECT_EQ(TextOf(in_cell(6, "lbl_card_num")), CardCountText(12000));
  EXPECT_FALSE(FindNode(in_cell(6, "img_card_icon"))->IsGray());
  EXPECT_TRUE(FindNode(in_cell(1, "img_card_icon"))->IsGray()) << "none owned";
  EXPECT_EQ(TextOf("DaoJianShenYuCardGroupView/rich_total_lingli"), "Spirit power: 24350");
  // A card of the current group changes its cell; one of another group changes nothing here.
  PushChange(24350, {{0, 3}, {DaoJianShenYuData::kCardsPerGroup, 7}});
  Wait(0.2);
  EXPECT_FALSE(FindNode(in_cell(1, "img_card_icon"))->IsGray());
  EXPECT_EQ(TextOf(in_cell(1, "lbl_card_num")), "3");
  Tap(in_cell(6, "img_card_icon"));
  ASSERT_TRUE(WaitFor([&] { return IsShown("DaoJianShenYuMakeView/btn_make"); }, 5));
  const auto picture = [](std::string_view path) {
    const auto* sprite = dynamic_cast<const Sprite*>(FindNode(path));
    return sprite ? sprite->PicturePath() : "";
  };
  // The picture identifies the card here: it must be the one in the tapped cell, not the group's
  // first.
  EXPECT_EQ(picture("DaoJianShenYuMakeView/ph_curr_card/img_card_icon"),
            picture(in_cell(6, "img_card_icon")))
      << "the make pop-up takes the tapped card";
}

// A card's count stands on the cell's plate, which holds its words whatever their length and goes
// with the count; the stars stand on the card itself, with no plate under them.
TEST_F(TrigramCardsTest, ACardCountStandsOnItsPlateAndTheStarsOnTheCard) {
  // The counts differ in length on purpose: cells 1, 6 and 9 get 3, 12000 and 9999. Card 1 has a
  // single copy and card 2 is missing, which covers the two cases without a plate.
  PushAll(0, {{0, 3}, {1, 1}, {5, 12000}, {8, 9999}});
  Ctrl().OpenCardGroupView();
  ASSERT_TRUE(WaitFor([&] { return IsShown("DaoJianShenYuCardGroupView/ph_cell_18"); }, 5));
  const auto node = [](int cell, std::string_view name) {
    return FindNode(Format("DaoJianShenYuCardGroupView/ph_cell_%d/%s", cell, name));
  };
  // Checks one cell. The fatal checks inside leave only this lambda, so the remaining cells are
  // still examined.
  const auto expect_plated = [&](int cell) {
    const Node* plate = node(cell, "img_left_cell");
    const auto* count = dynamic_cast<const Label*>(node(cell, "lbl_card_num"));
    ASSERT_TRUE(plate && count);
    ASSERT_TRUE(plate->IsShown()) << cell;
    // Text bounds are local to the label, so they are converted to screen coordinates before being
    // compared with the plate.
    const Rect words = count->ToScreen().Apply(count->TextBounds());
    const Rect under = plate->BoundsOnScreen();
    // The words must lie strictly inside the plate at the left and right, while touching its upper
    // or lower edge is allowed.
    EXPECT_TRUE(words.x > under.x && words.Right() < under.Right() && words.y >= under.y &&
                words.Top() <= under.Top())
        << "cell " << cell << " words " << count->ShownText();
    int stars = 0;
    for (int star = 1; star <= DaoJianShenYuData::kStars; ++star) {
      const Node* mark = node(cell, Format("img_card_star_%d", star));
      if (!mark) continue;  // Only shown marks are found.
      ++stars;
      EXPECT_FALSE(mark->BoundsOnScreen().Intersects(under)) << "cell " << cell << " star " << star;
    }
    // Without at least one star found, the overlap check above would pass without having compared
    // anything.
    EXPECT_GT(stars, 0) << "cell " << cell;
  };
  for (int cell : {1, 6, 9}) expect_plated(cell);
  // Only shown nodes are found: a cell without a count shows no plate.
  EXPECT_EQ(node(2, "img_left_cell"), nullptr) << "a single card has no count";
  EXPECT_EQ(node(3, "img_left_cell"), nullptr) << "nor has a card not owned";
  // A cell that showed a count and now shows none loses its plate too.
  PushChange(0, {{0, 1}});
  Wait(0.2);
  EXPECT_EQ(node(1, "img_left_cell"), nullptr);
  SaveShot("card_group_counts");
}

TEST_F(TrigramCardsTest, TheMakeLimitFollowsSpiritPowerUnlessTheCardHasNoPrice) {
  const int64_t keypad_max = NumKeypadOptions{}.max;
  // The limit is whole cards: 1000 / 300 gives 3 and 299 / 300 gives 0. A price of zero or below
  // sets no limit by cost, so the keypad's own maximum applies, and that case also keeps the
  // division away from zero. A negative balance gives 0.
  const std::tuple<int64_t, int64_t, int64_t> cases[] = {
      {1000, 300, 3}, {299, 300, 0}, {1000, 0, keypad_max}, {1000, -5, keypad_max}, {-10, 300, 0}};
  for (const auto& [lingli, need, most] : cases) {
    EXPECT_EQ(MaxToMake(lingli, need), most) << lingli << " / " << need;
  }
  // Card 2 costs 300: four are refused, three are sent.
  PushAll(1000, {});
  Ctrl().OpenMakeView({.card_id = 2});
  ASSERT_TRUE(WaitFor([&] { return IsShown("DaoJianShenYuMakeView/btn_make"); }, 5));
  EXPECT_EQ(TextOf("DaoJianShenYuMakeView/lbl_disassemble_cont"), "1");
  Sent().Clear();
  Tap("DaoJianShenYuMakeView/btn_disassemble");
  EXPECT_EQ(Sent().Last<CSCardzuOperaReq>()->opera_type, CARDZU_REQ_TYPE_HUALING)
      << "the server judges a card not owned";

  // Typing 4 stops at the 3 that 1000 pays for; the cost line follows the count.
  Tap("DaoJianShenYuMakeView/layout_make_cont");
  ASSERT_TRUE(WaitFor([&] { return IsShown("NumKeypad/btn_ok"); }, 5));
  Tap("NumKeypad/btn_num_4");
  Tap("NumKeypad/btn_ok");
  EXPECT_EQ(TextOf("DaoJianShenYuMakeView/lbl_make_cont"), "3");
  // Three cards at 300 each; the line is written as a deduction.
  EXPECT_EQ(TextOf("DaoJianShenYuMakeView/lbl_reduce_lingli"), "-900");
  Sent().Clear();
  Tap("DaoJianShenYuMakeView/btn_make");
  // The second parameter is the number of cards, so one request covers all three.
  EXPECT_EQ(Requests(),
            (std::vector<std::tuple<CARDZU_REQ_TYPE, int, int>>{{CARDZU_REQ_TYPE_LINGZHU, 2, 3}}));
  // The change that answers it starts the count again at 1; with 200 left even one is refused.
  PushChange(200, {});
  Wait(0.2);
  EXPECT_EQ(TextOf("DaoJianShenYuMakeView/lbl_make_cont"), "1");
  Sent().Clear();
  Tap("DaoJianShenYuMakeView/btn_make");
  EXPECT_TRUE(Requests().empty()) << "too little spirit power sends nothing";
}

TEST_F(TrigramCardsTest, GoldDrawsAskFirstWhileBoundGoldAndScrollsSpendAtOnce) {
  PushAll(0, {});
  Ctrl().OpenBuyView();
  ASSERT_TRUE(WaitFor([&] { return IsShown("DaoJianShenYuCardBuyView/btn_buy_1"); }, 5));
  EXPECT_EQ(TextOf("DaoJianShenYuCardBuyView/text_des"),
            "Ten draws at once, one card more likely rare");
  Sent().Clear();
  // The first button spends bound gold and sends straight away; the second spends gold and opens a
  // confirmation. Cancelling it leaves the request count at 1.
  Tap("DaoJianShenYuCardBuyView/btn_buy_1");
  EXPECT_EQ(Sent().Count<CSCardzuOperaReq>(), 1);
  Tap("DaoJianShenYuCardBuyView/btn_buy_2");
  ASSERT_TRUE(WaitFor([&] { return IsShown("Alert/btn_cancel"); }, 5));
  Tap("Alert/btn_cancel");
  EXPECT_EQ(Sent().Count<CSCardzuOperaReq>(), 1);
  // The kind of purchase is stored when the button is tapped, before the answer. The repeat button
  // in the gain pop-up relies on it to know what to buy again.
  EXPECT_EQ(Data().GetBuyType(), BUY_LINGLI_TYPE_GOLD) << "kept though the player said no";

  // A repeat of the gold draw asks again; so does ten again without a scroll.
  PushChange(70, {{4, 1}});
  ASSERT_TRUE(WaitFor([&] { return IsShown("DaoJianShenYuGiveOneView/btn_buyone_lingqu"); }, 5));
  Tap("DaoJianShenYuGiveOneView/btn_buyone_lingqu");
  ASSERT_TRUE(WaitFor([&] { return IsShown("Alert/btn_ok"); }, 5));
  EXPECT_EQ(Sent().Count<CSCardzuOperaReq>(), 1);
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Last<CSCardzuOperaReq>()->param_2, static_cast<int>(BUY_LINGLI_TYPE_GOLD));
  // Opened directly, without a server message: two cards are already enough for the ten-card
  // layout.
  Ctrl().OpenCradGiveView({{.card_id = 1, .num = 1}, {.card_id = 2, .num = 1}}, 700);
  ASSERT_TRUE(WaitFor([&] { return IsShown("DaoJianShenYuGiveTenView/btn_buyten_again"); }, 5));
  Sent().Clear();
  Tap("DaoJianShenYuGiveTenView/btn_buyten_again");
  ASSERT_TRUE(WaitFor([&] { return IsShown("Alert/btn_ok"); }, 5));
  EXPECT_EQ(Sent().Count<CSCardzuOperaReq>(), 0);
  Tap("Alert/btn_cancel");

  // With a scroll in the bag ten draws go at once.
  Deal({{0, {.item_id = Data().GetBuyLingLiInfoCfg().choucard_batch_need_item_id, .num = 1}}});
  Tap("DaoJianShenYuGiveTenView/btn_buyten_again");
  EXPECT_EQ(Sent().Last<CSCardzuOperaReq>()->param_2, static_cast<int>(BUY_LINGLI_TYPE_GOLD10));
}

TEST_F(TrigramCardsTest, TheBuyPopUpCountsTodaysBoundGoldDrawsAndGlowsWhileOneIsLeft) {
  RoleData::Instance().SetMainRoleInfoValue(&RoleInfo::bind_gold, 100);
  // Two of five draws are used, leaving 3, and 100 gold pays for the next one, so both conditions
  // for the glow are met.
  PushAll(0, {}, {}, {{0, 2}});
  Ctrl().OpenBuyView();
  ASSERT_TRUE(WaitFor([&] { return IsShown("DaoJianShenYuCardBuyView/btn_buy_1"); }, 5));
  EXPECT_EQ(TextOf("DaoJianShenYuCardBuyView/rich_buy_tip1"), "Left today: 3");
  EXPECT_TRUE(Glows("DaoJianShenYuCardBuyView/layout_buy"));

  // Every card message refreshes the open pop-up: no draw left, no glow.
  PushAll(0, {}, {}, {{0, 5}});
  Wait(0.2);
  EXPECT_EQ(TextOf("DaoJianShenYuCardBuyView/rich_buy_tip1"), "Left today: 0");
  EXPECT_FALSE(Glows("DaoJianShenYuCardBuyView/layout_buy"));
  RoleData::Instance().SetMainRoleInfoValue(&RoleInfo::bind_gold, 99);
  PushAll(0, {}, {}, {{0, 0}});
  Wait(0.2);
  EXPECT_FALSE(Glows("DaoJianShenYuCardBuyView/layout_buy")) << "short of bound gold";

  Deal({{0, {.item_id = Data().GetBuyLingLiInfoCfg().choucard_batch_need_item_id, .num = 1}}});
  // The state is sent again so that the open pop-up is refreshed and its description changes from
  // the general text to the number of scrolls held.
  PushAll(0, {}, {}, {{0, 0}});
  Wait(0.2);
  EXPECT_EQ(TextOf("DaoJianShenYuCardBuyView/text_des"), "Ten-draw scrolls held: 1");
  SaveShot("card_buy_pop_up");
}

TEST_F(TrigramCardsTest, TheUpgradeAimsOneLevelUpAndStopsAtTheTop) {
  // Takes a copy of the row, which stays valid after the returned list is gone.
  const ZuheInfoRow row = Data().GetXianJianCardJoinCfg(0).front();
  // The upgrade from level 10 costs 24000. The progress text puts the cost first and the spirit
  // power held second.
  PushAll(30000, {}, {{row.zuhe_idx, 10}});
  Ctrl().OpenUpGradeView(row);
  ASSERT_TRUE(WaitFor([&] { return IsShown("DaoJianShenYuUpGradeView/btn_uplevel"); }, 5));
  EXPECT_EQ(TextOf("DaoJianShenYuUpGradeView/lbl_process_val"), "24000/30000");
  Sent().Clear();
  Tap("DaoJianShenYuUpGradeView/btn_uplevel");
  // The second parameter is the level aimed at, 10 + 1, not the current one.
  EXPECT_EQ(Requests(), (std::vector<std::tuple<CARDZU_REQ_TYPE, int, int>>{
                            {CARDZU_REQ_TYPE_UPGRADE_ZUHE, row.zuhe_idx, 11}}));
  // The server's answer: 30000 - 24000 = 6000 left, at level 11. The top level has no further
  // price, so the cost reads 0.
  PushChange(6000, {}, row.zuhe_idx, 11);
  Wait(0.2);
  EXPECT_EQ(TextOf("DaoJianShenYuUpGradeView/lbl_process_val"), "0/6000");
  EXPECT_EQ(TextOf("DaoJianShenYuUpGradeView/btn_uplevel"), "Max level");
}

TEST_F(TrigramCardsTest, GoldIsShortenedByTensOfThousandsAndHundredsOfMillions) {
  // Values below 10000 stay whole. Larger ones are cut down, not rounded: 350 million holds three
  // full hundreds of millions and shows as 300M.
  const std::tuple<int64_t, std::string> cases[] = {
      {9999, "9999"}, {10000, "10K"}, {350'000'000, "300M"}, {1'500'000'000'000, "1.5T"}};
  for (const auto& [gold, text] : cases) EXPECT_EQ(GoldText(gold), text) << gold;
}

}  // namespace
}  // namespace corvanth
