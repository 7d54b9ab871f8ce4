#pragma once

#include <vector>

#include "base/json.h"
#include "base/result.h"
#include "protocol/common_struct.h"

namespace corvanth {

// A sheet's reward written as one item record or as a list of them, read as a list: a lone record
// is a list of one, and no reward an empty list. Anything else fails.
inline Result<std::vector<ItemDataWrapper>> ReadRewardItems(const Json& reward_item) {
  if (reward_item.IsNull()) return std::vector<ItemDataWrapper>{};
  Json list;
  if (reward_item.IsObject()) {
    list.Append(reward_item);
  } else {
    list = reward_item;
  }
  return FromJson<std::vector<ItemDataWrapper>>(list, UnknownKeys::kIgnore);
}

}  // namespace corvanth
