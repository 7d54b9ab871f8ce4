/*
 * Drives a running client through two paths: server operation results handed to listeners by
 * operation, and the purchase offer that opens when an item is lacking. Lack fires the shortage
 * event, and the tests then read the window, the tip and the requests sent. The waits let the
 * interface catch up before it is read.
 */
#include "app/client.h"
#include "base/event_bus.h"
#include "player/items/bag_ctrl.h"
#include "player/shop/operate_results.h"
#include "protocol/operate_result.h"
#include "protocol/shop.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

using Op = MODULE_OPERATE_TYPE;

constexpr int kHerb = 22001;          // Sold for 1 gold.
constexpr int kBeforeRange = 26370;   // Just before the earn-only range, and not in the shop.
constexpr int kUnsoldGem = 26326;     // A ruby that only drops.
constexpr int kFirstInRange = 26371;  // Earn-only.
constexpr int kInRange = 26375;
constexpr int kMarketOnly = 24001;  // Of the category that is never offered.
constexpr int kUnknown = 26395;

// Fires the shortage event directly, so a test reaches the offer without having to use up an item
// first.
void Lack(int item_id, int count = 0) {
  GlobalEventSystem::Fire(KnapsackEventType::KNAPSACK_LECK_ITEM, item_id, count);
}

class QuickBuyTest : public ClientTest {};

TEST_F(QuickBuyTest, OperationResultsReachOnlyTheirListeners) {
  // Declared before the scope that holds the listeners, so it is destroyed after them and their
  // captured reference stays valid.
  std::vector<std::pair<Op, int>> heard;
  Scope listening;
  for (const Op op : {Op::OP_SHITU_UPLEVEL, Op::OP_ADVANCED_UPGRADE, Op::OP_MULTI_MOUNT_UPGRADE}) {
    listening += OperateResults::Listen(
        op, [&heard](const SCOperateResult& got) { heard.emplace_back(got.operate, got.param1); });
  }
  // 3 names no operation, 22 one that nobody answers, 20 a pet that this build lacks.
  for (const int code : {3, 22, 20, 28, 40, 14}) {
    Push(SCOperateResult{.operate = static_cast<Op>(code), .result = 1, .param1 = 5});
  }
  // Comparing the whole list checks three things at once: each listener heard its own code, in the
  // order pushed, and the first three codes reached nobody.
  EXPECT_EQ(heard, (std::vector<std::pair<Op, int>>{{Op::OP_SHITU_UPLEVEL, 5},
                                                    {Op::OP_ADVANCED_UPGRADE, 5},
                                                    {Op::OP_MULTI_MOUNT_UPGRADE, 5}}));
}

TEST_F(QuickBuyTest, TheOfferIsOnlyForWhatTheShopSells) {
  struct Case {
    int item_id;
    bool opens;
    bool tips;
  };
  // There are three outcomes: the offer opens, a tip refuses, or nothing is shown at all, as for
  // kUnknown and kMarketOnly.
  for (const Case& each :
       {Case{kHerb, true, false}, Case{kBeforeRange, false, true}, Case{kUnsoldGem, false, true},
        Case{kFirstInRange, false, true}, Case{kInRange, false, true}, Case{kUnknown, false, false},
        Case{kMarketOnly, false, false}}) {
    SCOPED_TRACE(each.item_id);
    Lack(each.item_id, 2);
    Wait(0.5);
    EXPECT_EQ(IsShown("QuickBuy/btn_buy"), each.opens);
    EXPECT_EQ(Shows("You cannot buy this item"), each.tips);
    if (each.opens) Tap("QuickBuy/btn_close_window");
    // Leaves time for a tip to go before the next case. kUnknown must show none and comes straight
    // after kInRange, which shows one.
    Wait(4);
  }
}

TEST_F(QuickBuyTest, BuysTheCountAskedAndRemembersAutoBuy) {
  Lack(kHerb);  // No count: the offer starts at one.
  Wait(0.5);
  EXPECT_EQ(TextOf("QuickBuy/btn_count"), "1");
  // Two taps on plus raise the count from 1 to 3, which is the item_num the request must carry.
  Play("tap QuickBuy/btn_plus\ntap QuickBuy/btn_plus\ntap QuickBuy/check_auto_buy");
  EXPECT_TRUE(QuickBuy::GetAutoBuyFlag());
  Tap("QuickBuy/btn_buy");
  ASSERT_EQ(Sent().Count<CSShopBuy>(), 1);
  EXPECT_EQ(Sent().Last<CSShopBuy>()->item_id, kHerb);
  EXPECT_EQ(Sent().Last<CSShopBuy>()->item_num, 3);
  EXPECT_FALSE(IsShown("QuickBuy/btn_buy"));

  // Growth lines that a role without a top-up sends elsewhere.
  QuickBuy::Instance().open_no_recharge_item(kHerb, 4, 11);
  Wait(0.5);
  EXPECT_EQ(TextOf("QuickBuyNoFirstRecharge/btn_count"), "4");
  EXPECT_TRUE(IsShown("QuickBuyNoFirstRecharge/btn_recharge"));
}

class FreeQuickBuyTest : public ClientTest {
  void Configure(ClientOptions& options) override { options.settings.is_free_version = true; }
};

TEST_F(FreeQuickBuyTest, AFreeBuildKeepsTheOfferClosed) {
  // The same item and count open the offer in the ordinary build, so only the free version setting
  // can account for it staying closed.
  Lack(kHerb, 2);
  Wait(0.5);
  EXPECT_FALSE(IsShown("QuickBuy"));
}

}  // namespace
}  // namespace corvanth
