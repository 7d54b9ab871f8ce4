#include "features/growth/mount_lines/one_key_purchase.h"

#include "base/event_bus.h"
#include "player/items/bag_ctrl.h"
#include "player/shop/operate_results.h"
#include "player/vip/money_path.h"

namespace corvanth {

// A player with no recharge record counts as below every threshold.
void OfferStarItems(int item_id, int count, int line, int64_t recharge_threshold) {
  const std::optional<int64_t> paid = MoneyPath::HistoryRecharge();
  if (paid && *paid >= recharge_threshold) {
    return GlobalEventSystem::Fire(KnapsackEventType::KNAPSACK_LECK_ITEM, item_id, count);
  }
  QuickBuy::Instance().open_no_recharge_item(item_id, count, line);
}

}  // namespace corvanth
