#include <algorithm>

#include "features/commerce/exchange/exchange_data.h"
#include "player/role/role_data.h"
#include "protocol/exchange.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

constexpr int kWeeklyKind = SCORE_TO_ITEM_TYPE::CS_WEEK_LIMIT;
constexpr int kCasket =
    28579;  // Up to level 350, 10 a week, 1000 gold; seq from the sheet's default.
constexpr int kCoffer = 29471;   // Levels 230 to 400.
constexpr int kHonourGroup = 1;  // Bands 1-5 at one, 6-10 at two.

bool Offers(int item_id) {
  const std::vector<ExchangeOffer> offers =
      ExchangeData::Instance().GetExchangeConfigByType(kWeeklyKind);
  return std::ranges::any_of(
      offers, [item_id](const ExchangeOffer& offer) { return offer.product_id == item_id; });
}

// The weekly offers that the shipped table gives are seen exactly within their level bands, ends
// included; the first of them takes its seq from the sheet's default row.
TEST_F(ClientTest, AWeeklyOfferIsSeenWithinItsLevelBandOnly) {
  const struct {
    int level;
    bool casket;
    bool coffer;
  } kCases[] = {{229, true, false}, {230, true, true},  {350, true, true},
                {351, false, true}, {400, false, true}, {401, false, false}};
  for (const auto& each : kCases) {
    RoleData::Instance().role_vo.level = each.level;
    EXPECT_EQ(Offers(kCasket), each.casket) << each.level;
    EXPECT_EQ(Offers(kCoffer), each.coffer) << each.level;
  }
  const ConvertOfferRow* casket =
      ExchangeData::Instance().GetExchangeItemConfig(kWeeklyKind, kCasket);
  ASSERT_TRUE(casket);
  EXPECT_EQ(casket->seq, 0);
  EXPECT_EQ(casket->week_limit_convert_count, 10);
  EXPECT_EQ(ExchangeData::PriceOf(casket->price), 1000);
}

TEST_F(ClientTest, AnExchangeBeyondABandPaysTheBandsMultiple) {
  const struct {
    int next;
    int multiple;
    int left;
  } kCases[] = {{1, 1, 5}, {5, 1, 1}, {6, 2, 5}, {10, 2, 1}, {11, 2, 0}};
  for (const auto& each : kCases) {
    const PriceBand band =
        ExchangeData::Instance().GetCurMultipleAndNextDoubleTime(each.next, kHonourGroup);
    EXPECT_EQ(band.multiple, each.multiple) << each.next;
    EXPECT_EQ(band.left, each.left) << each.next;
  }
  const PriceBand none = ExchangeData::Instance().GetCurMultipleAndNextDoubleTime(1, 999);
  EXPECT_EQ(none.multiple, 1);
  EXPECT_EQ(none.left, 0);
}

// The weekly kind counts from the week's list alone, every other kind from the day's; a list that
// names one product twice keeps its later record.
TEST_F(ClientTest, TheWeeklyKindCountsFromTheWeeksListAndTheLaterRecordStands) {
  constexpr int kHonourKind = 2;
  constexpr int kJade = 32012;
  Push(SCConvertRecordInfo{
      {{kWeeklyKind, kCasket, 7}, {kHonourKind, kJade, 1}, {kHonourKind, kJade, 4}}});
  Push(SCConvertWeekRecordInfo{{{kWeeklyKind, kCasket, 3}, {kHonourKind, kJade, 9}}});
  const ExchangeData& data = ExchangeData::Instance();
  EXPECT_EQ(data.GetExchangeRecord(kWeeklyKind, kCasket), 3);
  EXPECT_EQ(data.GetExchangeRecord(kHonourKind, kJade), 4);
  EXPECT_EQ(data.GetExchangeRecord(kHonourKind, kCoffer), 0);
}

// Of a page's title rows the second and third change places, and only when there are three.
TEST_F(ClientTest, APageWithThreeTitleRowsOrMoreSwapsItsSecondAndThird) {
  const auto kinds = [](int page) {
    std::vector<int> found;
    for (const ExchangeClientRow& row : ExchangeData::Instance().GetClientCfgByType(page)) {
      found.push_back(row.conver_type);
    }
    return found;
  };
  EXPECT_EQ(kinds(1), (std::vector{1, 3, 2, 4}));
  EXPECT_EQ(kinds(2), (std::vector{5}));
}

}  // namespace
}  // namespace corvanth
