/*
 * Drives the fashion suit page and the suit exchange window through pushed server messages, taps
 * and bag changes, then compares the widgets with the suit data behind them. PushProgress turns
 * piece positions into the item ids a progress message carries, while OpenSuits and OpenExchange
 * wait for a widget of their view before a test taps or reads it. A test that reads a page has to
 * open it first and leave a short wait after a push or tap. Two tests need no page, since they
 * check numbering rules and data lookups directly.
 */
#include <tuple>

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "features/common/items/base_cell.h"
#include "features/growth/appearance/appearance_ctrl.h"
#include "features/growth/fashion/fashion_data.h"
#include "features/growth/fashion_suit/fashion_suit_ctrl.h"
#include "features/growth/fashion_suit/fashion_suit_page.h"
#include "features/growth/fashion_suit/suit_exchange_view.h"
#include "framework/resources/res_path.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "protocol/appearance_suit.h"
#include "support/item_fixture.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

namespace Tab = APPEARANCE_TAB_TYPE;

// The first suit has four pieces; the list shows three suits.
constexpr int kFirstSuit = 1;
// The tests rely on this suit having three pieces: it shows "(0/3)" and has no fourth piece to
// dress the figure with.
constexpr int kSecondSuit = 2;

class FashionSuitTest : public ItemTest {
 protected:
  static FashionSuitCtrl& Ctrl() { return FashionSuitCtrl::Instance(); }
  static FashionSuitData& Data() { return Ctrl().GetData(); }
  static const FashionSuitRow& Suit(int suit_id) {
    // suit_id must name a configured suit, since the lookup result is dereferenced here.
    return *Data().GetShiZhuangSuitCfgBySuitId(suit_id);
  }

  // The first suit with these of its pieces active.
  void PushProgress(int suit_id, std::vector<size_t> pieces) {
    ShiZhuangSuitActiveInfo progress{.suit_id = suit_id};
    for (const size_t piece : pieces) {
      // A piece is a zero-based position in the suit's rewards, so {0, 2} sends the item ids of
      // the first and third pieces.
      progress.active_item_id_list.push_back(Suit(suit_id).reward_item.at(piece).item_id);
    }
    progress.active_num = static_cast<int>(pieces.size());
    Push(SCShiZhuangSuitAllInfo{.suit_active_info_list = {progress}, .suit_count = 1});
  }

  void OpenSuits() {
    AppearanceCtrl::Instance().Open(Tab::FHTZ);
    // A fatal assertion in a helper leaves only the helper; the calling test carries on after a
    // failed open and reports its own failures too.
    ASSERT_TRUE(WaitFor([] { return IsShown("AppearanceView/lbl_suit_rname"); }, 5));
    Wait(0.2);
  }

  static const BaseCell* CellAt(int cell) {
    const Node* holder = FindNode(Format("AppearanceView/ph_fashion_suitcell_%d", cell));
    if (!holder) return nullptr;
    for (const auto& child : holder->Children()) {
      // The holder can have children of other types, so the first BaseCell among them is taken. A
      // missing holder and a holder without a cell both give nullptr.
      if (const auto* found = dynamic_cast<const BaseCell*>(child.get())) return found;
    }
    return nullptr;
  }

  void OpenExchange() {
    Ctrl().OpenSuitExchange();
    ASSERT_TRUE(WaitFor([] { return IsShown("SuitExchangeView/btn_suit_exchange_ok"); }, 5));
    Wait(0.2);
  }
};

TEST_F(FashionSuitTest, TheCountTurnsGreenWithTheStampOnceEnoughPiecesAreActive) {
  const std::tuple<std::vector<size_t>, std::string, bool> cases[] = {
      {{0, 1, 2, 3}, "(4/4)", true}, {{0, 1, 2}, "(3/4)", false}, {{}, "(0/4)", false}};
  OpenSuits();
  // The cases share one open page and go from four pieces down to none, so they also check that
  // both pictures are hidden again when a suit stops being complete.
  for (const auto& [pieces, count, activated] : cases) {
    PushProgress(kFirstSuit, pieces);
    Wait(0.1);
    EXPECT_EQ(TextOf("AppearanceView/ph_fashion_suit_list_1/lal_suit_num"), count);
    EXPECT_EQ(IsShown("AppearanceView/ph_fashion_suit_list_1/img_suit_jihuo"), activated) << count;
    EXPECT_EQ(IsShown("AppearanceView/img_jihuo_attribute"), activated) << count;
    EXPECT_EQ(Data().IsSuitActivated(Suit(kFirstSuit)), activated) << count;
  }
  // A suit that the server does not name has no progress at all.
  EXPECT_EQ(TextOf("AppearanceView/ph_fashion_suit_list_2/lal_suit_num"), "(0/3)");
}

TEST_F(FashionSuitTest, OnlyTheActivePiecesShowInColourAndAReportGoesBackToTheFirstSuit) {
  OpenSuits();
  Tap("AppearanceView/ph_fashion_suit_list_2");
  Wait(0.1);
  EXPECT_EQ(Data().GetSelectSuitData().suit_id, kSecondSuit);
  EXPECT_EQ(TextOf("AppearanceView/lbl_suit_rname"), Suit(kSecondSuit).name);

  // Suit 2 is selected at this point, so suit 1 can be read back below only if the push itself
  // moved the selection.
  PushProgress(kFirstSuit, {0, 2});
  Wait(0.1);
  EXPECT_EQ(Data().GetSelectSuitData().suit_id, kFirstSuit);
  // Pieces 0 and 2 were pushed as active, which leaves cells 1 and 3 grey. Cells from 4 on are
  // hidden for a four-piece suit, so their greyness is not read.
  const bool grey[] = {false, true, false, true};
  for (int cell = 0; cell < FashionSuitPage::kCells; ++cell) {
    const BaseCell* shown = CellAt(cell);
    ASSERT_TRUE(shown) << cell;
    EXPECT_EQ(shown->IsVisible(), cell < 4) << cell;
    if (cell < 4) EXPECT_EQ(shown->IsGray(), grey[cell]) << cell;
  }
  // The exchange button names the other suits and does nothing once a suit is chosen.
  EXPECT_FALSE(
      dynamic_cast<PushButton*>(FindNode("AppearanceView/btn_suit_exchange"))->IsEnabled());
}

// A suit of three pieces shows the role's own halo, not the one of the four-piece suit before it.
TEST_F(FashionSuitTest, EachChoiceDressesTheFigureFromTheRolesOwnLooks) {
  const std::optional<FashionRes> halo =
      FashionData::GetFashionResByItemId(Suit(kFirstSuit).reward_item.at(3).item_id);
  // The search below proves something only under these three conditions: the fourth piece has a
  // look, the second suit has no fourth piece, and the role does not already wear that same look.
  ASSERT_TRUE(halo);
  ASSERT_LT(Suit(kSecondSuit).reward_item.size(), 4U);
  ASSERT_NE(RoleData::Vo().appearance.fashion_guanghuan, halo->resouce);
  // Walks the whole tree under the suit layout with its own stack, so the sprite may sit at any
  // depth. A sprite counts only while it is playing the halo's animation. The layout node is used
  // without a null check, so the page must be open before the call.
  const auto wears_halo = [&halo] {
    std::vector<const Node*> nodes{FindNode("AppearanceView/layout_fashion_suit")};
    while (!nodes.empty()) {
      const Node* node = nodes.back();
      nodes.pop_back();
      const auto* sprite = dynamic_cast<const AnimateSprite*>(node);
      if (sprite && sprite->IsPlaying() &&
          sprite->Path() == ResPath::GetEffectAnimPath(halo->resouce)) {
        return true;
      }
      for (const auto& child : node->Children()) nodes.push_back(child.get());
    }
    return false;
  };
  OpenSuits();
  EXPECT_TRUE(wears_halo()) << "the first suit's halo";
  Tap("AppearanceView/ph_fashion_suit_list_2");
  Wait(0.1);
  EXPECT_FALSE(wears_halo());
}

TEST_F(FashionSuitTest, SixBackgroundsTakeTurnsAndTheTabNeverShowsARedDot) {
  // Numbers start at 1 and wrap after 6: 7 begins the second turn and gives 1, 8 gives 2, and 12
  // ends that turn and gives 6.
  const std::pair<int, int> cases[] = {{1, 1}, {7, 1}, {6, 6}, {12, 6}, {8, 2}};
  for (const auto& [suit_id, background] : cases) {
    EXPECT_EQ(FashionSuitItemRender::BackgroundOf(suit_id), background) << suit_id;
  }
  // Even a large stock of exchange items must leave the reminder at 0. No progress was pushed in
  // this test, so the suit lookup below comes back empty.
  Deal({{0, {.item_id = kSuitExchangeItem, .num = 99}}});
  EXPECT_EQ(Remind::Instance().GetRemidNum("appearance_fashion_tz"), 0);
  EXPECT_FALSE(Data().GetShiZhuangSuitInfoBySuitId(kFirstSuit));
}

TEST_F(FashionSuitTest, AWeaponCellIsDrawnForTheBaseProfession) {
  const SuitExchangeRow weapon{.show_type = 0, .show_id = 12};
  const SuitExchangeRow clothes{.show_type = 1, .show_id = 12};
  // The same look before and after a change of profession: 3, then 13 and 23.
  for (const int prof : {3, 13, 23}) {
    // All three professions reduce to base 3, and the weapon's look is its id with that digit
    // appended: 12 and 3 give 123. The clothes row below ignores the base and stays 12.
    const int base = RoleData::GetRoleBaseProf(prof).base;
    EXPECT_EQ(SuitExchangeShows::CellLook(weapon, base), 123) << prof;
  }
  EXPECT_EQ(SuitExchangeShows::CellLook(clothes, 3), 12);
  EXPECT_FALSE(SuitExchangeShows::HasCellLook(4));
  EXPECT_TRUE(SuitExchangeShows::HasCellLook(11));
}

TEST_F(FashionSuitTest, ExchangeSendsOnlyTheChosenOfferAndTheBagRedrawsTheTokens) {
  OpenExchange();
  EXPECT_EQ(TextOf("SuitExchangeView/lbl_exchange_shengyu_num"), "0");
  Tap("SuitExchangeView/btn_suit_exchange_ok");
  // No offer is chosen yet, so the press must leave no request behind. The request read further
  // down can then only come from the second press.
  EXPECT_FALSE(Sent().Last<CSShiZhuangSuitOperaReq>());

  Tap("SuitExchangeView/ph_exchange_suit_list_3");
  Wait(0.1);
  // The third list row holds the offer with sequence 4, so the request has to carry the sequence
  // and not the row position.
  EXPECT_EQ(Ctrl().GetExchangeView().SelectedSeq(), 4);
  EXPECT_EQ(TextOf("SuitExchangeView/lbl_exchange_need_num"), "2");
  Tap("SuitExchangeView/btn_suit_exchange_ok");
  const std::optional<CSShiZhuangSuitOperaReq> sent = Sent().Last<CSShiZhuangSuitOperaReq>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->opera_type, SHIZHUANG_SUIT_OPERA_TYPE::SHIZHUANG_SUIT_OPERA_TYPE_EXCHANGE);
  EXPECT_EQ(sent->param_1, 4);
  EXPECT_EQ(sent->param_2, 1);

  // The bag changes while the window is open, so the count must be redrawn without reopening it.
  // The single item in slot 3 is of another kind and must not raise the 5 to 6.
  Deal({{3, {.item_id = 26100, .num = 1}}, {4, {.item_id = kSuitExchangeItem, .num = 5}}});
  Wait(0.1);
  EXPECT_EQ(TextOf("SuitExchangeView/lbl_exchange_shengyu_num"), "5");
}

}  // namespace
}  // namespace corvanth
