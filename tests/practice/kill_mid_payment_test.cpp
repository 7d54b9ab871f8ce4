// A practice server killed with SIGKILL in the middle of top-ups and market purchases, round after
// round on one save: what each restart finds must lose nothing that was answered as done and pay
// nothing twice. CORVANTH_KILL_ROUNDS sets the rounds of each (3 unless told).

#include <array>
#include <iostream>

#include <gtest/gtest.h>
#include "base/files.h"
#include "base/json.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/market.h"
#include "protocol/pay_order.h"
#include "protocol/recharge.h"
#include "support/killed_child.h"
#include "support/practice_bot.h"
#include "support/stand_in_payments.h"

namespace corvanth::practice {
namespace {

constexpr int kTier = 6;
constexpr int64_t kTierGold = 60;
constexpr int64_t kFirstBonus = 60;
constexpr int kOrdersPerRound = 8;
constexpr int kHerb = 22001;
constexpr int64_t kPrice = 100;
constexpr int64_t kProceeds = 80;  // The price less the fee at VIP 0.
constexpr int kListings = 5;
constexpr int64_t kMarketTopUp = 60;
constexpr double kSaveSeconds = 1;  // The practice server saves a changed state this often.

std::string Open(Server& server, const PracticeBot& bot) {
  return OpenOrder(server, AskOf(bot, kTier));
}

int Pay(Server& server, const std::string& id) {
  return PayThroughStandIn(server, id).value_or(-9);
}

class KillMidPaymentTest : public testing::Test {
 protected:
  TemporaryFolder folder_;
  std::filesystem::path file_ = folder_.Path() / "save.json";
};

TEST_F(KillMidPaymentTest, TopUpsLoseNothingAnsweredAndPayNothingTwice) {
  struct Round {
    std::atomic<int> opened = 0;
    std::atomic<int> credited = 0;  // Answered "credited".
    std::array<std::array<char, kLongestOrderId + 1>, kOrdersPerRound> ids = {};
  };
  int answered = 0, found = 0, paid_later = 0, doubled = 0;
  int64_t gold_at_start = 0;
  {
    const auto server = StartPracticeServer({.save_file = file_});
    gold_at_start = Roles::Balance(
        *server->FindPlayer(PracticeBot(*server, "payer").GetRole().role_id), Money::kGold);
  }
  int saved_count = 0;
  for (int round = 0; round < KillRounds(); ++round) {
    const int before = saved_count;
    Round* shared = SharedWithChild<Round>();
    KillWhen(shared->opened, 1 + round % (kOrdersPerRound - 1), [&] {
      const auto server = StartPracticeServer({.save_file = file_});
      PracticeBot bot(*server, "payer");
      for (int i = 0; i < kOrdersPerRound; ++i) {
        const std::string id = Open(*server, bot);
        id.copy(shared->ids[i].data(), kLongestOrderId);
        ++shared->opened;
        if (Pay(*server, id) == static_cast<int>(PayAnswer::kCredited)) ++shared->credited;
      }
    });
    const auto server = StartPracticeServer({.save_file = file_});
    PracticeBot bot(*server, "payer");
    const int count = bot.Last<SCChongZhiInfo>()->history_recharge_count;
    answered += shared->credited;
    found += count - before;
    EXPECT_GE(count - before, shared->credited) << "round " << round << " lost a credit";
    // Each order of the round, reported again: one still open is paid now, and none twice.
    for (int i = 0; i < shared->opened; ++i) {
      const std::string id = shared->ids[i].data();
      if (id.empty()) continue;
      paid_later += Pay(*server, id) == static_cast<int>(PayAnswer::kCredited);
      doubled += Pay(*server, id) == static_cast<int>(PayAnswer::kCredited);
    }
    bot.Wait();
    saved_count = bot.Last<SCChongZhiInfo>()->history_recharge_count;
    EXPECT_LE(saved_count - before, shared->opened) << "round " << round;
    const int64_t gold = Roles::Balance(*server->FindPlayer(bot.GetRole().role_id), Money::kGold);
    EXPECT_EQ(gold, gold_at_start + saved_count * kTierGold + (saved_count > 0 ? kFirstBonus : 0))
        << "round " << round;
    EXPECT_EQ(bot.Last<SCChongZhiInfo>()->history_recharge, saved_count * kTierGold);
    munmap(shared, sizeof(Round));
  }
  EXPECT_EQ(doubled, 0);
  std::cout << "top-ups: " << KillRounds() << " kills, " << answered << " answered credited, "
            << found << " credits found after the restarts, " << paid_later
            << " open orders paid after them, " << doubled << " paid twice\n";
}

// The buyer's gold, the seller's proceeds and the goods move together or not at all, and a
// purchase that was answered is kept.
TEST_F(KillMidPaymentTest, MarketPurchasesMoveGoldAndGoodsTogetherOrNotAtAll) {
  struct Round {
    std::atomic<int> tried = 0;
    std::atomic<int> bought = 0;  // Answered as bought.
    std::array<CSBuyPublicSaleItem, kListings> listings = {};
  };
  int answered = 0, found = 0, broken = 0;
  const auto balances = [](Server& server, PracticeBot& seller, PracticeBot& buyer) {
    Player& buying = *server.FindPlayer(buyer.GetRole().role_id);
    return std::array<int64_t, 3>{
        Roles::Balance(buying, Money::kGold),
        Roles::Balance(*server.FindPlayer(seller.GetRole().role_id), Money::kGold),
        Bag::Count(buying, kHerb)};
  };
  std::array<int64_t, 3> before{};
  for (int round = 0; round < KillRounds(); ++round) {
    Round* shared = SharedWithChild<Round>();
    {
      const auto server = StartPracticeServer({.save_file = file_});
      PracticeBot seller(*server, "seller");
      PracticeBot buyer(*server, "buyer");
      Player& selling = *server->FindPlayer(seller.GetRole().role_id);
      if (round == 0) {
        for (Player* player : {&selling, server->FindPlayer(buyer.GetRole().role_id)}) {
          ASSERT_TRUE(server->RunGmCommand(*player, "addchongzhi", std::to_string(kMarketTopUp)));
          ASSERT_TRUE(server->RunGmCommand(*player, "setviplevel", "0"));
        }
      }
      ASSERT_TRUE(
          server->RunGmCommand(*server->FindPlayer(buyer.GetRole().role_id), "addmoney", "1000"));
      seller.Send(CSPublicSaleGetUserItemList{});
      const std::vector<SaleItem> old = seller.Last<SCGetPublicSaleItemListAck>()->sale_item_list;
      for (const SaleItem& sale : old) {
        seller.Send(CSRemovePublicSaleItem{.sale_index = sale.sale_index});
      }
      server->Use<Bag>().SetGrid(selling, 0, {kHerb, kListings});
      for (int i = 0; i < kListings; ++i) {
        seller.Send(CSAddPublicSaleItem{
            .sale_index = i, .knapsack_index = 0, .item_num = 1, .gold_price = kPrice});
      }
      seller.Send(CSPublicSaleGetUserItemList{});
      const std::vector<SaleItem> listed =
          seller.Last<SCGetPublicSaleItemListAck>()->sale_item_list;
      ASSERT_EQ(listed.size(), static_cast<size_t>(kListings));
      for (int i = 0; i < kListings; ++i) {
        const SaleItem& sale = listed[i];
        shared->listings[i] = {.seller_uid = sale.seller_uid,
                               .sale_index = sale.sale_index,
                               .item_id = sale.item.item_id,
                               .item_num = static_cast<int>(sale.item.num),
                               .gold_price = sale.gold_price,
                               .sale_item_type = sale.sale_item_type,
                               .price_type = sale.price_type};
      }
      before = balances(*server, seller, buyer);
    }
    KillWhen(shared->tried, 1 + round % (kListings - 1), [&] {
      const auto server = StartPracticeServer({.save_file = file_});
      PracticeBot buyer(*server, "buyer");
      for (const CSBuyPublicSaleItem& listing : shared->listings) {
        ++shared->tried;
        const int acks = buyer.Count<SCBuyPublicSaleItemAck>();
        buyer.Send(listing);
        if (buyer.Count<SCBuyPublicSaleItemAck>() > acks) ++shared->bought;
        buyer.Wait(kSaveSeconds);  // The server's time passes, and with it a save.
      }
    });
    const auto server = StartPracticeServer({.save_file = file_});
    PracticeBot seller(*server, "seller");
    PracticeBot buyer(*server, "buyer");
    const std::array<int64_t, 3> after = balances(*server, seller, buyer);
    const int64_t sold = after[2] - before[2];
    seller.Send(CSPublicSaleGetUserItemList{});
    const auto listed = seller.Last<SCGetPublicSaleItemListAck>()->sale_item_list.size();
    const bool whole = before[0] - after[0] == sold * kPrice &&
                       after[1] - before[1] == sold * kProceeds &&
                       static_cast<int64_t>(listed) == kListings - sold;
    EXPECT_TRUE(whole) << "round " << round << ": sold " << sold << ", buyer paid "
                       << before[0] - after[0] << ", seller got " << after[1] - before[1]
                       << ", listed " << listed;
    EXPECT_GE(sold, shared->bought) << "round " << round << " lost a purchase it answered";
    broken += !whole;
    answered += shared->bought;
    found += static_cast<int>(sold);
    munmap(shared, sizeof(Round));
  }
  std::cout << "market: " << KillRounds() << " kills, " << answered << " purchases answered, "
            << found << " found after the restarts, " << broken
            << " rounds where gold and goods parted\n";
}

}  // namespace
}  // namespace corvanth::practice
