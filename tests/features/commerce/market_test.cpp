#include "protocol/market.h"
#include "features/commerce/market/market_ctrl.h"
#include "features/commerce/market/market_data.h"
#include "player/role/role_data.h"
#include "support/item_fixture.h"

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
  EXPECT_EQ(MarketData::ConverMoney(10000), "1K");
  EXPECT_EQ(MarketData::ConverMoney(99999), "9K");
  EXPECT_EQ(MarketData::UnitPrice(Herbs(1, 0, 3, 10)), 4);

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
  EXPECT_EQ(MarketData::PriceText(shown, shown.gold_price), "2K");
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

  Push(SCRemovePublicSaleItemAck{});
  EXPECT_EQ(Sent().Count<CSPublicSaleGetUserItemList>(), 1);
  const int searches = Sent().Count<CSPublicSaleSearch>();
  Push(SCBuyPublicSaleItemAck{});
  EXPECT_EQ(Sent().Count<CSPublicSaleSearch>(), searches + 1);
}

TEST_F(MarketTest, TheBuyTabSearchesFromPageOneAndThePageKeypadSendsOnlyRealPages) {
  MarketCtrl::Instance().Open();
  Wait(1);
  ASSERT_GE(Sent().Count<CSPublicSaleSearch>(), 1);
  EXPECT_EQ(Sent().Last<CSPublicSaleSearch>()->req_page, 1);
  EXPECT_EQ(Sent().Last<CSPublicSaleSearch>()->item_type, 0);
  Push(SCPublicSaleSearchAck{.cur_page = 1, .total_page = 3, .saleitem_list = {Herbs(7, 0)}});
  Wait(0.5);
  EXPECT_EQ(TextOf("Market/btn_page"), "1 / 3");
  // 0 is no page, and 7 is past the last.
  for (const char* typed : {"0", "7"}) {
    Play(std::string("tap Market/btn_page\ntap NumKeypad/btn_num_") + typed +
         "\ntap NumKeypad/btn_ok\nwait 0.3");
    const int page = Sent().Last<CSPublicSaleSearch>()->req_page;
    EXPECT_TRUE(page >= 1 && page <= 3) << typed << " sent " << page;
  }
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

}  // namespace
}  // namespace corvanth
