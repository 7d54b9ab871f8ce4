/*
 * Looks up a right's worth by level and gathers a gift bag's parallel slot columns into items.
 */
#include "framework/tables/vip_table.h"

#include "base/maths.h"

namespace corvanth {

int VipRightRow::AtLevel(int vip_level) const {
  return At(params, vip_level) ? params[vip_level] : 0;
}

std::vector<ItemDataWrapper> VipLevelRewardRow::Items() const {
  std::vector<ItemDataWrapper> items;
  for (size_t slot = 0; slot < item_ids.size(); ++slot) {
    // An id of 0 is an empty slot, skipped without ending the loop: ids {5, 0, 7} give two items.
    if (item_ids[slot] == 0) continue;
    items.push_back({.item_id = item_ids[slot],
                     .num = slot < item_nums.size() ? item_nums[slot] : 1,
                     .is_bind = slot < item_binds.size() ? item_binds[slot] : 0});
  }
  return items;
}

}  // namespace corvanth
