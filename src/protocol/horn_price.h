#pragma once

#include "protocol/chat.h"

namespace corvanth {

// A horn costs one of the item, or else that much unbound gold.
struct HornPrice {
  int item_id = 0;
  int64_t gold = 0;

  static constexpr HornPrice Of(SPEAKER_TYPE type) {
    if (type == SPEAKER_TYPE::SPEAKER_TYPE_CROSS) return {26150, 30000};
    return {26151, 15000};
  }
};

}  // namespace corvanth
