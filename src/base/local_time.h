#pragma once

#include <cstdint>

namespace corvanth {

// The start of the local day that lies `days_later` after the one holding `time`. Seconds since
// 1970.
int64_t LocalMidnight(double time, int days_later = 0);

}  // namespace corvanth
