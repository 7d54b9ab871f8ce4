#pragma once

#include <cstdint>

#include "base/token.h"

namespace corvanth {

class BaguaData;

// The two hunts, asked the same way from the hunt tab and from the result's "again" button:
// whenever gold pays, the player confirms the price first; a due free hunt or a held ten-hunt
// charm goes at once.
namespace BaguaHunts {

// Gold for finishing the running free-hunt wait now: each started minute at the table's price.
int64_t EarlyHuntGold(const BaguaData& data, double server_time);
// The dialog, when one is asked, lives as long as the token.
[[nodiscard]] Token HuntOnce(const BaguaData& data);
// The tab asks, whether a charm or gold pays; the result's "again" asks only when gold pays.
[[nodiscard]] Token HuntTen(const BaguaData& data, bool asks);
bool HoldsTenHuntItem(const BaguaData& data);

}  // namespace BaguaHunts
}  // namespace corvanth
