#include "protocol/exchange.h"
#include "features/commerce/exchange/exchange_ctrl.h"
#include "features/commerce/exchange/exchange_data.h"
#include "features/commerce/exchange/exchange_view.h"
#include "features/common/tips/tips_ctrl.h"
#include "player/items/item_data.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

constexpr int kHonourKind = 2;
constexpr int kJade = 32012;  // Seq 3: 500 honour, 10 a day, twice the price from the sixth.
constexpr int kJadeSeq = 3;
constexpr int kLookKind = 4;
constexpr int kLookSeq = 7;  // One a day.
constexpr int64_t kJadePrice = 500;

const ExchangeOffer* OfferOf(int kind, int item_id) {
  static std::vector<ExchangeOffer> offers;
  offers = ExchangeData::Instance().GetExchangeConfigByType(kind);
  for (const ExchangeOffer& offer : offers)
    if (offer.product_id == item_id) return &offer;
  return nullptr;
}

int64_t Honour() { return ExchangeData::RoleBalance("honour"); }

// Exchanged by the row's button, honour goes at the band's multiple; the row shows the doubling
// line until the band's last exchange, and the server keeps the day's count.
TEST_F(PracticeTest, HonourExchangesRaiseTheirPriceAtTheBand) {
  Play("enter veteran\nwait 1\nroute exchange\nwait 1\ntap Exchange/ph_title_list_3\nwait 0.3");
  ASSERT_EQ(ExchangeCtrl::Instance().GetExchangeView().CurConverType(), kHonourKind);
  const int64_t before = Honour();
  struct Step {
    int done;
    int multiple;
    int left;
  };
  for (const Step& step : {Step{4, 1, 1}, Step{5, 2, 5}, Step{6, 2, 4}}) {
    SCOPED_TRACE(step.done);
    while (ExchangeData::Instance().GetExchangeRecord(kHonourKind, kJade) < step.done) {
      const int done = ExchangeData::Instance().GetExchangeRecord(kHonourKind, kJade);
      Play("tap Exchange/ph_item_list_1/btn_exchange_now\nwait 0.5");
      ASSERT_EQ(ExchangeData::Instance().GetExchangeRecord(kHonourKind, kJade), done + 1);
    }
    const ExchangeOffer* offer = OfferOf(kHonourKind, kJade);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->cur_multiple, step.multiple);
    EXPECT_EQ(offer->next_double_times, step.left);
  }
  EXPECT_EQ(before - Honour(), kJadePrice * 5 + kJadePrice * 2);
  SaveShot("exchange_honour");
}

// In the purchase dialog an exchange's cost is the server's for the count shown, across the price
// bands; an exchange made meanwhile elsewhere prices the same count again.
TEST_F(PracticeTest, TheExchangeBuyTipAsksTheServersPriceAsTheCountChanges) {
  Play("enter veteran\nwait 1");
  TipsCtrl::GetShopTip().SetData(kJade, kHonourKind, GameEnum::EXCHANGE_GUILD);
  Play("wait 0.5");
  const auto total = [] { return std::stoll(TextOf("ShopTip/lbl_total")); };
  EXPECT_EQ(total(), kJadePrice);
  Play(
      "tap ShopTip/btn_plus\ntap ShopTip/btn_plus\ntap ShopTip/btn_plus\ntap "
      "ShopTip/btn_plus\nwait 0.5");
  EXPECT_EQ(Sent().Last<CSConvertItemPriceInfo>()->num, 5);
  EXPECT_EQ(total(), 5 * kJadePrice);
  SaveShot("exchange_buy_tip");

  ExchangeCtrl::SendScoreToItemConvertReq(kHonourKind, kJadeSeq, 1);
  Play("wait 0.5");
  EXPECT_EQ(TextOf("ShopTip/btn_count"), "5");
  EXPECT_EQ(total(), 4 * kJadePrice + 2 * kJadePrice);

  const int64_t before = Honour();
  Play("tap ShopTip/btn_buy\nwait 0.5");
  EXPECT_FALSE(IsShown("ShopTip"));
  EXPECT_EQ(before - Honour(), 4 * kJadePrice + 2 * kJadePrice);
  EXPECT_EQ(ExchangeData::Instance().GetExchangeRecord(kHonourKind, kJade), 6);
}

// Opened at a title row, the window lists that kind, not the first row that its page selects.
TEST_F(PracticeTest, TheExchangeOpensAtTheAskedTitleRow) {
  Play("enter veteran\nwait 1");
  ExchangeCtrl::Instance().Open(1, 3);
  Play("wait 0.5");
  EXPECT_EQ(ExchangeCtrl::Instance().GetExchangeView().CurConverType(), kHonourKind);
  EXPECT_TRUE(Shows("Spirit Jade"));
  // The title rows read as the table ships them.
  EXPECT_TRUE(Shows("Weekly Limited Purchases"));
  EXPECT_TRUE(Shows("A great many fashions to exchange"));
  SaveShot("exchange_titles");
}

// The prestige row, second on the first page, lists what prestige buys and shows the role's
// prestige; an exchange spends it on the server and the panel follows.
TEST_F(PracticeTest, ThePrestigeRowExchangesPrestigeThroughTheServer) {
  constexpr int kPrestigeKind = 3;
  constexpr int kPrestigeGood = 22000;  // Seq 9: 20 prestige.
  constexpr int64_t kPrice = 20;
  Play("enter veteran\nwait 1\nroute exchange\nwait 1\ntap Exchange/ph_title_list_2\nwait 0.3");
  ASSERT_EQ(ExchangeCtrl::Instance().GetExchangeView().CurConverType(), kPrestigeKind);
  EXPECT_TRUE(Shows("Prestige Exchange"));
  const int64_t before = ExchangeData::RoleBalance("shengwang");
  ASSERT_GT(before, kPrice);
  EXPECT_EQ(TextOf("Exchange/label_owner_num"), std::to_string(before));
  const int64_t goods = ItemData::Instance().GetItemNumInBagById(kPrestigeGood);
  Play("tap Exchange/ph_item_list_1/btn_exchange_now\nwait 0.5");
  EXPECT_EQ(ExchangeData::RoleBalance("shengwang"), before - kPrice);
  EXPECT_EQ(TextOf("Exchange/label_owner_num"), std::to_string(before - kPrice));
  EXPECT_EQ(ItemData::Instance().GetItemNumInBagById(kPrestigeGood), goods + 1);
  EXPECT_EQ(ExchangeData::Instance().GetExchangeRecord(kPrestigeKind, kPrestigeGood), 1);
  SaveShot("exchange_prestige");
}

// The server refuses what the window never checks: no count, a count past the day's allowance,
// an offer that does not exist. Nothing is spent and no count moves.
TEST_F(PracticeTest, TheExchangeServerRefusesBadCounts) {
  Play("enter veteran\nwait 1");
  struct Case {
    int kind;
    int seq;
    int num;
  };
  const int64_t before = Honour();
  for (const Case& each :
       {Case{kHonourKind, kJadeSeq, 0}, Case{kHonourKind, kJadeSeq, -3},
        Case{kLookKind, kLookSeq, 2}, Case{kHonourKind, 99, 1}, Case{kHonourKind, kJadeSeq, 11}}) {
    SCOPED_TRACE(each.num);
    ExchangeCtrl::SendScoreToItemConvertReq(each.kind, each.seq, each.num);
    Play("wait 0.5");
    EXPECT_EQ(Honour(), before);
    EXPECT_EQ(ExchangeData::Instance().GetExchangeRecord(kHonourKind, kJade), 0);
  }
}

// Medicine is paid in coin at its plain price, however many were bought today.
TEST_F(PracticeTest, MedicineIsPaidInCoinAtItsPlainPrice) {
  Play("enter veteran\nwait 1");
  constexpr int kMedicine = SCORE_TO_ITEM_TYPE::CS_MEDCHINE;
  constexpr int kPotionSeq = 11;  // 200 coin.
  constexpr int kPotion = 22901;
  for (const int num : {3, 4}) {
    const int64_t coin = ExchangeData::RoleBalance("coin");
    const int64_t gold = ExchangeData::RoleBalance("gold");
    ExchangeCtrl::SendScoreToItemConvertReq(kMedicine, kPotionSeq, num);
    Play("wait 0.5");
    EXPECT_EQ(coin - ExchangeData::RoleBalance("coin"), 200 * num);
    EXPECT_EQ(ExchangeData::RoleBalance("gold"), gold);
  }
  EXPECT_EQ(ExchangeData::Instance().GetExchangeRecord(kMedicine, kPotion), 7);
}

// The weekly kind counts by the week and every other kind by the day; a later record of one item
// replaces an earlier one; the largest count never goes below 0 once the week's allowance is used.
TEST_F(PracticeTest, ExchangeRecordsCountByTheirPeriod) {
  Play("enter veteran\nwait 1");
  constexpr int kWeeklyKind = SCORE_TO_ITEM_TYPE::CS_WEEK_LIMIT;
  constexpr int kEssence = 26310;  // 10 a week.
  Push(SCConvertRecordInfo{
      {{kWeeklyKind, kEssence, 4}, {kHonourKind, kJade, 2}, {kHonourKind, kJade, 7}}});
  Push(SCConvertWeekRecordInfo{{{kWeeklyKind, kEssence, 12}, {kHonourKind, kJade, 1}}});
  const ExchangeData& data = ExchangeData::Instance();
  EXPECT_EQ(data.GetExchangeRecord(kWeeklyKind, kEssence), 12);
  EXPECT_EQ(data.GetExchangeRecord(kHonourKind, kJade), 7);
  EXPECT_EQ(data.GetMaxExchangeTimes(kEssence, kWeeklyKind), 0);
  EXPECT_EQ(data.GetMaxExchangeTimes(kJade, kHonourKind), Honour() / kJadePrice);
}

}  // namespace
}  // namespace corvanth
