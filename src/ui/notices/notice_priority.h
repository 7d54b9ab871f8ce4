#pragma once

namespace corvanth {

// Which of the waiting notices rolls first: the smaller number.
enum class GUNDONGYOUXIAN { SYSTEM_TYPE = 1, ACTIVITY_TYPE = 2, HEARSAY_TYPE = 3 };

}  // namespace corvanth
