#include "features/growth/mount_lines/one_key_purchase.h"

#include "base/event_bus.h"
#include "features/guidance/popups/guide_popups.h"
#include "player/items/bag_ctrl.h"
#include "player/shop/operate_results.h"

namespace corvanth {

// A player with no recharge record counts as below every threshold.
void OfferStarItems(int item_id, int count, int line, int64_t recharge_threshold) {
  const GuidePopups* popups = GuidePopups::TryInstance();
  const std::optional<int64_t> paid = popups ? popups->history_recharge() : std::nullopt;
  if (paid && *paid >= recharge_threshold) {
    return GlobalEventSystem::Fire(KnapsackEventType::KNAPSACK_LECK_ITEM, item_id, count);
  }
  QuickBuy::Instance().open_no_recharge_item(item_id, count, line);
}

}  // namespace corvanth
