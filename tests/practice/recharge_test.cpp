#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "platform/digests.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/invest.h"
#include "protocol/pay_order.h"
#include "protocol/recharge.h"
#include "protocol/vip.h"
#include "support/expected_log.h"
#include "support/practice_bot.h"
#include "support/stand_in_payments.h"

namespace corvanth::practice {
namespace {

constexpr int kSmallestTier = 6;
constexpr int64_t kSmallestGold = 60;
constexpr int64_t kSmallestFirstBonus = 60;
constexpr int kFreshBatch = 70;  // More orders than the credited ids that a role keeps.
constexpr size_t kKeptCredited = 64;

std::string Open(Server& server, const PracticeBot& bot) {
  return OpenOrder(server, AskOf(bot, kSmallestTier));
}

int64_t Gold(Server& server, const PracticeBot& bot) {
  return Roles::Balance(*server.FindPlayer(bot.GetRole().role_id), Money::kGold);
}

constexpr int kCredited = static_cast<int>(PayAnswer::kCredited);
constexpr int kAlreadyCredited = static_cast<int>(PayAnswer::kAlreadyCredited);
constexpr int kRefused = static_cast<int>(PayAnswer::kRefused);
constexpr int kRefund = static_cast<int>(PayAnswer::kRefund);

class PayEndpointTest : public testing::Test {
 protected:
  TemporaryFolder folder_;
  std::filesystem::path file_ = folder_.Path() / "save.json";
};

TEST_F(PayEndpointTest, AnOpenedOrderIsCreditedOnceWithItsFirstBonusAndTheRecordFollowsTheCredit) {
  const auto server = StartPracticeServer();
  PracticeBot bot(*server, "newcomer");
  const int64_t gold = Gold(*server, bot);
  ASSERT_EQ(bot.Last<SCChongZhiInfo>()->reward_flag, 0u);

  const std::string id = Open(*server, bot);
  ASSERT_FALSE(id.empty());
  EXPECT_EQ(PayThroughStandIn(*server, id), kCredited);
  EXPECT_EQ(PayThroughStandIn(*server, id), kAlreadyCredited);
  bot.Wait();
  const SCChongZhiInfo record = *bot.Last<SCChongZhiInfo>();
  EXPECT_EQ(record.history_recharge, kSmallestGold);
  EXPECT_EQ(record.history_recharge_count, 1);
  EXPECT_EQ(record.today_recharge, kSmallestGold);
  EXPECT_EQ(record.reward_flag, 1u);  // The first tier's bonus is used.
  EXPECT_EQ(Gold(*server, bot), gold + kSmallestGold + kSmallestFirstBonus);

  // A second order of the same tier pays its gold without the bonus.
  EXPECT_EQ(PayThroughStandIn(*server, Open(*server, bot)), kCredited);
  bot.Wait();
  EXPECT_EQ(bot.Last<SCChongZhiInfo>()->history_recharge, 2 * kSmallestGold);
  EXPECT_EQ(Gold(*server, bot), gold + 2 * kSmallestGold + kSmallestFirstBonus);
}

// The client holds its session's key, and nothing that it signs with it pays.
TEST_F(PayEndpointTest, OnlyTheChannelsWordPaysAndOnlyForAnOrderThatTheServerOpened) {
  const auto server = StartPracticeServer();
  PracticeBot bot(*server, "newcomer");
  PracticeBot other(*server, "stranger");
  const int64_t gold = Gold(*server, bot);
  ExpectedLog warnings("without a good signature");
  ExpectedLog unreadable("an unreadable");
  // A report of payment that the client signed itself.
  const std::string key = bot.GameKey().Reveal();
  const int64_t role_id = bot.GetRole().role_id;
  const std::string opened = Open(*server, bot);
  PayNotice notice{.order_id = opened, .money = kSmallestTier, .time = 1};
  notice.sign = PayNoticeSign(notice, key);
  EXPECT_EQ(RetOf(PostJson(*server, "/dev/pay.php", ToJson(notice).Dump())), kRefused);

  // Orders that the server never opened, or would not open.
  for (const std::string& id : {Format("%d-1-999", role_id), std::string(), std::string(65, '1'),
                                Format("%d-1 2", role_id), Format("%d-../x", role_id)}) {
    EXPECT_EQ(PayThroughStandIn(*server, id), kRefused) << id;
  }
  EXPECT_EQ(OpenOrder(*server, AskOf(bot, 7)), "");  // Nothing is sold at that price.
  PayAsk borrowed = AskOf(other, kSmallestTier);
  borrowed.role_id = role_id;  // Signed by another role's session.
  EXPECT_EQ(OpenOrder(*server, borrowed), "");
  EXPECT_EQ(RetOf(PostJson(*server, "/dev/order.php", "{\"money\": 3")), kRefused);
  bot.Wait();
  EXPECT_EQ(bot.Last<SCChongZhiInfo>()->history_recharge, 0);
  EXPECT_EQ(Gold(*server, bot), gold);
  // The order that the client could not pay itself is still the channel's to pay.
  EXPECT_EQ(PayThroughStandIn(*server, opened), kCredited);
}

// On a public test nothing is free: the channel's stand-in is closed.
TEST_F(PayEndpointTest, APublicTestOpensOrdersButHasNoStandInChannelToPayThem) {
  const auto server = StartPracticeServer({.public_test = true});
  PracticeBot bot(*server, "newcomer");
  const int64_t gold = Gold(*server, bot);
  const std::string id = Open(*server, bot);
  EXPECT_FALSE(id.empty());
  EXPECT_EQ(PayThroughStandIn(*server, id), kRefused);
  bot.Wait();
  EXPECT_EQ(Gold(*server, bot), gold);
}

// However many orders are paid, the save keeps the newest ids, and an old id never pays again.
TEST_F(PayEndpointTest, TheSaveKeepsABoundedNumberOfCreditedIdsAndNoneIsPaidTwice) {
  const auto server = StartPracticeServer({.save_file = file_});
  PracticeBot bot(*server, "newcomer");
  const int64_t gold = Gold(*server, bot);
  std::vector<std::string> ids;
  for (int i = 0; i < kFreshBatch; ++i) {
    ids.push_back(Open(*server, bot));
    EXPECT_EQ(PayThroughStandIn(*server, ids.back()), kCredited);
  }
  for (const std::string& id : ids) EXPECT_NE(PayThroughStandIn(*server, id), kCredited) << id;
  bot.Wait();
  EXPECT_EQ(Gold(*server, bot), gold + kFreshBatch * kSmallestGold + kSmallestFirstBonus);

  const Result<std::string> text = ReadFile(file_);
  ASSERT_TRUE(text);
  EXPECT_NE(text->find(ids.back()), std::string::npos);
  EXPECT_EQ(text->find(ids.front() + "\""), std::string::npos);
  size_t kept = 0;
  for (const std::string& id : ids) kept += text->find("\"" + id + "\"") != std::string::npos;
  EXPECT_EQ(kept, kKeptCredited);
}

// The server dies after saving a credit and before pushing anything: the next one pays the gold
// exactly once, and still knows the order.
TEST_F(PayEndpointTest, AServerKilledBetweenTheCreditAndThePushPaysTheGoldOnceAfterItsRestart) {
  struct Shared {
    std::atomic<int> credited = 0;
    char id[kLongestOrderId + 1] = {};
  };
  auto* shared =
      new (mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
          Shared;
  int64_t gold_before = 0;
  {
    const auto server = StartPracticeServer({.save_file = file_});
    PracticeBot bot(*server, "newcomer");
    gold_before = Gold(*server, bot);
  }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const auto server = StartPracticeServer({.save_file = file_});
    PracticeBot bot(*server, "newcomer");
    const std::string id = Open(*server, bot);
    id.copy(shared->id, kLongestOrderId);
    if (PayThroughStandIn(*server, id) == kCredited) shared->credited = 1;
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));  // No tick, so no push.
  }
  while (shared->credited == 0) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the child ended by itself";
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  const std::string id = shared->id;
  munmap(shared, sizeof(Shared));

  const auto server = StartPracticeServer({.save_file = file_});
  PracticeBot bot(*server, "newcomer");
  EXPECT_EQ(bot.Last<SCChongZhiInfo>()->history_recharge, kSmallestGold);
  EXPECT_EQ(bot.Last<SCChongZhiInfo>()->history_recharge_count, 1);
  EXPECT_EQ(Gold(*server, bot), gold_before + kSmallestGold + kSmallestFirstBonus);
  // The same order, reported again, is known.
  EXPECT_EQ(PayThroughStandIn(*server, id), kAlreadyCredited);
  bot.Wait();
  EXPECT_EQ(bot.Last<SCChongZhiInfo>()->history_recharge, kSmallestGold);
  EXPECT_EQ(Gold(*server, bot), gold_before + kSmallestGold + kSmallestFirstBonus);
}

// A payment counts toward the VIP levels; a level's gift bag is sold once, and only once reached.
TEST_F(PayEndpointTest, TopUpsRaiseTheVipLevelAndEachReachedLevelSellsItsGiftBagOnce) {
  const auto server = StartPracticeServer();
  PracticeBot bot(*server, "newcomer");
  EXPECT_EQ(PayThroughStandIn(*server, Open(*server, bot)), kCredited);
  bot.Wait();
  ASSERT_TRUE(bot.Last<SCVipInfo>());
  EXPECT_EQ(bot.Last<SCVipInfo>()->vip_exp, kSmallestGold);
  EXPECT_EQ(bot.Last<SCVipInfo>()->vip_level, 1);
  const int64_t gold = Gold(*server, bot);

  bot.Send(CSFetchVipLevelReward{.level = 2});  // Not reached.
  EXPECT_EQ(bot.Last<SCVipInfo>()->fetch_level_reward_flag, 0u);
  bot.Send(CSFetchVipLevelReward{.level = 1});
  EXPECT_EQ(bot.Last<SCVipInfo>()->fetch_level_reward_flag, 1u);
  const int64_t paid = gold - Gold(*server, bot);
  EXPECT_GT(paid, 0);
  bot.Send(CSFetchVipLevelReward{.level = 1});  // Bought already.
  EXPECT_EQ(Gold(*server, bot), gold - paid);
}

// The server checks the VIP and role levels and the funds of a plan, and each slot's level.
TEST_F(PayEndpointTest, APlanIsSoldOnlyToWhomItsTermsAllowAndPaysEachReachedSlotOnce) {
  const auto server = StartPracticeServer();
  PracticeBot bot(*server, "newcomer");
  Player& player = *server->FindPlayer(bot.GetRole().role_id);
  Roles& roles = server->Use<Roles>();
  roles.Give(player, Money::kGold, 20000);
  bot.Send(CSTouzijihuaActive{.plan_type = 0});  // Needs VIP 1.
  EXPECT_EQ(bot.Last<SCTouzijihuaInfo>()->plan_bought.at(0), 0);
  roles.Vo(player).vip_level = 1;
  bot.Send(CSTouzijihuaActive{.plan_type = 0});
  EXPECT_EQ(bot.Last<SCTouzijihuaInfo>()->plan_bought.at(0), 1);
  EXPECT_EQ(Gold(*server, bot), 20000 - 1000);

  bot.Send(CSFetchTouZiJiHuaReward{.plan_type = 0, .seq = 1});  // Level 30; the role is below.
  EXPECT_EQ(bot.Last<SCTouzijihuaInfo>()->fetch_flags.at(0), 0u);
  const int64_t bound = Roles::Balance(player, Money::kBindGold);
  bot.Send(CSFetchTouZiJiHuaReward{.plan_type = 0, .seq = 0});
  bot.Send(CSFetchTouZiJiHuaReward{.plan_type = 0, .seq = 0});
  EXPECT_EQ(bot.Last<SCTouzijihuaInfo>()->fetch_flags.at(0), 1u);
  EXPECT_EQ(Gold(*server, bot), 20000 - 1000 + 300) << "its row's gold, once";
  EXPECT_EQ(Roles::Balance(player, Money::kBindGold), bound);
  bot.Send(CSFetchTouZiJiHuaReward{.plan_type = 5, .seq = 40});
  EXPECT_EQ(bot.Last<SCTouzijihuaInfo>()->fetch_flags.at(0), 1u);
}

// What the veteran owns: the gold investment card and the gift bag of seq 2.
constexpr int kOwnedCard = 1, kOwnedCardMoney = 198, kFreeCard = 0, kFreeCardMoney = 98;
constexpr int kOwnedGift = 2, kOwnedGiftMoney = 30, kFreeGift = 1, kFreeGiftMoney = 6;
constexpr int kFreeGiftItem = 28730;

// A copy of the pending order `id` under another id, as a save holds it from a server that opened
// two orders for one bag.
void DoubleOrderInSave(const std::filesystem::path& file, const std::string& id,
                       const std::string& copy) {
  std::string text = *ReadFile(file);
  const size_t at = text.find("\"" + id + "\"");
  ASSERT_NE(at, std::string::npos);
  const size_t begin = text.rfind('{', at), end = text.find('}', at) + 1;
  std::string order = text.substr(begin, end - begin);
  order.replace(order.find(id), id.size(), copy);
  text.insert(end, "," + order);
  ASSERT_TRUE(WriteFileAtomically(file, text));
}

// A card or a gift bag that is owned, or ordered and not paid yet, opens no order; a payment that
// buys nothing all the same is kept, and each report of it is answered with a refund.
TEST_F(PayEndpointTest, NoOrderOpensForWhatIsOwnedOrOrderedAndAPaymentForNothingIsRefunded) {
  std::string gift;
  {
    const auto server = StartPracticeServer({.save_file = file_});
    PracticeBot bot(*server, "veteran");
    EXPECT_EQ(OpenOrder(*server, AskOf(bot, kOwnedCardMoney, PayKind::kCard, kOwnedCard)), "");
    EXPECT_EQ(OpenOrder(*server, AskOf(bot, kOwnedGiftMoney, PayKind::kGift, kOwnedGift)), "");
    const PayAsk card = AskOf(bot, kFreeCardMoney, PayKind::kCard, kFreeCard);
    const std::string ordered = OpenOrder(*server, card);
    ASSERT_NE(ordered, "");
    EXPECT_EQ(OpenOrder(*server, card), "") << "ordered already";
    EXPECT_EQ(PayThroughStandIn(*server, ordered), kCredited);
    EXPECT_EQ(OpenOrder(*server, card), "") << "owned now";
    const PayAsk bag = AskOf(bot, kFreeGiftMoney, PayKind::kGift, kFreeGift);
    gift = OpenOrder(*server, bag);
    ASSERT_NE(gift, "");
    EXPECT_EQ(OpenOrder(*server, bag), "") << "ordered already";
  }
  DoubleOrderInSave(file_, gift, gift + "0");
  const auto server = StartPracticeServer({.save_file = file_});
  PracticeBot bot(*server, "veteran");
  Player& player = *server->FindPlayer(bot.GetRole().role_id);
  const int64_t bags = Bag::Count(player, kFreeGiftItem);
  EXPECT_EQ(PayThroughStandIn(*server, gift), kCredited);
  for (int report = 0; report < 2; ++report) {
    EXPECT_EQ(PayThroughStandIn(*server, gift + "0"), kRefund) << "report " << report;
  }
  bot.Wait();
  EXPECT_EQ(Bag::Count(player, kFreeGiftItem), bags + 1);
}

// Open orders wait for their payment, however many newer ones are asked for: past sixteen open
// ones no new order opens, until the oldest are paid or have waited a week.
TEST_F(PayEndpointTest, OpenOrdersAreKeptUntilPaidAndPastSixteenOpenOnesNoneOpens) {
  constexpr int kMostOpen = 16;
  constexpr double kWeek = 7 * 86400;
  const auto server = StartPracticeServer();
  PracticeBot bot(*server, "newcomer");
  std::vector<std::string> ids;
  for (int i = 0; i < kMostOpen; ++i) ids.push_back(Open(*server, bot));
  EXPECT_EQ(std::ranges::count(ids, ""), 0);
  EXPECT_EQ(Open(*server, bot), "");
  EXPECT_EQ(PayThroughStandIn(*server, ids.front()), kCredited) << "the oldest waited";
  EXPECT_NE(Open(*server, bot), "") << "one was paid";
  EXPECT_EQ(Open(*server, bot), "");
  server->Advance(kWeek);
  EXPECT_NE(Open(*server, bot), "") << "the old ones have gone";
  EXPECT_EQ(PayThroughStandIn(*server, ids.back()), kRefused);
}

}  // namespace
}  // namespace corvanth::practice
