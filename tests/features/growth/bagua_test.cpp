/*
 * Checks the trigram feature from its server messages through its stored state to its window, its
 * pop-ups and the requests they send. Tests push a bag, boards, offers or hunt state, then read
 * the data object directly or open a tab and tap. Requests are judged by the last one recorded, so
 * tests clear the record where an earlier request could be taken for the expected one. Several
 * tests rest on time, either the server clock, which they set to a whole second, or waits measured
 * against locks and animations. The closing tests fix which requests an opening makes and in what
 * order.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <tuple>

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "features/growth/bagua/bagua_board_page.h"
#include "features/growth/bagua/bagua_cell.h"
#include "features/growth/bagua/bagua_ctrl.h"
#include "features/growth/bagua/bagua_exchange_detail_view.h"
#include "features/growth/bagua/bagua_gua_info_view.h"
#include "features/growth/bagua/bagua_hunt_page.h"
#include "features/growth/bagua/bagua_seams.h"
#include "features/growth/bagua/bagua_view.h"
#include "features/growth/bagua/gua_qian_specific_attr_view.h"
#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"
#include "framework/scene_events.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "protocol/cardzu.h"
#include "protocol/magic_book.h"
#include "protocol/role.h"
#include "support/hall_page_fixture.h"
#include "support/item_fixture.h"
#include "support/node_looks.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

using enum BAGUA_SYSTEM_REQ_TYPE;

// Piece ids of the shipped table: slot s and quality q are 100 * (s + 1) + q.
constexpr int Piece(int slot, int quality) { return 100 * (slot + 1) + quality; }
// One of these pays for ten hunts in place of gold, and the request then carries 1 as its second
// parameter.
constexpr int kTenHuntItem = 27451;

// Piece id 0 makes an empty cell, and effect type 0 a piece without an effect.
BaguaBagGrid Grid(int index, int v_item_id, int effect_type = 0, int effect_level = 0) {
  return {.index = index,
          .v_item_id = v_item_id,
          .effect_type = effect_type,
          .effect_level = effect_level};
}

// A board whose slots hold the given pieces of quality 2, by slot.
SCBaguaSystemSingleBaguaInfo Board(int type, const std::map<int, std::pair<int, int>>& effects,
                                   int slots = 8) {
  // Slots are filled from 0 upwards, so a `slots` of 7 leaves out slot 7 and gives a board that is
  // not full. A slot that `effects` does not name gets type 0 and level 0.
  SCBaguaSystemSingleBaguaInfo info{.bagta_type = type};
  for (int slot = 0; slot < slots; ++slot) {
    const auto [effect_type, effect_level] =
        effects.contains(slot) ? effects.at(slot) : std::pair(0, 0);
    info.bagua_slot_list.push_back({.bagta_type = type,
                                    .slot_type = slot,
                                    .v_item_id = Piece(slot, 2),
                                    .effect_type = effect_type,
                                    .effect_level = effect_level});
  }
  return info;
}

// PushBag describes the whole bag at once, while tests that change a single cell push the grid
// message themselves. The page lookups go through the controller's view.
class BaguaTest : public ItemTest {
 protected:
  static BaguaCtrl& Ctrl() { return BaguaCtrl::Instance(); }
  static BaguaData& Data() { return Ctrl().GetData(); }
  static std::optional<CSBaguaSystemReq> LastReq(SentMessages& sent) {
    return sent.Last<CSBaguaSystemReq>();
  }

  void PushBag(std::vector<BaguaBagGrid> grids) { Push(SCBaguaSystemBagInfo{std::move(grids)}); }

  // Fields that a test leaves out take the message's defaults, so each call describes the state
  // afresh. The pause lets an open window redraw.
  void PushOther(SCBaguaSystemOtherInfo other) {
    Push(other);
    Wait(0.1);
  }

  // `shown` names a node of the tab that has to be on screen before the test goes on; a failure
  // here ends the helper and not the test.
  void OpenTab(int tab, std::string_view shown) {
    Ctrl().Open(tab);
    ASSERT_TRUE(WaitFor([&] { return IsShown(Format("BaguaView/%s", shown)); }, 5));
    Wait(0.2);
  }

  void ExpectSent(BAGUA_SYSTEM_REQ_TYPE type, std::vector<int> params) {
    const std::optional<CSBaguaSystemReq> sent = LastReq(Sent());
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->opera_type, type);
    const std::vector<int> got{sent->param1, sent->param2, sent->param3, sent->param4};
    // Missing parameters are filled with zeros and compared too: {1} demands 1, 0, 0, 0, so a
    // stray fourth parameter is caught.
    params.resize(4);
    EXPECT_EQ(got, params);
    EXPECT_EQ(sent->char_param, 0);
  }

  // Null as long as the hunt page is not found, so callers assert the result before they use it.
  const BaseGrid<BaguaCell>* HuntGrid() const {
    const auto* hunt = Ctrl().GetView().FindPage<BaguaHuntPage>(BaguaView::XUNGUA);
    return hunt ? hunt->Grid() : nullptr;
  }
};

TEST_F(BaguaTest, TheBagSkipsUnknownAndOutOfRangeEntriesAndReadsOn) {
  const std::tuple<std::vector<BaguaBagGrid>, std::vector<int>> cases[] = {
      // An unknown piece id, a cell past the bag and a negative cell lose only themselves.
      {{Grid(0, Piece(0, 1)), Grid(1, 999), Grid(2, Piece(2, 0)), Grid(150, Piece(3, 0)),
        Grid(-1, Piece(4, 0)), Grid(149, Piece(5, 4))},
       {0, 2, 149}},
      // A whole-bag message replaces the bag; an empty cell stays empty.
      {{Grid(7, Piece(1, 3)), Grid(8, 0)}, {7}},
  };
  for (const auto& [grids, kept] : cases) {
    PushBag(grids);
    // Compared in order, so the bag has to hand out its cells by rising index. The last valid cell
    // is 149, which is kept, while 150 is dropped.
    std::vector<int> stored;
    for (const auto& [index, piece] : Data().GetBagInfo()) stored.push_back(index);
    EXPECT_EQ(stored, kept);
  }
  // Cell 7 is left from the second case and holds piece 203, which reads back as slot 1 and
  // quality 3.
  EXPECT_EQ(Data().GetBagInfo().at(7).gua_qian_slot, 1);
  EXPECT_EQ(Data().GetBagInfo().at(7).quality, 3);
  // One cell: out of range is dropped, an unknown piece empties the cell.
  Push(SCBaguaSystemBagGridInfo{Grid(150, Piece(0, 0))});
  // An unknown piece is handled differently by the two messages' places: here it clears the named
  // cell, and as cell 7 was the last one filled, the bag ends up empty.
  Push(SCBaguaSystemBagGridInfo{Grid(7, 999)});
  EXPECT_TRUE(Data().GetBagInfo().empty());
}

// Boards 0 to 2 are taken and 3 is not. Board 2 comes with slots 0, 1, 8 and -1, of which the last
// two are dropped without losing the first two. Board 0 is pushed first to show that the rejected
// board does not disturb it.
TEST_F(BaguaTest, ABoardOutOfRangeOrASlotOutOfRangeIsDroppedAndOtherBoardsStay) {
  Push(Board(0, {}));
  Push(Board(3, {}));
  SCBaguaSystemSingleBaguaInfo odd = Board(2, {}, 2);
  odd.bagua_slot_list.push_back({.bagta_type = 2, .slot_type = 8, .v_item_id = Piece(0, 0)});
  odd.bagua_slot_list.push_back({.bagta_type = 2, .slot_type = -1, .v_item_id = Piece(0, 0)});
  Push(odd);
  EXPECT_EQ(Data().GetSlotInfo().size(), 2U);
  EXPECT_TRUE(Data().GetBoard(0)->IsFull());
  EXPECT_EQ(Data().GetBoard(2)->slots.size(), 2U);
  EXPECT_FALSE(Data().GetBoard(3));
}

// Flag 5 is 0b101, so offers 0 and 2 are exchanged and 1 is not. The flag's bits follow an offer's
// place in the list, not the item index it holds.
TEST_F(BaguaTest, OffersReadTheirFlagBitsAndStopAtAnUnknownIndex) {
  Push(SCBaguaSystemExchangeItemInfo{
      .open_timestamp = 0, .exchange_item_flag = 5, .item_index_list = {1, 2, 3, 4}});
  const std::vector<BaguaOffer>& offers = Data().GetExchangeItemInfo()->offers;
  ASSERT_EQ(offers.size(), 3U);
  const bool exchanged[] = {true, false, true};
  for (int offer = 0; offer < 3; ++offer) {
    EXPECT_EQ(offers[offer].exchange_index, offer);
    EXPECT_EQ(offers[offer].exchanged, exchanged[offer]) << offer;
  }
  // The sum is 27922: 27900 plus ten times the slot plus the quality, the same pattern that gives
  // piece 101 the item 27901 in the cell test.
  EXPECT_EQ(offers[0].piece.item_id, 27900 + 2 * 10 + 2);
  // Reading ends at 77, so the valid 3 behind it is lost too and one offer is left. The bag
  // differs, since it skips a bad entry and reads on; here a gap would shift the places that the
  // flag bits refer to.
  Push(SCBaguaSystemExchangeItemInfo{.item_index_list = {2, 77, 3}});
  EXPECT_EQ(Data().GetExchangeItemInfo()->offers.size(), 1U);
}

TEST_F(BaguaTest, LookupsPastTheTableTakeItsLastRowAndResultsHaveTheirKinds) {
  // 99 lies past the last row, so the last row answers. The flush cost for 2 below is found inside
  // the table and stays at 50.
  EXPECT_EQ(Data().GetExchangeBlessByTimes(99)->give_score, 1000);
  EXPECT_EQ(Data().GetExchangeBlessMaxTimes(), 5);
  EXPECT_EQ(Data().GetExchangeFlushCostByCount(99), 200);
  EXPECT_EQ(Data().GetExchangeFlushCostByCount(2), 50);
  // Rows that leave a cell to the default row.
  EXPECT_EQ(Data().GetXunGuaLevelCFGByLevel(0)->percent, 500);
  EXPECT_EQ(Data().GetXunGuaLevelCFGByLevel(9)->free_need_time_s, 16200);
  // The kind comes from the type and the number of pieces together: type 0 is a single or a
  // tenfold hunt by its count, and type 1 is an exchange.
  const std::tuple<int, std::vector<BaguaRewardEntry>, BaguaRewardKind> cases[] = {
      {0, {{Piece(0, 0)}}, BaguaRewardKind::XUN1},
      {0, std::vector<BaguaRewardEntry>(10, {Piece(1, 1)}), BaguaRewardKind::XUN10},
      {1, {{Piece(0, 0)}}, BaguaRewardKind::DUIHUAN}};
  for (const auto& [type, entries, kind] : cases) {
    Data().SetXunGuaRewardInfo({.type = type, .v_item_id_list = entries});
    EXPECT_EQ(Data().GetBagXunGuaType(), kind);
  }
}

TEST_F(BaguaTest, TheBoardDotStopsAtTheFirstUndescribedBoardAndBetterPiecesLightSlots) {
  SCBaguaSystemSingleBaguaInfo board0 = Board(0, {}, 7);
  Push(board0);
  Push(Board(2, {}, 7));
  // This piece belongs to slot 7, the one slot that boards 0 and 2 both lack.
  PushBag({Grid(0, Piece(7, 0))});
  EXPECT_EQ(Data().GuaPanRemindeTip(), 1);  // Slot 7 of board 0 is empty.
  // Board 0 now has a piece of quality 2 in slot 7, so the bag's quality 0 piece is no gain there.
  // Board 2 still lacks that slot and would give 1 if the walk went past the unknown board 1.
  Push(Board(0, {}));
  EXPECT_EQ(Data().GuaPanRemindeTip(), 0);  // Board 1 is unknown, so board 2 is not looked at.
  // A higher colour wins even with a lower effect level; the same colour needs a higher level.
  const BaguaPiece equipped{.v_item_id = Piece(3, 2), .effect_level = 5, .gua_qian_slot = 3};
  const std::tuple<int, int, bool> cases[] = {{Piece(3, 3), 1, true},
                                              {Piece(3, 2), 6, true},
                                              {Piece(3, 2), 5, false},
                                              {Piece(3, 1), 9, false},
                                              {Piece(4, 4), 9, false}};
  // The last case has the highest colour and level of all but belongs to slot 4, so it cannot
  // light slot 3.
  for (const auto& [v_item_id, level, better] : cases) {
    PushBag({Grid(0, v_item_id, 1, level)});
    EXPECT_EQ(Data().GuaPanUpgradeRemindeTip(&equipped, 3, true), better) << v_item_id << level;
  }
}

TEST_F(BaguaTest, ThePanelSumsEffectsAndAMultiplyingEffectRaisesItsOwnPiece) {
  // Type 1 level 5 and level 3 are 500 and 300; type 2 level 2 is 120; type 3 level 8 is 2000.
  Push(Board(0, {{0, {1, 5}}, {1, {1, 3}}, {2, {2, 2}}}));
  OpenTab(BaguaView::GUAPAN, "lbl_effect_1");
  EXPECT_THAT(TitlePictures("BaguaView"), testing::Contains("res/xui/bagua/shendao_title.png"));
  // Type 1 values are hundredths of a percent: 500 + 300 = 800 reads as 8%. Type 2 is shown as a
  // plain number.
  EXPECT_EQ(TextOf("BaguaView/lbl_effect_1"), "8%");
  EXPECT_EQ(TextOf("BaguaView/lbl_effect_2"), "120");
  const BaguaBoard& plain = *Data().GetBoard(0);
  // The sum is taken before the next push, which puts a different board 0 in place of the one this
  // reference names.
  const int64_t base = Data().SumBoard(plain).attributes.max_hp;
  Push(Board(0, {{0, {3, 8}}}));
  const BaguaBoard& boosted = *Data().GetBoard(0);
  const int64_t slot0 = Data().PieceAttributes(boosted.slots.at(0)).max_hp;
  // Type 3 at 2000 adds 20% to its own piece: 4200 becomes 5040. Taking 10/12 of 5040 gives the
  // plain 4200 again, so the board may rise by 840 and no more, which shows that the other seven
  // pieces are not raised.
  EXPECT_EQ(Data().SumBoard(boosted).attributes.max_hp, base + slot0 - slot0 * 10 / 12);
  EXPECT_EQ(slot0, 4200 * 12 / 10);
  // On page 1 only the right arrow shows.
  EXPECT_FALSE(IsShown("BaguaView/btn_left"));
  EXPECT_TRUE(IsShown("BaguaView/btn_right"));
}

TEST_F(BaguaTest, DeducingAsksForAFullBoardAndSkipsTheOverlayWhenTold) {
  // Seven pieces are one short of a full board, so the tap gives a message and no request.
  Push(Board(0, {}, 7));
  OpenTab(BaguaView::GUAPAN, "lbl_effect_1");
  Sent().Clear();
  Tap("BaguaView/ph_gua_grid_0/btn_dinggua");
  EXPECT_TRUE(Shows("Fill all eight slots before deducing."));
  EXPECT_FALSE(LastReq(Sent()));

  Push(Board(0, {}));
  // The gold covers the 12000 that the confirmation asks for.
  Push(SCMoneyChange{.gold = 20000});
  Wait(0.1);
  auto* page = Ctrl().GetView().FindPage<BaguaBoardPage>(BaguaView::GUAPAN);
  ASSERT_TRUE(page);
  // The round that skips the overlay goes first, because an overlay from the other round would
  // still be up. With the showing round last, the wait after the loop can time its end.
  for (const bool skip : {true, false}) {
    Data().SetIsShowTuiyanEffect(skip);
    Tap("BaguaView/ph_gua_grid_0/btn_dinggua");
    EXPECT_TRUE(Shows("Deduce this board for 12000 gold?"));
    Tap("Alert/btn_ok");
    ExpectSent(DINGGUA, {0, 0});
    EXPECT_EQ(page->IsDeduceOverlayShown(), !skip);
  }
  Wait(3.1);
  EXPECT_FALSE(page->IsDeduceOverlayShown());
}

TEST_F(BaguaTest, TheSingleHuntIsFreeWhenDueAndAsksForGoldByTheStartedMinuteBefore) {
  // The clock is set to a whole second, since the stamps are whole seconds and a fraction would
  // blur the comparisons.
  const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  TimeCtrl::SetServerTime(static_cast<double>(now));
  OpenTab(BaguaView::XUNGUA, "btn_xungua");
  // Free-hunt stamp 0: free, with the dot; past: free now; 61 s ahead: two started minutes.
  PushOther({.xun_gau_level = 0, .next_xun_gua_free_fetch_timestamp = 0});
  EXPECT_EQ(TextOf("BaguaView/btn_xungua"), "Free Hunt");
  EXPECT_TRUE(IsShown("BaguaView/img_remind"));
  EXPECT_EQ(TextOf("BaguaView/lbl_cost_time"), "Free every 06:00:00");
  Tap("BaguaView/btn_xungua");
  // Stamp 0 sends the free request. A stamp that has merely passed, in the next step, goes at once
  // too but as the ordinary hunt request.
  ExpectSent(XUNGUA_FREE, {1});

  PushOther({.next_xun_gua_free_fetch_timestamp = now - 5});
  Tap("BaguaView/btn_xungua");
  ExpectSent(XUANGUA, {1});

  Sent().Clear();
  // The clock has run on during the taps, so it is read and set again before the next stamp is
  // laid 61 seconds ahead.
  const auto later = static_cast<int64_t>(TimeCtrl::GetServerTime());
  TimeCtrl::SetServerTime(static_cast<double>(later));
  PushOther({.next_xun_gua_free_fetch_timestamp = later + 61});
  EXPECT_EQ(TextOf("BaguaView/btn_xungua"), "Hunt Early");
  EXPECT_FALSE(IsShown("BaguaView/img_remind"));
  Tap("BaguaView/btn_xungua");
  Wait(0.2);
  // Two started minutes at 20 gold each make 40. The 61 seconds leave room for the short waits:
  // about 60.7 are left here, still a second minute, where a stamp 60 seconds ahead would already
  // have fallen to one.
  EXPECT_EQ(TextOf("Alert/rich_dialog"), "The free hunt is not ready. Hunt now for 40 gold?");
  EXPECT_FALSE(LastReq(Sent()));
  Tap("Alert/btn_ok");
  ExpectSent(XUANGUA, {1, 0});
}

TEST_F(BaguaTest, TenHuntsAskBeforeGoldPaysAndAgainFromTheResultOnlyWithAHeldCharmGoesAtOnce) {
  OpenTab(BaguaView::XUNGUA, "btn_xun10");
  PushOther({.xun_gau_level = 0, .next_xun_gua_free_fetch_timestamp = 1});
  EXPECT_EQ(TextOf("BaguaView/lbl_cost_yuanbao"), "72000");  // 20 × 360 × 10.
  Sent().Clear();
  Tap("BaguaView/btn_xun10");
  EXPECT_TRUE(Shows("Hunt ten times for 72000 gold?"));
  Tap("Alert/btn_ok");
  // The second parameter is 0 because gold pays; with a charm held it becomes 1 at the end of this
  // test.
  ExpectSent(XUANGUA, {10, 0});

  // The result's "again" after ten hunts asks for the gold first, and the result stays.
  Sent().Clear();
  // Type 0 with ten pieces makes this the result of a tenfold hunt, so "again" repeats ten hunts
  // and not one.
  Push(SCBaguaSystemXunGuaInfo{.type = 0,
                               .v_item_id_list = std::vector<BaguaRewardEntry>(10, {Piece(1, 1)})});
  ASSERT_TRUE(WaitFor([] { return IsShown("BaguaXunguaResultView/btn_check"); }, 5));
  Wait(0.2);
  Tap("BaguaXunguaResultView/btn_check");
  Wait(0.2);
  EXPECT_EQ(Sent().Count<CSBaguaSystemReq>(), 0) << "gold pays: nothing goes unasked";
  EXPECT_TRUE(Shows("Hunt ten times for 72000 gold?"));
  Tap("Alert/btn_ok");
  ExpectSent(XUANGUA, {10, 0});
  Wait(0.2);
  EXPECT_FALSE(IsShown("Alert"));
  EXPECT_TRUE(IsShown("BaguaXunguaResultView"));

  // With a charm held the tab still confirms, and "again" goes at once with the charm.
  Deal({{0, {.item_id = kTenHuntItem, .num = 1}}});
  Wait(0.1);
  EXPECT_EQ(TextOf("BaguaView/lbl_cost_xunguafu"), "Hunting Talisman x1");
  // The gold price is emptied while a charm is held, so the tab shows one price at a time.
  EXPECT_EQ(TextOf("BaguaView/lbl_cost_yuanbao"), "");
  Sent().Clear();
  // The result window has stayed open since the first "again", so its button can be tapped a
  // second time without another result.
  Tap("BaguaXunguaResultView/btn_check");
  ExpectSent(XUANGUA, {10, 1});
}

TEST_F(BaguaTest, SortingKeepsTheCellsUntilTheBagMessageAndLocksTheButton) {
  PushBag({Grid(3, Piece(0, 1)), Grid(9, Piece(2, 2))});
  OpenTab(BaguaView::XUNGUA, "btn_order_grid");
  // The tap sends the request and starts the button's lock, but the cells wait for the server's
  // bag message.
  Tap("BaguaView/btn_order_grid");
  ExpectSent(SORT, {});
  Wait(0.1);
  ASSERT_TRUE(HuntGrid());
  EXPECT_TRUE(HuntGrid()->GetData(3)) << "a sort the server refuses must not empty the bag";
  EXPECT_TRUE(HuntGrid()->GetData(9));
  EXPECT_FALSE(dynamic_cast<PushButton*>(FindNode("BaguaView/btn_order_grid"))->IsEnabled());
  EXPECT_EQ(TextOf("BaguaView/btn_order_grid"), "Sort10s");
  // The server's answer lays the bag out again; an emptied cell is cleared.
  PushBag({Grid(0, Piece(0, 1)), Grid(1, Piece(2, 2))});
  // Piece id 0 clears cell 1, which the whole-bag message just before it had filled.
  Push(SCBaguaSystemBagGridInfo{Grid(1, 0)});
  Wait(0.1);
  EXPECT_FALSE(HuntGrid()->GetData(3));
  EXPECT_FALSE(HuntGrid()->GetData(1));
  EXPECT_TRUE(HuntGrid()->GetData(0));
  // The lock began at the tap and the two short waits have already passed, so its full length from
  // here carries beyond its end.
  Wait(BaguaHuntPage::kSortLockSeconds);
  EXPECT_TRUE(dynamic_cast<PushButton*>(FindNode("BaguaView/btn_order_grid"))->IsEnabled());
  EXPECT_EQ(TextOf("BaguaView/btn_order_grid"), "Sort");
}

TEST_F(BaguaTest, TheAltarsIdleSparksLightInTurnAndComeBackAfterTheirRest) {
  OpenTab(BaguaView::XUNGUA, "btn_xungua");
  auto* hunt = Ctrl().GetView().FindPage<BaguaHuntPage>(BaguaView::XUNGUA);
  ASSERT_TRUE(hunt);
  hunt->CreateXunGuaEffct();
  hunt->CreateXunGuaEffct();  // A second call makes no second set.
  std::vector<const AnimateSprite*> sparks;
  // The sparks are picked out by type among the layout's direct children, and their order there is
  // taken as the order of lighting.
  for (const auto& child : FindNode("BaguaView/layout_xunqian")->Children()) {
    if (const auto* sprite = dynamic_cast<const AnimateSprite*>(child.get())) {
      sparks.push_back(sprite);
    }
  }
  ASSERT_EQ(sparks.size(), 5U);
  const auto lit = [&] {
    std::vector<bool> shown;
    for (const AnimateSprite* spark : sparks) shown.push_back(spark->IsVisible());
    return shown;
  };
  // The checks fall 0.1 seconds after each change. With two seconds to a spark, spark 0 is lit at
  // 0.1, spark 1 at 2.1, spark 4 at 8.1 and spark 0 again at 10.1.
  Wait(0.1);
  EXPECT_EQ(lit(), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(sparks[0]->Path(), ResPath::GetEffectAnimPath(3047));
  Wait(2);
  EXPECT_EQ(lit(), (std::vector<bool>{false, true, false, false, false}))
      << "each stays half a second to grow and one more, then hides";
  Wait(6);
  EXPECT_EQ(lit(), (std::vector<bool>{false, false, false, false, true}));
  Wait(2);
  EXPECT_EQ(lit(), (std::vector<bool>{true, false, false, false, false}))
      << "two fades, a second lit and eight at rest: the first lights again after ten seconds";
}

TEST_F(BaguaTest, UsingABagPieceEquipsItOnTheServersBoardAndShowsTheBoards) {
  PushBag({Grid(4, Piece(5, 2), 1, 7)});
  // The server names board 2 as the one in use, and the piece has to go there although no board
  // was chosen in the window.
  PushOther({.cur_use_bagua_type = 2});
  OpenTab(BaguaView::XUNGUA, "btn_order_grid");
  Tap("BaguaView/ph_gua_repertory_4");
  ASSERT_TRUE(WaitFor([] { return IsShown("BaguaGuaInfoView/btn_oprate"); }, 5));
  Wait(0.2);
  EXPECT_EQ(TextOf("BaguaGuaInfoView/btn_oprate"), "Use");
  EXPECT_EQ(TextOf("BaguaGuaInfoView/btn_xiexia"), "Give Up");
  EXPECT_TRUE(IsShown("BaguaGuaInfoView/rich_effect"));
  Tap("BaguaGuaInfoView/btn_oprate");
  // Board 2, slot 5 and bag cell 4: the slot comes from the piece, 602, and not from the cell it
  // lies in.
  ExpectSent(EQUIP_BAGUA_ITEM, {2, 5, 4});
  Wait(0.2);
  EXPECT_EQ(Ctrl().GetView().GetShowIndex(), BaguaView::GUAPAN);
}

// The pop-up's own stars follow the effect row: above level five the second kind, counted from
// six; a piece without an effect row shows none.
TEST_F(BaguaTest, ThePiecePopUpsStarsCountTheEffectLevelByKind) {
  // Level 7 lights 7 - 5 = 2 stars of the second kind, and level 5 still lights five of the first.
  // Type 0 has no effect row, so its level 4 lights none and the effect text is hidden too.
  struct Case {
    int effect_type;
    int effect_level;
    int lit;
    std::string_view picture;
  };
  const Case cases[] = {
      {1, 7, 2, "start_2_select"},
      {1, 5, 5, "start_1_select"},
      {2, 3, 3, "start_1_select"},
      {0, 4, 0, ""},  // No effect row for type 0.
  };
  OpenTab(BaguaView::XUNGUA, "btn_order_grid");
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("type %d level %d", c.effect_type, c.effect_level));
    // Each case puts its piece in the same cell 4, so one path serves all the taps.
    PushBag({Grid(4, Piece(5, 2), c.effect_type, c.effect_level)});
    Wait(0.1);
    Tap("BaguaView/ph_gua_repertory_4");
    ASSERT_TRUE(WaitFor([] { return IsShown("BaguaGuaInfoView/btn_oprate"); }, 5));
    for (int star = 1; star <= 5; ++star) {
      // Only shown nodes are found: a hidden star finds none.
      const Node* node = FindNode(Format("BaguaGuaInfoView/img_start_%d", star));
      EXPECT_EQ(node != nullptr, star <= c.lit) << star;
      if (node && star <= c.lit) {
        EXPECT_THAT(PicturesUnder(node), testing::ElementsAre(ResPath::GetCommon(c.picture)));
      }
    }
    EXPECT_EQ(IsShown("BaguaGuaInfoView/rich_effect"), c.lit > 0);
    if (c.effect_level == 7) SaveShot("bagua_piece_stars");
    // The pop-up is closed before the next case, whose wait for the button would otherwise be met
    // by the old one.
    Ctrl().GetGuaInfoView().Close();
    Wait(0.3);
  }
}

TEST_F(BaguaTest, TheExchangeDropsAChosenPieceWhoseCellChangedAndShowsTheChance) {
  // Offer index 2 takes three purple pieces (quality 2).
  Push(SCBaguaSystemExchangeItemInfo{.item_index_list = {2}});
  PushBag({Grid(0, Piece(0, 2), 1, 2), Grid(1, Piece(1, 2), 2, 1), Grid(2, Piece(2, 2)),
           Grid(3, Piece(3, 1))});
  Ctrl().OpenExchangeDetailView(Data().GetExchangeItemInfo()->offers.front());
  ASSERT_TRUE(WaitFor([] { return IsShown("BaguaExchangeDetailView/btn_duihuan"); }, 5));
  Wait(0.2);
  BaguaExchangeDetailView& detail = Ctrl().GetExchangeDetailView();
  // The bag has four pieces, but piece 402 is the quality wanted only in form of 2: cell 3 holds
  // 401, of quality 1, and is left off the list.
  EXPECT_EQ(detail.ListedPieces().size(), 3U);
  // Each empty give cell names the quality it takes, in that quality's tip colour.
  const auto give_cell = [](int slot) { return Format("BaguaExchangeDetailView/ph_cell%d", slot); };
  for (int slot = 1; slot <= BaguaExchangeDetailView::kGiveSlots; ++slot) {
    ASSERT_TRUE(FindNode(give_cell(slot)));
    // The tip colours are offset by one from the qualities: quality 2 takes entry 3.
    EXPECT_EQ(looks::ColorOfWords(*FindNode(give_cell(slot)), "Purple"), ITEM_TIP_COLOR[3]);
    EXPECT_THAT(TextOf(give_cell(slot)), testing::HasSubstr("Purple")) << slot;
  }
  // A tap on the list's first piece opens the choose pop-up, whose button gives it a slot.
  const auto choose_first = [this] {
    Tap("BaguaExchangeDetailView/ph_gua_repertory_0");
    ASSERT_TRUE(WaitFor([] { return IsShown("BaguaGuaInfoView/btn_oprate"); }, 5));
    Wait(0.1);
    Tap("BaguaGuaInfoView/btn_oprate");
    Wait(0.1);
  };
  choose_first();
  choose_first();
  // Each chosen piece that carries an effect adds a third. Cells 0 and 1 both carry one, so two
  // thirds are shown, cut to 66.
  EXPECT_EQ(TextOf("BaguaExchangeDetailView/lbl_gailv"), "66%");
  EXPECT_THAT(TextOf(give_cell(1)), testing::Not(testing::HasSubstr("Purple")));
  EXPECT_THAT(TextOf(give_cell(3)), testing::HasSubstr("Purple"));
  EXPECT_EQ(detail.ListedPieces().size(), 1U);
  // Two of three slots are filled, so the exchange cannot be sent yet.
  EXPECT_FALSE(
      dynamic_cast<PushButton*>(FindNode("BaguaExchangeDetailView/btn_duihuan"))->IsEnabled());
  // The piece in cell 0 leaves the bag and another takes its cell: the choice goes with it.
  Push(SCBaguaSystemBagGridInfo{Grid(0, Piece(6, 2))});
  Wait(0.1);
  EXPECT_FALSE(detail.Chosen(0));
  // Slot 1 keeps its piece when slot 0 is emptied; the choices do not move up.
  EXPECT_TRUE(detail.Chosen(1));
  EXPECT_EQ(detail.ListedPieces().size(), 2U);
  EXPECT_EQ(TextOf("BaguaExchangeDetailView/lbl_gailv"), "33%");
  // Three chosen, each cell once, sent in slot order.
  choose_first();
  choose_first();
  // All three slots are full, yet the chance stays at 33%, because cell 1 is the one chosen piece
  // with an effect.
  EXPECT_EQ(TextOf("BaguaExchangeDetailView/lbl_gailv"), "33%");
  EXPECT_TRUE(
      dynamic_cast<PushButton*>(FindNode("BaguaExchangeDetailView/btn_duihuan"))->IsEnabled());
  Tap("BaguaExchangeDetailView/btn_duihuan");
  const std::optional<CSBaguaSystemReq> sent = LastReq(Sent());
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->opera_type, EXCHANGE_ITEM);
  // The first value is the offer's place in the list, 0, and not its item index 2. The other three
  // are the bag cells in slot order.
  EXPECT_EQ(std::tuple(sent->param1, sent->param2, sent->param3, sent->param4),
            std::tuple(0, 0, 1, 2));
}

TEST_F(BaguaTest, AnExchangeOfferCellWithoutAPieceStandsOnTheFramedCommonCell) {
  OpenTab(BaguaView::DUIHUAN, "btn_flush");
  // The test pushes no offers, so all the cells up to the limit are without a piece.
  for (int offer = 1; offer <= BaguaData::kMaxOffers; ++offer) {
    EXPECT_THAT(PicturesUnder(FindNode(Format("BaguaView/ph_cell%d", offer))),
                testing::Contains(ResPath::GetCommon("cell_100")))
        << offer;
  }
  SaveShot("trigram_exchange");
}

TEST_F(BaguaTest, CellStarsAndSpecialLinesReadTheEffectLevelsAndTypes) {
  // Up to five the level is the number of stars of the first kind. Above that the second kind
  // counts from six and stops at five stars: 7 gives 2, and 12 would give 7 but shows 5.
  const std::pair<int, BaguaCell::Stars> stars[] = {
      {7, {2, true}}, {5, {5, false}}, {0, {0, false}}, {1, {1, false}}, {12, {5, true}}};
  for (const auto& [level, shown] : stars) EXPECT_EQ(BaguaCell::StarsOf(level), shown) << level;
  // A piece without a quality, drawn where a graded one stood, stands on the plain frame again.
  BaguaCell cell;
  const std::string graded = ResPath::GetCommon("cell_quality_bg1");
  cell.SetData({.v_item_id = 101, .item_id = 27901, .quality = 1});
  EXPECT_THAT(PicturesUnder(&cell), testing::Contains(graded));
  // The same cell is used again on purpose: the frame of the earlier quality must be taken away
  // and not merely left unset.
  cell.SetData({.v_item_id = 101, .item_id = 27901});
  EXPECT_THAT(PicturesUnder(&cell), testing::Not(testing::Contains(graded)));
  // Stars follow the level on the cell itself, and an empty record takes every one of them away;
  // a piece without an effect level still shows its item on its quality.
  cell.SetData({.v_item_id = 101, .effect_level = 7, .item_id = 27901, .quality = 1});
  EXPECT_EQ(cell.ShownStars(), 2);
  EXPECT_THAT(PicturesUnder(&cell), testing::Contains(ResPath::GetCommon("start_2_select")));
  cell.SetData({});
  EXPECT_EQ(cell.ShownStars(), 0);
  // This follows the empty record, so it also shows that the cell draws a piece again after it has
  // been cleared.
  cell.SetData({.v_item_id = 101, .item_id = 27901, .quality = 1});
  EXPECT_EQ(cell.ShownStars(), 0);
  EXPECT_THAT(PicturesUnder(&cell), testing::IsSupersetOf({graded, ResPath::GetItem(27901)}));
  // Type 3 level 2 is 500; type 1 shows no boost; an empty slot shows 0.
  Push(Board(1, {{0, {3, 2}}, {1, {1, 4}}}, 2));
  // LineText takes a slot but no board, so the board has to be chosen beforehand. The board has
  // just slots 0 and 1, which makes slot 5 the empty case.
  Data().SetSlotSpecificInfo(1);
  const std::pair<int, std::string> lines[] = {
      {0, "Heaven: 5%"}, {1, "Heaven: 0"}, {5, "Heaven: 0"}};
  for (const auto& [slot, text] : lines) {
    EXPECT_EQ(GuaQianSpecificAttrView::LineText(Data(), "Heaven: ", slot), text) << slot;
  }
}

TEST_F(BaguaTest, TheHuntDotFollowsTheFreeHuntAndTheWindowAsksForEverythingOnOpening) {
  const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  // Before the first message there is no dot, although a received stamp of 0 would mean a free
  // hunt.
  EXPECT_EQ(Data().RemindeTip(static_cast<double>(now)), 0);  // Nothing heard yet.
  PushOther({.next_xun_gua_free_fetch_timestamp = now + 100});
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::bagua_xunguaTab2), 0);
  PushOther({.next_xun_gua_free_fetch_timestamp = now - 1});
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::bagua_xunguaTab2), 1);
  Sent().Clear();
  OpenTab(BaguaView::DUIHUAN, "btn_flush");
  // The window is opened on the exchange tab, and the request for everything goes out there as
  // well.
  ExpectSent(ALL_INFO, {});
  // No expectation follows: the message just has to pass without upsetting the test.
  Push(SCBaguaSystemEffectInfo{.obj_id = 5});  // Heard and left alone.
}

// The world's readiness and each opening ask for the whole trigram state first, and only then
// tell the symbol ghosts, which share the window, to ask for theirs.
TEST_F(BaguaTest, AskingForTheWholeStateTellsTheSymbolGhostsAfterTheTrigramRequest) {
  std::vector<int> asks_before_each_word;
  // At each word the handler counts the requests already recorded. A word given before its request
  // would see one fewer, so the counts show the order and not just the number.
  Token heard = GlobalEventSystem::Bind(BaguaEvents::BAGUA_ALL_INFO_ASKED, [&] {
    int asks = 0;
    for (const CSBaguaSystemReq& req : Sent().All<CSBaguaSystemReq>()) {
      asks += req.opera_type == ALL_INFO ? 1 : 0;
    }
    asks_before_each_word.push_back(asks);
  });
  Sent().Clear();
  GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);
  // One request had gone out when the word came. The opening below adds a second, and its word
  // then sees 2.
  EXPECT_EQ(asks_before_each_word, std::vector{1});
  OpenTab(BaguaView::GUAPAN, "lbl_effect_1");
  EXPECT_EQ(asks_before_each_word, (std::vector{1, 2}));
}

// Opening on the board asks for the trigram, card and classic-book states in that order, the
// classics' role report before their books; another tab of the open window asks for none again.
TEST_F(BaguaTest, EveryOpeningAsksForTrigramsCardsThenClassicsAndATabChangeForNone) {
  Sent().Clear();
  OpenTab(BaguaView::GUAPAN, "lbl_effect_1");
  const std::vector<MessageType> types = Sent().Types();
  // Gives a type's first place among the sent messages, or the list's length if it was not sent.
  const auto first = [&](MessageType type) {
    return std::ranges::find(types, type) - types.begin();
  };
  // This one check of presence is enough for all three. If the card or trigram request were
  // missing, its place would be the list's length, and the matching comparison below would fail.
  ASSERT_LT(first(CSDianjiXiulianOperaReq::kType), std::ssize(types)) << "the classics too";
  EXPECT_LT(first(CSBaguaSystemReq::kType), first(CSCardzuOperaReq::kType));
  EXPECT_LT(first(CSCardzuOperaReq::kType), first(CSDianjiXiulianOperaReq::kType));
  std::vector<CS_DIANJI_XIULIAN_OPERA_REQ> classics;
  for (const CSDianjiXiulianOperaReq& sent : Sent().All<CSDianjiXiulianOperaReq>()) {
    classics.push_back(sent.type);
  }
  EXPECT_EQ(classics, (std::vector{CS_DIANJI_XIULIAN_OPERA_REQ::GET_ROLE_INFO,
                                   CS_DIANJI_XIULIAN_OPERA_REQ::GET_DIANJI_INFO}));

  // The window stays open and the record is cleared, so what is counted next comes from the change
  // of tab alone.
  Sent().Clear();
  OpenTab(BaguaView::XUNGUA, "btn_order_grid");
  EXPECT_EQ(Sent().Count<CSCardzuOperaReq>(), 0);
  EXPECT_EQ(Sent().Count<CSDianjiXiulianOperaReq>(), 0);
}
}  // namespace
}  // namespace corvanth
