#include <httplib.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include "base/files.h"
#include "base/json.h"
#include "practice/features/character/roles.h"
#include "protocol/invest.h"
#include "protocol/pay_order.h"
#include "protocol/recharge.h"
#include "protocol/vip.h"
#include "support/expected_log.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr int kSmallestTier = 6;
constexpr int64_t kSmallestGold = 60;
constexpr int64_t kSmallestFirstBonus = 60;
constexpr std::string_view kPayPath = "/dev/pay.php";

PayOrder OrderOf(const PracticeBot& bot, std::string id, int money = kSmallestTier) {
  PayOrder order{.order_id = std::move(id),
                 .role_id = bot.GetRole().role_id,
                 .server_id = 1,
                 .money = money,
                 .time = 1'800'000'000};
  order.sign = PayOrderSign(order, bot.GameKey().Reveal());
  return order;
}

// The endpoint's "ret", or nothing without a reply.
std::optional<int> Post(Server& server, const std::string& body) {
  const std::string base = server.Url("");
  httplib::Client client(base);
  const httplib::Result reply = client.Post(std::string(kPayPath), body, "application/json");
  if (!reply || reply->status != 200) return std::nullopt;
  const Result<Json> json = Json::Parse(reply->body);
  if (!json) return std::nullopt;
  return static_cast<int>((*json)["ret"].AsInteger(-9));
}

std::optional<int> Post(Server& server, const PayOrder& order) {
  return Post(server, ToJson(order).Dump());
}

int64_t Gold(Server& server, const PracticeBot& bot) {
  return Roles::Balance(*server.FindPlayer(bot.GetRole().role_id), Money::kGold);
}

class PayEndpointTest : public testing::Test {
 protected:
  TemporaryFolder folder_;
  std::filesystem::path file_ = folder_.Path() / "save.json";
};

TEST_F(PayEndpointTest, AnOrderIsCreditedOnceWithItsFirstBonusAndTheRecordFollowsTheCredit) {
  const auto server = StartPracticeServer();
  PracticeBot bot(*server, "newcomer");
  const int64_t gold = Gold(*server, bot);
  ASSERT_EQ(bot.Last<SCChongZhiInfo>()->reward_flag, 0u);

  const PayOrder order = OrderOf(bot, "7-1-aa");
  EXPECT_EQ(Post(*server, order), static_cast<int>(PayAnswer::kCredited));
  EXPECT_EQ(Post(*server, order), static_cast<int>(PayAnswer::kAlreadyCredited));
  bot.Wait();
  const SCChongZhiInfo record = *bot.Last<SCChongZhiInfo>();
  EXPECT_EQ(record.history_recharge, kSmallestGold);
  EXPECT_EQ(record.history_recharge_count, 1);
  EXPECT_EQ(record.today_recharge, kSmallestGold);
  EXPECT_EQ(record.reward_flag, 1u);  // The first tier's bonus is used.
  EXPECT_EQ(Gold(*server, bot), gold + kSmallestGold + kSmallestFirstBonus);

  // A second order of the same tier pays its gold without the bonus.
  EXPECT_EQ(Post(*server, OrderOf(bot, "7-1-bb")), static_cast<int>(PayAnswer::kCredited));
  bot.Wait();
  EXPECT_EQ(bot.Last<SCChongZhiInfo>()->history_recharge, 2 * kSmallestGold);
  EXPECT_EQ(Gold(*server, bot), gold + 2 * kSmallestGold + kSmallestFirstBonus);
}

TEST_F(PayEndpointTest, AnOrderThatTheRolesSessionDidNotSignIsRefusedAndChangesNothing) {
  const auto server = StartPracticeServer();
  PracticeBot bot(*server, "newcomer");
  PracticeBot other(*server, "stranger");
  const int64_t gold = Gold(*server, bot);
  ExpectedLog warnings("without a good signature");
  ExpectedLog unreadable("an unreadable order");

  PayOrder unsigned_order = OrderOf(bot, "1-1-a");
  unsigned_order.sign.clear();
  PayOrder forged = OrderOf(bot, "1-1-b");
  forged.sign = PayOrderSign(forged, "guessed key");
  PayOrder raised = OrderOf(bot, "1-1-c");
  raised.money = 648;  // Changed after signing.
  PayOrder borrowed = OrderOf(other, "1-1-d");
  borrowed.role_id = bot.GetRole().role_id;  // Signed by another role's session.
  PayOrder no_tier = OrderOf(bot, "1-1-e", 7);
  for (const PayOrder& order : {unsigned_order, forged, raised, borrowed}) {
    EXPECT_EQ(Post(*server, order), static_cast<int>(PayAnswer::kRefused)) << order.order_id;
  }
  EXPECT_EQ(Post(*server, no_tier), static_cast<int>(PayAnswer::kRefused));
  EXPECT_EQ(Post(*server, "{\"order_id\": 3"), static_cast<int>(PayAnswer::kRefused));
  bot.Wait();
  EXPECT_EQ(bot.Last<SCChongZhiInfo>()->history_recharge, 0);
  EXPECT_EQ(Gold(*server, bot), gold);
  // A refused id may still be paid, once properly signed.
  EXPECT_EQ(Post(*server, OrderOf(bot, "1-1-a")), static_cast<int>(PayAnswer::kCredited));
}

// The server dies after saving a credit and before pushing anything: the next one pays the gold
// exactly once, and still knows the order.
TEST_F(PayEndpointTest, AServerKilledBetweenTheCreditAndThePushPaysTheGoldOnceAfterItsRestart) {
  auto* credited = new (mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                             MAP_SHARED | MAP_ANONYMOUS, -1, 0)) std::atomic<int>(0);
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
    if (Post(*server, OrderOf(bot, "9-9-kill")) == static_cast<int>(PayAnswer::kCredited)) {
      *credited = 1;
    }
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));  // No tick, so no push.
  }
  while (*credited == 0) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the child ended by itself";
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  munmap(credited, sizeof(std::atomic<int>));

  const auto server = StartPracticeServer({.save_file = file_});
  PracticeBot bot(*server, "newcomer");
  EXPECT_EQ(bot.Last<SCChongZhiInfo>()->history_recharge, kSmallestGold);
  EXPECT_EQ(bot.Last<SCChongZhiInfo>()->history_recharge_count, 1);
  EXPECT_EQ(Gold(*server, bot), gold_before + kSmallestGold + kSmallestFirstBonus);
  // The same order, signed again in the new session, is known.
  EXPECT_EQ(Post(*server, OrderOf(bot, "9-9-kill")), static_cast<int>(PayAnswer::kAlreadyCredited));
  bot.Wait();
  EXPECT_EQ(bot.Last<SCChongZhiInfo>()->history_recharge, kSmallestGold);
  EXPECT_EQ(Gold(*server, bot), gold_before + kSmallestGold + kSmallestFirstBonus);
}

// A payment counts toward the VIP levels; a level's gift bag is sold once, and only once reached.
TEST_F(PayEndpointTest, TopUpsRaiseTheVipLevelAndEachReachedLevelSellsItsGiftBagOnce) {
  const auto server = StartPracticeServer();
  PracticeBot bot(*server, "newcomer");
  EXPECT_EQ(Post(*server, OrderOf(bot, "2-2-vip")), static_cast<int>(PayAnswer::kCredited));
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
  bot.Send(CSFetchTouZiJiHuaReward{.plan_type = 0, .seq = 0});
  bot.Send(CSFetchTouZiJiHuaReward{.plan_type = 0, .seq = 0});
  EXPECT_EQ(bot.Last<SCTouzijihuaInfo>()->fetch_flags.at(0), 1u);
  EXPECT_EQ(Gold(*server, bot), 20000 - 1000 + 300);
  bot.Send(CSFetchTouZiJiHuaReward{.plan_type = 5, .seq = 40});
  EXPECT_EQ(bot.Last<SCTouzijihuaInfo>()->fetch_flags.at(0), 1u);
}

}  // namespace
}  // namespace corvanth::practice
