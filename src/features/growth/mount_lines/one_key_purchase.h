#pragma once

#include <cstdint>

namespace corvanth {

// The offer that ends a one-key raising which ran out of its items: players whose recharge reaches
// the threshold get the quick-buy view, the others the purchase view for players below it.
void OfferStarItems(int item_id, int count, int line, int64_t recharge_threshold);

}  // namespace corvanth
