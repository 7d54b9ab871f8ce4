#include <gmock/gmock.h>

#include <limits>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/shapes.h"
#include "engine/nodes/sprite.h"
#include "features/commerce/market/market_ctrl.h"
#include "features/commerce/market/market_data.h"
#include "features/commerce/market/market_rows.h"
#include "features/common/items/base_cell.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/bag_ctrl.h"
#include "player/items/equip_data.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "player/unlock/route_watch.h"
#include "protocol/game_enum.h"
#include "protocol/market.h"
#include "protocol/recharge.h"
#include "support/hall_page_fixture.h"
#include "support/item_fixture.h"
#include "ui/lists/list_view.h"
#include "ui/widgets/button.h"
#include "ui/widgets/scroll_view.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr int64_t kMe = 42;
constexpr int kHerb = 22001;

SaleItem Herbs(int64_t seller, int slot, int num = 3, int64_t price = 10) {
  return {.seller_uid = seller,
          .seller_name = "Olwen",
          .sale_index = slot,
          .sale_item_type = MarketData::SaleItemTypeItem,
          .item = {.item_id = kHerb, .num = num},
          .price_type = MarketData::PriceTypeGold,
          .gold_price = price};
}

class MarketTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    RoleData::Instance().role_vo.role_id = kMe;
  }
  MarketData& Data() { return MarketCtrl::Instance().Data(); }
};

TEST_F(MarketTest, PricesSlotsAndCoinListingsReadAsThePlayerExpects) {
  EXPECT_EQ(MarketData::ConverMoney(9999), "9999");
  EXPECT_EQ(MarketData::ConverMoney(10000), "10K");
  EXPECT_EQ(MarketData::ConverMoney(99999), "90K");
  EXPECT_EQ(MarketData::UnitPrice(Herbs(1, 0, 3, 10)), 4);
  EXPECT_EQ(MarketData::UnitPrice(Herbs(1, 0, 3, 9)), 3);
  constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();
  EXPECT_EQ(MarketData::UnitPrice(Herbs(1, 0, 3, kLargest)), kLargest / 3 + 1);

  EXPECT_EQ(Data().GetValidIndex(), 0);
  Push(SCGetPublicSaleItemListAck{{Herbs(kMe, 0), Herbs(kMe, 1), Herbs(kMe, 3)}, 3});
  EXPECT_EQ(Data().GetValidIndex(), 2);
  std::vector<SaleItem> full;
  for (int slot = 0; slot < COMMON_CONSTS::PUBLICSALE_MAX_ITEM_COUNT; ++slot)
    full.push_back(Herbs(kMe, slot));
  Push(SCGetPublicSaleItemListAck{full, static_cast<int>(full.size())});
  EXPECT_EQ(Data().GetValidIndex(), std::nullopt);

  SaleItem coin{.seller_uid = 1,
                .sale_item_type = MarketData::SaleItemTypeCoin,
                .sale_value = 20000,
                .color = 3,
                .price_type = MarketData::PriceTypeCoin,
                .gold_price = 20000};
  Push(SCPublicSaleSearchAck{.saleitem_list = {coin}});
  const SaleItem shown = Data().GetSaleitemListMarket().at(0);
  EXPECT_EQ(shown.item.item_id, COMMON_CONSTS::VIRTUAL_ITEM_COIN);
  EXPECT_EQ(shown.item.num, 20000);
  EXPECT_EQ(shown.color, 0);
  EXPECT_EQ(MarketData::PriceText(shown, shown.gold_price), "20K");
}

// The shipped tree: four groups by id, the suit materials taking their name and their kinds' group
// from the default rows.
TEST_F(MarketTest, TheCategoryTreeNamesItsGroupsAndFillsTheSuitMaterialsFromTheDefaults) {
  const std::vector<MarketGroup> tree = Data().GetTree();
  std::vector<std::string> groups;
  for (const MarketGroup& group : tree) groups.push_back(group.row.father_name);
  EXPECT_EQ(groups,
            (std::vector<std::string>{"All", "Equipment", "Suit Materials", "Other Materials"}));
  ASSERT_EQ(tree.size(), 4U);
  EXPECT_TRUE(tree[0].child.empty());
  ASSERT_FALSE(tree[2].child.empty());
  EXPECT_EQ(tree[2].child.front().child_name, "Suit-stone Fragments");
  EXPECT_EQ(tree[1].child.back().child_name, "Jewellery");
}

// The side tabs wear the common tab plate; an unfolded group's chosen category reads white on its
// lit plate, the others light brown on the plain one.
TEST_F(MarketTest, TheTabsWearTheCommonPlateAndTheChosenCategoryReadsWhite) {
  Data().TreeState().cur_tree_index = 2;
  Data().TreeState().cur_child_index = 1;
  MarketCtrl::Instance().Open();
  ASSERT_TRUE(WaitFor([] { return IsShown("Market/ph_tree_3/lbl_child"); }, 5));
  const auto plate = [](int tab) {
    const Node* button = FindNode(Format("Market/tabbar/tab_%d", tab));
    return dynamic_cast<const Sprite&>(*button->Children().front()->Children().front())
        .PicturePath();
  };
  EXPECT_EQ(plate(1), ResPath::GetCommon("toggle_115_select"));
  EXPECT_EQ(plate(2), ResPath::GetCommon("toggle_115"));
  const auto colour = [](int row) {
    return dynamic_cast<const Label&>(*FindNode(Format("Market/ph_tree_%d/lbl_child", row)))
        .Style()
        .color;
  };
  EXPECT_EQ(colour(3), COLOR3B::WHITE);
  EXPECT_EQ(colour(4), COLOR3B::LIGHT_BROWN);
  SaveShot("market_categories");
  EXPECT_THAT(PicturesUnder(FindNode("Market/ph_tree_4/img_child_bg")),
              testing::ElementsAre(ResPath::GetCommon("img9_99")));
  // The open group's arrow points down; a shut one's is turned a quarter counter-clockwise. Only
  // the chosen category's row is lit, whatever row it was drawn on before.
  const auto turn = [](int row) {
    return FindNode(Format("Market/ph_tree_%d/img_arrow", row))->Rotation();
  };
  EXPECT_EQ(turn(2), 0);
  EXPECT_EQ(turn(1), -90);
  Tap("Market/ph_tree_2");
  ASSERT_TRUE(WaitFor([] { return !IsShown("Market/ph_tree_3/lbl_child"); }, 5));
  EXPECT_EQ(turn(2), -90);
  EXPECT_THAT(PicturesUnder(FindNode("Market/ph_tree_3/img_child_bg")),
              testing::ElementsAre(ResPath::GetCommon("img9_99")));
}

TEST_F(MarketTest, OwnListingsAreNotBoughtAndARecallAsksForTheListAgain) {
  MarketCtrl::SendBuyPublicSaleItem(Herbs(kMe, 0), "");
  EXPECT_EQ(Sent().Count<CSBuyPublicSaleItem>(), 0);
  EXPECT_TRUE(Shows("That is your own listing."));

  SaleItem coin = Herbs(7, 2);
  coin.sale_item_type = MarketData::SaleItemTypeCoin;
  coin.sale_value = 50000;
  MarketCtrl::SendBuyPublicSaleItem(coin, "");
  EXPECT_EQ(Sent().Last<CSBuyPublicSaleItem>()->item_id, 0);
  EXPECT_EQ(Sent().Last<CSBuyPublicSaleItem>()->item_num, 0);
  EXPECT_EQ(Sent().Last<CSBuyPublicSaleItem>()->sale_value, 50000) << "the coin bought";

  Push(SCRemovePublicSaleItemAck{});
  EXPECT_EQ(Sent().Count<CSPublicSaleGetUserItemList>(), 1);
  const int searches = Sent().Count<CSPublicSaleSearch>();
  Push(SCBuyPublicSaleItemAck{});
  EXPECT_EQ(Sent().Count<CSPublicSaleSearch>(), searches + 1);
}

TEST_F(MarketTest, TheBuyTabSearchesFromPageOneAndThePageKeypadSendsOnlyRealPages) {
  RoleData::Instance().SetMainRoleInfoValue(&RoleInfo::gold, 2468);
  MarketCtrl::Instance().Open();
  Wait(1);
  const std::vector<std::string> titles = TitlePictures("Market");
  EXPECT_NE(std::ranges::find(titles, "res/xui/market/t_market.png"), titles.end());
  EXPECT_EQ(TextOf("Market/layout_bar/lbl_gold"), "2468");
  ASSERT_GE(Sent().Count<CSPublicSaleSearch>(), 1);
  EXPECT_EQ(Sent().Last<CSPublicSaleSearch>()->req_page, 1);
  EXPECT_EQ(Sent().Last<CSPublicSaleSearch>()->item_type, 0);
  Push(SCPublicSaleSearchAck{.cur_page = 1, .total_page = 3, .saleitem_list = {Herbs(7, 0)}});
  Wait(0.5);
  EXPECT_EQ(TextOf("Market/btn_page"), "1 / 3");
  SaveShot("market_buy_tab");
  // 0 is no page, and 7 is past the last.
  for (const char* typed : {"0", "7"}) {
    Play("tap Market/btn_page\nuntil NumKeypad/btn_ok");
    EXPECT_EQ(TextOf("NumKeypad/lbl_number"), "0") << "the keypad opens blank";
    Play(std::string("tap NumKeypad/btn_num_") + typed + "\ntap NumKeypad/btn_ok\nwait 0.3");
    const int page = Sent().Last<CSPublicSaleSearch>()->req_page;
    EXPECT_TRUE(page >= 1 && page <= 3) << typed << " sent " << page;
  }
}

// The page line shows the current page lowered to the page count, and enables only the arrows
// that lead to a page; an arrow at the end asks for nothing.
TEST_F(MarketTest, ThePageLineClampsThePageAndEnablesOnlyTheArrowsThatLeadSomewhere) {
  MarketCtrl::Instance().Open();
  Wait(1);
  struct Case {
    int cur_page;
    int total_page;
    const char* line;
    bool prev;
    bool next;
  };
  const auto enabled = [](const char* name) {
    return static_cast<const PushButton*>(FindNode(std::string("Market/") + name))->IsEnabled();
  };
  for (const Case& c : {Case{0, 0, "0 / 0", false, false}, Case{1, 1, "1 / 1", false, false},
                        Case{1, 3, "1 / 3", false, true}, Case{2, 3, "2 / 3", true, true},
                        Case{3, 3, "3 / 3", true, false}, Case{5, 3, "3 / 3", true, false}}) {
    Push(SCPublicSaleSearchAck{.cur_page = c.cur_page, .total_page = c.total_page});
    Wait(0.3);
    EXPECT_EQ(TextOf("Market/btn_page"), c.line) << c.cur_page << " of " << c.total_page;
    EXPECT_EQ(enabled("btn_prev"), c.prev) << c.line;
    EXPECT_EQ(enabled("btn_next"), c.next) << c.line;
  }
  const int searches = Sent().Count<CSPublicSaleSearch>();
  Play("tap Market/btn_next\nwait 0.3");
  EXPECT_EQ(Sent().Count<CSPublicSaleSearch>(), searches) << "the last page has no next";
  Play("tap Market/btn_prev\nwait 0.3");
  EXPECT_EQ(Sent().Count<CSPublicSaleSearch>(), searches + 1);
  EXPECT_FALSE(BagCtrl::Instance().is_show) << "the bag counts as hidden while the market is open";
  Play("tap Market/btn_close_window\nwait 0.5");
  EXPECT_TRUE(BagCtrl::Instance().is_show);
}

// The colour boxes tick one colour at a time, and a second tap on the ticked one clears it.
TEST_F(MarketTest, TheSearchDialogsColourBoxesTickOneColourAndSearchWithIt) {
  MarketCtrl::Instance().Open();
  Wait(1);
  Play("tap Market/btn_search\nuntil MarketTipSearchView/btn_search");
  const auto ticked = [] {
    std::string boxes;
    for (int colour = 1; colour <= 4; ++colour) {
      const std::vector<std::string> pictures =
          PicturesUnder(FindNode(Format("MarketTipSearchView/img_colour_box_%d", colour)));
      const bool on =
          std::ranges::find(pictures, "res/xui/common/part_104_check_box.png") != pictures.end();
      const bool off = std::ranges::find(pictures, "res/xui/common/part_104.png") != pictures.end();
      boxes += on && !off ? 'x' : !on && off ? '-' : '?';
    }
    return boxes;
  };
  EXPECT_EQ(ticked(), "----");
  // The row of boxes stays inside the dialog, clear of its frame.
  const Node* dialog = FindNode("MarketTipSearchView/layout_tip_search");
  ASSERT_TRUE(dialog);
  const Rect inside = dialog->BoundsOnScreen();
  for (int colour = 1; colour <= 4; ++colour) {
    const Rect box =
        FindNode(Format("MarketTipSearchView/btn_colour_%d", colour))->BoundsOnScreen();
    EXPECT_GE(box.x, inside.x) << colour;
    EXPECT_LE(box.Right(), inside.Right()) << colour;
  }
  // The dialog leaves the market behind it undimmed.
  const Node* outer = FindNode("MarketTipSearchView");
  ASSERT_TRUE(outer);
  int shades = 0;
  for (const std::unique_ptr<Node>& child : outer->Children()) {
    if (!dynamic_cast<const ColorRect*>(child.get())) continue;
    ++shades;
    EXPECT_EQ(child->Opacity(), 0);
  }
  EXPECT_EQ(shades, 1) << "a modal dialog keeps its shade, only clear";
  Play("tap MarketTipSearchView/btn_colour_2\ntap MarketTipSearchView/btn_colour_3");
  EXPECT_EQ(ticked(), "--x-");
  SaveShot("market_search_colours");
  Play("tap MarketTipSearchView/btn_search\nwait 0.3");
  EXPECT_EQ(Sent().Last<CSPublicSaleSearch>()->color, GameEnum::ITEM_COLOR_PURPLE);
  Play("tap MarketTipSearchView/btn_colour_3\ntap MarketTipSearchView/btn_search\nwait 0.3");
  EXPECT_EQ(ticked(), "----");
  EXPECT_EQ(Sent().Last<CSPublicSaleSearch>()->color, 0);
}

TEST_F(MarketTest, AFullSetOfSlotsRefusesTheListingInsteadOfSendingNoSlot) {
  std::vector<SaleItem> full;
  for (int slot = 0; slot < COMMON_CONSTS::PUBLICSALE_MAX_ITEM_COUNT; ++slot)
    full.push_back(Herbs(kMe, slot));
  Push(SCGetPublicSaleItemListAck{full, static_cast<int>(full.size())});
  Deal({{0, {kHerb, 5}}});
  MarketCtrl::Instance().Open();
  Wait(1);
  Play(
      "tap Market/tabbar/tab_2\nwait 0.5\ntap Market/ph_bag_0\nwait 0.5\ntap "
      "MarketTipItemView/btn_confirm");
  EXPECT_EQ(Sent().Count<CSAddPublicSaleItem>(), 0);
  EXPECT_TRUE(Shows("All your listing slots are taken."));
}

// The scrolling list that a placeholder holds.
ScrollView* ListIn(Node* node) {
  if (!node) return nullptr;
  if (auto* list = dynamic_cast<ScrollView*>(node)) return list;
  for (const auto& child : node->Children()) {
    if (ScrollView* list = ListIn(child.get())) return list;
  }
  return nullptr;
}

// The bag refills the grid and leaves the own listings where they were scrolled; the server's
// list of them takes them back to the top.
TEST_F(MarketTest, ABagChangeKeepsTheOwnListingsScrollAndTheirNewListStartsAtTheTop) {
  std::vector<SaleItem> full;
  for (int slot = 0; slot < COMMON_CONSTS::PUBLICSALE_MAX_ITEM_COUNT; ++slot)
    full.push_back(Herbs(kMe, slot));
  Push(SCGetPublicSaleItemListAck{full, static_cast<int>(full.size())});
  Deal({{0, {kHerb, 5}}});
  MarketCtrl::Instance().Open();
  Wait(1);
  Play("tap Market/tabbar/tab_2\nwait 0.5");
  ScrollView* own = ListIn(FindNode("Market/ph_own"));
  ASSERT_NE(own, nullptr);
  ASSERT_GT(own->MaxOffset(), 0);
  own->JumpToBottom();
  const float kept = own->Offset();
  Deal({{0, {kHerb, 5}}, {1, {kHerb, 2}}});
  Step();
  EXPECT_EQ(own->Offset(), kept);
  Push(SCGetPublicSaleItemListAck{full, static_cast<int>(full.size())});
  Step();
  EXPECT_EQ(own->Offset(), 0);
  // The grid took the new stack: its cell opens the listing dialog.
  Play("tap Market/ph_bag_1\nwait 0.5");
  EXPECT_TRUE(IsShown("MarketTipItemView"));
}

// A listing without a password says so in the request's own word for none.
TEST_F(MarketTest, AnUnlockedListingSendsTheWordForNoPassword) {
  Deal({{0, {kHerb, 5}}});
  MarketCtrl::Instance().Open();
  Wait(1);
  Play(
      "tap Market/tabbar/tab_2\nwait 0.5\ntap Market/ph_bag_0\nwait 0.5\ntap "
      "MarketTipItemView/btn_confirm");
  const auto sent = Sent().Last<CSAddPublicSaleItem>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->sale_password.Reveal(), "-1");
}

// The grid that a placeholder holds.
const BaseGrid<BaseCell>* GridIn(const Node* node) {
  if (!node) return nullptr;
  if (const auto* grid = dynamic_cast<const BaseGrid<BaseCell>*>(node)) return grid;
  for (const auto& child : node->Children()) {
    if (const auto* grid = GridIn(child.get())) return grid;
  }
  return nullptr;
}

// The grid offers only the bag's free stacks: no bound stack, no VIP card and nothing from
// storage. It is built in whole pages of twenty cells.
TEST_F(MarketTest, TheSellGridHoldsOnlyFreeBagStacksInWholePages) {
  constexpr int kFree = 21;
  std::map<int, ItemDataWrapper> grids;
  for (int slot = 0; slot < kFree; ++slot) grids[slot] = {kHerb, slot + 1};
  grids[kFree] = {.item_id = kHerb, .num = 1, .is_bind = 1};
  for (const int card : {22030, 22031, 22032}) grids[static_cast<int>(grids.size())] = {card, 1};
  grids[COMMON_CONSTS::MAX_BAG_COUNT] = {kHerb, 99};  // The storage's first grid.
  Deal(grids);
  MarketCtrl::Instance().Open();
  Wait(1);
  Play("tap Market/tabbar/tab_2\nwait 0.5");
  const auto* grid = GridIn(FindNode("Market/ph_bag"));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetCount(), 40);
  const std::vector<ItemDataWrapper> offered = grid->GetDataList();
  ASSERT_EQ(std::ssize(offered), kFree);
  for (int place = 0; place < kFree; ++place) {
    EXPECT_EQ(offered[place].item_id, kHerb) << place;
    EXPECT_EQ(offered[place].is_bind, 0) << place;
    EXPECT_EQ(offered[place].num, place + 1) << place;
  }
}

// The fee line names the role's rate, 20% without VIP and 10% with any; the password box opens
// from VIP 4.
TEST_F(MarketTest, TheListingNamesTheFeeOfTheRolesVipAndLocksFromVipFour) {
  Deal({{0, {kHerb, 5}}});
  MarketCtrl::Instance().Open();
  Wait(1);
  Play("tap Market/tabbar/tab_2\nwait 0.5");
  struct Case {
    int vip;
    int fee;
    bool may_lock;
  };
  for (const Case& each :
       {Case{0, 20, false}, Case{1, 10, false}, Case{3, 10, false}, Case{4, 10, true}}) {
    SCOPED_TRACE(each.vip);
    RoleData::Instance().role_vo.vip_level = each.vip;
    Play("tap Market/ph_bag_0\nwait 0.5");
    EXPECT_EQ(TextOf("MarketTipItemView/lbl_fee"),
              Format("VIP %d: the market keeps %d%% of the price", each.vip, each.fee));
    const auto* box = dynamic_cast<const PushButton*>(FindNode("MarketTipItemView/btn_password"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->IsEnabled(), each.may_lock);
    Play("tap MarketTipItemView/btn_close_window\nwait 0.3");
  }
}

// From VIP 4 a sale is locked with a password typed on the number keypad: fewer than six digits
// are refused, and the confirm names the password before anything is sent. The seller's own
// listings carry no lock label, and the bag's cells past the opened slots are locked.
TEST_F(MarketTest, ASalePasswordIsTypedOnTheKeypadAndNamedInTheConfirm) {
  RoleData::Instance().role_vo.vip_level = 4;
  Deal({{0, {kHerb, 5}}});
  ItemData::Instance().max_knapsack_valid_num = 5;  // The bag's record said 40.
  SaleItem locked = Herbs(kMe, 0);
  locked.is_need_password = 1;
  Push(SCGetPublicSaleItemListAck{{locked}, 1});
  MarketCtrl::Instance().Open();
  Wait(1);
  Play("tap Market/tabbar/tab_2\nwait 0.5");
  const auto cell_open = [](int cell) {
    const auto* found = dynamic_cast<const BaseCell*>(FindNode(Format("Market/ph_bag_%d", cell)));
    return found && found->IsOpen();
  };
  EXPECT_TRUE(cell_open(4));
  EXPECT_FALSE(cell_open(5));
  EXPECT_TRUE(IsShown("Market/ph_own_1"));
  EXPECT_FALSE(IsShown("Market/ph_own_1/img_password"));

  Play("tap Market/ph_bag_0\nwait 0.5\ntap MarketTipItemView/btn_password\nwait 0.3");
  EXPECT_TRUE(Shows("Sale password (six digits)"));
  Play("type 99999\ntap NumKeypad/btn_ok\nwait 0.2");
  EXPECT_TRUE(Shows("A password is six digits and cannot start with 0."));
  EXPECT_FALSE(IsShown("MarketTipItemView/lbl_password_set"));
  // The refusal passes before the next try, so the pictures below show the dialog alone.
  ASSERT_TRUE(
      WaitFor([] { return !Shows("A password is six digits and cannot start with 0."); }, 10));
  Play("tap MarketTipItemView/btn_password\nwait 0.3\ntype 1000000\nwait 0.1");
  EXPECT_EQ(TextOf("NumKeypad/lbl_number"), "999999");  // The keypad's ceiling.
  Play("tap NumKeypad/btn_delete\ntype 0\ntap NumKeypad/btn_ok\nwait 0.2");
  EXPECT_TRUE(IsShown("MarketTipItemView/lbl_password_set"));
  SaveShot("market_sale_dialog");
  Tap("MarketTipItemView/btn_confirm");
  EXPECT_THAT(TextOf("Alert"), testing::HasSubstr("999990"));
  EXPECT_EQ(Sent().Count<CSAddPublicSaleItem>(), 0);
  SaveShot("market_sale_confirm");
  Tap("Alert/btn_ok");
  const auto sent = Sent().Last<CSAddPublicSaleItem>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->sale_password.Reveal(), "999990");
  // Until the server's word the dialog keeps its entries, so a refused listing goes again as is.
  EXPECT_TRUE(IsShown("MarketTipItemView/lbl_password_set"));
}

// The table asks 60 gold topped up: below it, or before the server has said, the way in is the
// offer to top up, which opens the recharge window's top-up tab.
TEST_F(MarketTest, TheMarketOpensOnlyPastTheTopUpThatItAsks) {
  std::vector<std::string> routed;
  const Token routes =
      RouteRequests().Connect([&](const std::string& module, bool) { routed.push_back(module); });
  struct Case {
    std::optional<int64_t> topped_up;
    bool opens;
  };
  for (const auto& [topped_up, opens] :
       {Case{std::nullopt, false}, Case{59, false}, Case{60, true}}) {
    if (topped_up) Push(SCChongZhiInfo{.history_recharge = *topped_up});
    (void)FunOpen::Instance().OpenViewByName(GuideModuleName::Market);
    Wait(0.5);
    EXPECT_EQ(IsShown("Market"), opens) << topped_up.value_or(-1);
    EXPECT_EQ(Shows("The market opens once you have topped up 60 gold."), !opens);
    if (opens) continue;
    routed.clear();
    Play("tap Alert/btn_ok\nwait 0.3");
    EXPECT_EQ(routed, std::vector<std::string>{std::string(GuideModuleName::Recharge)});
  }
}

// Coin goes up for sale in whole steps of ten thousand within what the role holds, at a price,
// and only while top-ups are open: the switch is asked before the coin.
// The purchase shows what the buyer holds of the listing's currency, red when it falls short.
TEST_F(MarketTest, ThePurchaseShowsWhatTheBuyerHoldsOfTheListingsCurrency) {
  struct Case {
    int64_t gold;
    int64_t coin;
    int price_type;
    std::string_view shown;
    Color color;
  };
  const Case cases[] = {{100, 5, MarketData::PriceTypeGold, "You have: 100", COLOR3B::GREEN},
                        {9, 50000, MarketData::PriceTypeGold, "You have: 9", COLOR3B::RED},
                        {0, 50000, MarketData::PriceTypeCoin, "You have: 50K", COLOR3B::GREEN}};
  for (const Case& c : cases) {
    RoleData::Instance().SetMainRoleInfoValue(&RoleInfo::gold, c.gold);
    RoleData::Instance().SetMainRoleInfoValue(&RoleInfo::coin, c.coin);
    SaleItem listing = Herbs(7, 0, 3, 10);
    listing.price_type = c.price_type;
    MarketCtrl::Instance().Open();
    Wait(0.5);
    Push(SCPublicSaleSearchAck{.cur_page = 1, .total_page = 1, .saleitem_list = {listing}});
    Play(
        "tap Market/layout_goumai/ph_results/ph_results_1\ntap ItemTip/btn_market_buy\n"
        "until MarketBuyView/btn_buy");
    EXPECT_EQ(TextOf("MarketBuyView/lbl_balance"), c.shown);
    const auto* balance = dynamic_cast<const Label*>(FindNode("MarketBuyView/lbl_balance"));
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->Style().color, c.color) << c.shown;
    EXPECT_FALSE(IsShown("MarketBuyView/edit_password"));
  }
}

TEST_F(MarketTest, TheCoinDialogSellsWholeStepsOfTheCoinHeld) {
  struct Case {
    int64_t coin;
    bool recharge_on;
    std::string_view told;
  };
  const Case refusals[] = {{25000, false, "Top-ups are not open during the closed test."},
                           {9999, false, "Top-ups are not open during the closed test."},
                           {9999, true, "You need at least 10,000 coin to sell coin."}};
  for (const Case& c : refusals) {
    GLOBAL_CONFIG().param_list.switch_list.open_chongzhi = c.recharge_on;
    RoleData::Instance().SetMainRoleInfoValue(&RoleInfo::coin, c.coin);
    Tour::Instance().Find("MarketTipCoinView")->open();
    Wait(0.5);
    EXPECT_FALSE(IsShown("MarketTipCoinView")) << c.coin;
    EXPECT_TRUE(Shows(c.told)) << c.coin << " " << c.recharge_on;
    Wait(4);
  }

  RoleData::Instance().SetMainRoleInfoValue(&RoleInfo::coin, 25000);
  Tour::Instance().Find("MarketTipCoinView")->open();
  Wait(0.5);
  Play(
      "tap MarketTipCoinView/btn_plus\ntap MarketTipCoinView/btn_plus\ntap "
      "MarketTipCoinView/btn_plus");
  EXPECT_EQ(TextOf("MarketTipCoinView/btn_coin"), "20000");
  Tap("MarketTipCoinView/btn_confirm");
  EXPECT_TRUE(Shows("Set a price."));
  Play(
      "tap MarketTipCoinView/btn_coin\nuntil NumKeypad/btn_ok\ntap NumKeypad/btn_num_1\n"
      "tap NumKeypad/btn_num_5\ntap NumKeypad/btn_num_0\ntap NumKeypad/btn_num_0\n"
      "tap NumKeypad/btn_num_0\ntap NumKeypad/btn_ok\nwait 0.3");
  EXPECT_EQ(TextOf("MarketTipCoinView/btn_coin"), "10000");
  Play(
      "tap MarketTipCoinView/btn_price\nuntil NumKeypad/btn_ok\ntap NumKeypad/btn_num_8\n"
      "tap NumKeypad/btn_ok\nwait 0.3\ntap MarketTipCoinView/btn_confirm");
  const auto sent = Sent().Last<CSAddPublicSaleItem>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(std::tuple(sent->sale_item_type, sent->sale_value, sent->price_type),
            std::tuple(MarketData::SaleItemTypeCoin, int64_t{10000}, MarketData::PriceTypeGold));
  EXPECT_TRUE(IsShown("MarketTipCoinView"));
}

// The seller's own equipment row names the goods without the score a buyer sees, and the listing
// dialog writes an item's use level in red only when it is above the hero's.
TEST_F(MarketTest, OwnRowsShowNoScoreAndTheUseLevelIsRedOnlyAboveTheHero) {
  constexpr int kPurpleSword = 5120;  // Used from level 70.
  SaleItem sword = Herbs(kMe, 0, 1, 50);
  sword.item = {.item_id = kPurpleSword, .num = 1};
  Push(SCGetPublicSaleItemListAck{{sword}, 1});
  Deal({{0, {kPurpleSword, 1}}});
  const std::pair<int, Color> cases[] = {{70, COLOR3B::LIGHT_BROWN}, {69, COLOR3B::RED}};
  for (const auto& [level, colour] : cases) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, level);
    MarketCtrl::Instance().Open();
    Wait(1);
    Play("tap Market/tabbar/tab_2\nwait 0.5");
    ASSERT_TRUE(IsShown("Market/ph_own_1/lbl_name"));
    EXPECT_FALSE(IsShown("Market/ph_own_1/rich_score"));
    Play("tap Market/ph_bag_0\nwait 0.5");
    const auto* use_level = dynamic_cast<const Label*>(FindNode("MarketTipItemView/lbl_use_level"));
    ASSERT_NE(use_level, nullptr);
    EXPECT_EQ(use_level->Style().color, colour) << level;
    Play("key back\nwait 0.3\nkey back\nwait 0.3");
    ASSERT_FALSE(IsShown("Market"));
  }
}

TEST_F(MarketTest, AnEquipmentListingsScoreIsItsCapabilityInTheMarketsBrown) {
  constexpr int kPurpleSword = 5120;
  const ItemDataWrapper sword{.item_id = kPurpleSword, .num = 1};
  const int64_t capability = EquipData::GetEquipCapability(sword);
  ASSERT_GT(capability, 0);
  EXPECT_EQ(MarketListingRender::ScoreText(sword), Lang("Market", "PingFen", "853d07", capability));
  EXPECT_NE(MarketListingRender::ScoreText(sword).find(Format("{wordcolor;853d07;%d}", capability)),
            std::string::npos);
}

// A listing's answer closes both listing dialogs and asks for the own listings again; a
// purchase's answer asks again for the page the buyer was on.
TEST_F(MarketTest, TheAnswersToAListingAndAPurchaseAskAgainForWhatTheyChanged) {
  RoleData::Instance().SetMainRoleInfoValue(&RoleInfo::coin, 25000);
  Tour::Instance().Find("MarketTipItemView")->open();
  Tour::Instance().Find("MarketTipCoinView")->open();
  Wait(0.5);
  ASSERT_TRUE(IsShown("MarketTipItemView"));
  ASSERT_TRUE(IsShown("MarketTipCoinView"));
  const int asked = Sent().Count<CSPublicSaleGetUserItemList>();
  Push(SCAddPublicSaleItemAck{});
  Wait(0.5);
  EXPECT_EQ(Sent().Count<CSPublicSaleGetUserItemList>(), asked + 1);
  EXPECT_FALSE(IsShown("MarketTipItemView"));
  EXPECT_FALSE(IsShown("MarketTipCoinView"));
  EXPECT_TRUE(Shows("Your goods are on sale."));

  Data().GetSearchConfig().req_page = 3;
  Data().GetSearchConfig().item_type = 304;
  Push(SCBuyPublicSaleItemAck{});
  const auto search = Sent().Last<CSPublicSaleSearch>();
  ASSERT_TRUE(search);
  EXPECT_EQ(std::tuple(search->req_page, search->item_type), std::tuple(3, 304));
  EXPECT_TRUE(Shows("Bought."));
}

}  // namespace
}  // namespace corvanth
