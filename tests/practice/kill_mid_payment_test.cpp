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
#include "protocol/combine_server.h"
#include "protocol/market.h"
#include "protocol/pay_order.h"
#include "protocol/recharge.h"
#include "protocol/role.h"
#include "protocol/server_time.h"
#include "protocol/vip.h"
#include "support/killed_child.h"
#include "support/practice_bot.h"
#include "support/stand_in_payments.h"

namespace corvanth::practice {
namespace {

constexpr int kTier = 6;
constexpr int64_t kTierGold = 60;
// Added once per role, however many orders are credited.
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

// An answer that never came is turned into -9, so callers can compare the result with a PayAnswer
// as a plain number.
int Pay(Server& server, const std::string& id) {
  return PayThroughStandIn(server, id).value_or(-9);
}

// Each test gets a fresh folder, and all its rounds share the one save in it. The folder must be
// declared first, since the file's path is built from it.
class KillMidPaymentTest : public testing::Test {
 protected:
  TemporaryFolder folder_;
  std::filesystem::path file_ = folder_.Path() / "save.json";
};

// Each round a child opens and pays orders until it is killed. The parent then restarts on the
// same save, compares the credits found with those answered, and reports every order again.
TEST_F(KillMidPaymentTest, TopUpsLoseNothingAnsweredAndPayNothingTwice) {
  // Lives in memory shared with the child, so it outlasts the kill. The ids are plain character
  // arrays because a std::string could keep its text in the child's own heap, out of the parent's
  // reach.
  struct Round {
    std::atomic<int> opened = 0;
    std::atomic<int> credited = 0;  // Answered "credited".
    std::array<std::array<char, kLongestOrderId + 1>, kOrdersPerRound> ids = {};
  };
  int answered = 0, found = 0, paid_later = 0, doubled = 0;
  int64_t gold_at_start = 0;
  {
    // The starting gold is read in a block of its own, so this server is gone before a child opens
    // the same save.
    const auto server = StartPracticeServer({.save_file = file_});
    gold_at_start = Roles::Balance(
        *server->FindPlayer(PracticeBot(*server, "payer").GetRole().role_id), Money::kGold);
  }
  int saved_count = 0;
  for (int round = 0; round < KillRounds(); ++round) {
    const int before = saved_count;
    Round* shared = SharedWithChild<Round>();
    // The kill moves with the round: after 1 opened order in round 0, 2 in round 1, up to 7 in
    // round 6, then 1 again. It never waits for the eighth, so the child still has work when it is
    // due.
    KillWhen(shared->opened, 1 + round % (kOrdersPerRound - 1), [&] {
      const auto server = StartPracticeServer({.save_file = file_});
      PracticeBot bot(*server, "payer");
      for (int i = 0; i < kOrdersPerRound; ++i) {
        const std::string id = Open(*server, bot);
        // The id is copied before the count goes up, so every order that the parent counts has its
        // id in place. copy() writes no ending zero; the zeroed array, one longer than the longest
        // id, supplies it.
        id.copy(shared->ids[i].data(), kLongestOrderId);
        ++shared->opened;
        // Counted only after the answer, so a kill in between leaves a credit that is saved but
        // not counted here.
        if (Pay(*server, id) == static_cast<int>(PayAnswer::kCredited)) ++shared->credited;
      }
    });
    const auto server = StartPracticeServer({.save_file = file_});
    PracticeBot bot(*server, "payer");
    const int count = bot.Last<SCChongZhiInfo>()->history_recharge_count;
    answered += shared->credited;
    found += count - before;
    // More credits than answers is fine, as the kill may fall between a payment and its count.
    // Fewer means that an answered credit was lost.
    EXPECT_GE(count - before, shared->credited) << "round " << round << " lost a credit";
    // Each order of the round, reported again: one still open is paid now, and none twice.
    for (int i = 0; i < shared->opened; ++i) {
      const std::string id = shared->ids[i].data();
      if (id.empty()) continue;
      // The first report may pay an order that the kill left open. The second comes right after it
      // and must never be credited, whatever the first one did.
      paid_later += Pay(*server, id) == static_cast<int>(PayAnswer::kCredited);
      doubled += Pay(*server, id) == static_cast<int>(PayAnswer::kCredited);
    }
    bot.Wait();
    saved_count = bot.Last<SCChongZhiInfo>()->history_recharge_count;
    EXPECT_LE(saved_count - before, shared->opened) << "round " << round;
    const int64_t gold = Roles::Balance(*server->FindPlayer(bot.GetRole().role_id), Money::kGold);
    // With 3 credits in all, the gold must have grown by 3 * 60 + 60 = 240. With none there is no
    // bonus either.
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
  // Carries data both ways: the parent fills in the listings before the child starts, and the
  // child reports its tries and answered purchases back.
  struct Round {
    std::atomic<int> tried = 0;
    std::atomic<int> bought = 0;  // Answered as bought.
    std::array<CSBuyPublicSaleItem, kListings> listings = {};
  };
  int answered = 0, found = 0, broken = 0;
  // The order is the buyer's gold, the seller's gold, then the buyer's herbs; the checks below use
  // these positions.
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
      // Done once, as the save keeps it for later rounds. The VIP level is set to 0 after the
      // top-up, because kProceeds holds only for the fee at that level.
      if (round == 0) {
        for (Player* player : {&selling, server->FindPlayer(buyer.GetRole().role_id)}) {
          ASSERT_TRUE(server->RunGmCommand(*player, "addchongzhi", std::to_string(kMarketTopUp)));
          ASSERT_TRUE(server->RunGmCommand(*player, "setviplevel", "0"));
        }
      }
      ASSERT_TRUE(
          server->RunGmCommand(*server->FindPlayer(buyer.GetRole().role_id), "addmoney", "1000"));
      // Listings that the last round left unsold are withdrawn first, so that sale indexes 0 to 4
      // are free and exactly kListings are up for sale.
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
        // The purchase request is built from the listing as the server reports it, so the child
        // can buy without asking for the list.
        shared->listings[i] = {.seller_uid = sale.seller_uid,
                               .sale_index = sale.sale_index,
                               .item_id = sale.item.item_id,
                               .item_num = static_cast<int>(sale.item.num),
                               .gold_price = sale.gold_price,
                               .sale_item_type = sale.sale_item_type,
                               .price_type = sale.price_type};
      }
      // Taken last, so that the gold given and the herbs listed above don't count as part of the
      // round's trade.
      before = balances(*server, seller, buyer);
    }
    KillWhen(shared->tried, 1 + round % (kListings - 1), [&] {
      const auto server = StartPracticeServer({.save_file = file_});
      PracticeBot buyer(*server, "buyer");
      for (const CSBuyPublicSaleItem& listing : shared->listings) {
        // Raised before the purchase is sent, unlike the top-ups' count, so the kill can fall
        // before, during or after the purchase it was set for.
        ++shared->tried;
        // A refused purchase brings no new acknowledgement, so only a rise in their number counts
        // as bought.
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
    // With 2 herbs sold, the buyer must have paid 200, the seller got 160 and 3 listings be left.
    // Any other mix means that one side was saved without the rest.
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

constexpr double kStart = 1'800'000'000;
constexpr double kDay = 86400;

// A realm started as merged, killed round after round right after the veteran entered or claimed
// the day's gift: every restart finds the same merge, the veteran's kit is handed over once, and a
// claim found saved stays claimed.
TEST_F(KillMidPaymentTest, AMergedRealmsCelebrationIsPaidOnceWhateverTheKills) {
  constexpr int kKitItem = 26957;
  // Step 1 is reached after entering and step 2 after the claim's answer. The claim is stored
  // before step 2, so a kill set for that step finds it written.
  struct Round {
    std::atomic<int> step = 0;
    std::atomic<int> claimed = 0;
  };
  const auto options = [&](double start) {
    return ServerOptions{.save_file = file_, .start_unix_time = start, .merged_days_ago = 1};
  };
  std::optional<int64_t> merge;
  int64_t kit = -1;
  int answered = 0, moved = 0, kits_again = 0, unclaimed = 0;
  bool claim_seen = false;
  for (int round = 0; round < KillRounds(); ++round) {
    Round* shared = SharedWithChild<Round>();
    const double start = kStart + round * 60.0;
    // Even rounds are killed after entering and odd ones after the claim.
    KillWhen(shared->step, 1 + round % 2, [&] {
      const auto server = StartPracticeServer(options(start));
      PracticeBot bot(*server, "veteran");
      // Rounds 3, 7 and so on let a save's time pass between entering and claiming; a run of three
      // rounds has none of these.
      if (round % 4 == 3) bot.Wait(kSaveSeconds);
      ++shared->step;
      bot.Send(CSCSARoleOperaReq{.sub_type = CSActSubType::CSA_SUB_TYPE_LOGIN_REWARD});
      shared->claimed = bot.Last<SCCSARoleInfo>()->csa_login_gift_fecth_reward_flag != 0;
      ++shared->step;
    });
    answered += shared->claimed;
    const auto server = StartPracticeServer(options(start + 30));
    PracticeBot bot(*server, "veteran");
    const std::optional<int64_t> found = bot.Last<SCTimeAck>()->server_real_combine_time;
    // The first restart sets the merge time that all later ones must repeat, though each round
    // starts 60 seconds after the last.
    if (!merge) merge = found;
    moved += found != merge;
    const int64_t held = Bag::Count(*server->FindPlayer(bot.GetRole().role_id), kKitItem);
    // The first count found is the measure, with -1 standing for none taken yet; any later change
    // counts as a kit handed over again.
    if (kit < 0) kit = held;
    kits_again += held != kit;
    const bool claimed = bot.Last<SCCSARoleInfo>()->csa_login_gift_fecth_reward_flag != 0;
    // Only a claim that an earlier restart found saved must stay. One answered but killed before
    // its save is no failure here.
    unclaimed += claim_seen && !claimed;
    claim_seen = claim_seen || claimed;
    munmap(shared, sizeof(Round));
  }
  EXPECT_EQ(moved, 0);
  EXPECT_EQ(kits_again, 0);
  EXPECT_EQ(unclaimed, 0);
  std::cout << "merged starts: " << KillRounds() << " kills, " << answered << " claims answered, "
            << moved << " merges moved, " << kits_again << " kits handed again, " << unclaimed
            << " claims lost once saved\n";
}

// A role buys a seven-day VIP card, and is killed right after the answer; each restart falls
// within the card's days or past them, and finds the level that the saved card gives then, and
// the gold of whole cards spent.
TEST_F(KillMidPaymentTest, AVipCardsLevelEndsWithItsDaysWhateverTheKills) {
  constexpr int kSilverCard = 1, kCardDays = 7;
  constexpr int64_t kCardPrice = 300;
  struct Round {
    std::atomic<int> answered = 0;
  };
  int answered = 0, outlasted = 0, odd_spending = 0, ended = 0;
  int64_t gold_at_start = 0;
  {
    const auto server = StartPracticeServer({.save_file = file_, .start_unix_time = kStart});
    PracticeBot bot(*server, "carder");
    Player& player = *server->FindPlayer(bot.GetRole().role_id);
    ASSERT_TRUE(server->RunGmCommand(player, "addmoney", "100000"));
    gold_at_start = Roles::Balance(player, Money::kGold);
  }
  for (int round = 0; round < KillRounds(); ++round) {
    Round* shared = SharedWithChild<Round>();
    // Ten days between rounds outlast the seven-day card and the latest restart, on day 8, so no
    // card reaches into the next round and the clock never runs backwards.
    const double start = kStart + round * 10 * kDay;
    KillWhen(shared->answered, 1, [&] {
      const auto server = StartPracticeServer({.save_file = file_, .start_unix_time = start});
      PracticeBot bot(*server, "carder");
      bot.Send(CSBuyVipTimeCard{.card_type = kSilverCard});
      ++shared->answered;
    });
    answered += shared->answered;
    // Even rounds restart 6 days after the purchase, within the card's time, and odd rounds 8 days
    // after, past its end.
    const double later = start + (round % 2 == 0 ? kCardDays - 1 : kCardDays + 1) * kDay;
    const auto server = StartPracticeServer({.save_file = file_, .start_unix_time = later});
    PracticeBot bot(*server, "carder");
    bot.Send(CSAllInfoReq{});  // Answered with the VIP record too.
    ASSERT_TRUE(bot.Last<SCVipInfo>()) << "round " << round;
    const SCVipInfo vip = *bot.Last<SCVipInfo>();
    // Judged by the end time in the save, not by the purchase, since the kill may have come before
    // the card was saved. The level must then be 1 while the card runs and 0 otherwise.
    const bool card_runs = later < static_cast<double>(vip.vip_end_time);
    outlasted += vip.vip_level != (card_runs ? 1 : 0);
    ended += round % 2 == 1 && vip.vip_level == 0;
    const int64_t spent =
        gold_at_start - Roles::Balance(*server->FindPlayer(bot.GetRole().role_id), Money::kGold);
    // A purchase may be missing as a whole but not in part: two saved cards make 600, and any
    // remainder of 300 is an error.
    odd_spending += spent % kCardPrice != 0;
    munmap(shared, sizeof(Round));
  }
  EXPECT_EQ(outlasted, 0);
  EXPECT_EQ(odd_spending, 0);
  std::cout << "VIP cards: " << KillRounds() << " kills, " << answered << " purchases answered, "
            << outlasted << " levels that outlasted their card, " << ended
            << " restarts past a card's end at VIP 0\n";
}

// Each round a new role orders an investment card and a gift bag and pays each, killed after
// one of those answers: after the restart, every order reported again pays at most what was not
// paid, neither is owned twice, and none opens again.
TEST_F(KillMidPaymentTest, CardAndGiftOrdersPayOnceWhateverTheKills) {
  constexpr int kCard = 0, kCardMoney = 98, kGift = 1, kGiftMoney = 6, kGiftItem = 28730;
  constexpr int kSteps = 4;  // Open and pay, for each.
  // Position 0 is the card and 1 the gift bag, matching the arrays of kinds, prices and parameters
  // below.
  struct Round {
    std::atomic<int> step = 0;
    std::array<std::array<char, kLongestOrderId + 1>, 2> ids = {};
    std::array<std::atomic<int>, 2> credited = {};
  };
  int answered = 0, paid_later = 0, doubled = 0, reopened = 0, bags = 0;
  for (int round = 0; round < KillRounds(); ++round) {
    Round* shared = SharedWithChild<Round>();
    // A name of its own gives each round a role that owns neither yet.
    const std::string account = "orderer" + std::to_string(round);
    const std::array<PayKind, 2> kinds = {PayKind::kCard, PayKind::kGift};
    const std::array<int, 2> moneys = {kCardMoney, kGiftMoney}, params = {kCard, kGift};
    // Steps 1 to 4 are card opened, card paid, gift opened and gift paid, so four rounds cover
    // each point once.
    KillWhen(shared->step, 1 + round % kSteps, [&] {
      const auto server = StartPracticeServer({.save_file = file_});
      PracticeBot bot(*server, account);
      for (size_t k = 0; k < kinds.size(); ++k) {
        const std::string id = OpenOrder(*server, AskOf(bot, moneys[k], kinds[k], params[k]));
        id.copy(shared->ids[k].data(), kLongestOrderId);
        ++shared->step;
        // The answer is stored before the step is raised, so a kill at step 2 or 4 finds it in
        // place.
        shared->credited[k] = Pay(*server, id) == static_cast<int>(PayAnswer::kCredited);
        ++shared->step;
      }
    });
    const auto server = StartPracticeServer({.save_file = file_});
    PracticeBot bot(*server, account);
    for (size_t k = 0; k < kinds.size(); ++k) {
      answered += shared->credited[k];
      const std::string id = shared->ids[k].data();
      // An empty id means that the child was killed before it recorded that order, so there is
      // nothing to report again.
      if (!id.empty()) {
        const bool paid = Pay(*server, id) == static_cast<int>(PayAnswer::kCredited);
        // A credit now is right if the child saw none, as the order was still open. If the child
        // had its credit already, the same order has paid twice.
        paid_later += paid && !shared->credited[k];
        doubled += paid && shared->credited[k];
      }
      // By now an order with an id should be paid, so opening another for the same thing must give
      // an empty id. Without one nothing is owned yet, and a new order is allowed.
      reopened +=
          OpenOrder(*server, AskOf(bot, moneys[k], kinds[k], params[k])) != "" && !id.empty();
    }
    bot.Wait();
    const int64_t held = Bag::Count(*server->FindPlayer(bot.GetRole().role_id), kGiftItem);
    // None is right when the kill came before the gift's order was recorded; two would mean a bag
    // handed over twice.
    EXPECT_LE(held, 1) << "round " << round;
    bags += static_cast<int>(held);
    munmap(shared, sizeof(Round));
  }
  EXPECT_EQ(doubled, 0);
  EXPECT_EQ(reopened, 0);
  std::cout << "card and gift orders: " << KillRounds() << " kills, " << answered
            << " answered credited, " << paid_later << " open orders paid after the restart, "
            << doubled << " paid twice, " << reopened << " opened again once owned, " << bags
            << " gift bags held\n";
}

}  // namespace
}  // namespace corvanth::practice
