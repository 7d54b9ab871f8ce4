#pragma once

#include <string>

#include "framework/util/time_util.h"

namespace corvanth {

// A dungeon's best clear as the entry pop-ups show it: empty until someone has one.
inline std::string BestTimeText(int seconds) {
  return seconds == 0 ? std::string() : TimeUtil::FormatSecond2Str(seconds);
}

}  // namespace corvanth
