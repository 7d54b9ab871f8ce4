#pragma once

#include <cstdint>
#include <string>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// The four flowers, from the single rose up: consecutive item ids.
namespace FLOWER {
inline constexpr int FLOWER_START_ID = 26903;
inline constexpr int FLOWER_TYPE_NUM = 4;
}  // namespace FLOWER

// One flower to a player. `grid_index` -1 when the bag holds none: the server buys it.
struct CSGiveFlower {
  static constexpr MessageType kType = MessageBlock::kFlower + 1;
  int grid_index = -1;
  int item_id = 0;
  int64_t target_uid = 0;
  int is_anonymity = 0;
  int is_marry = 0;
  FIELDS(grid_index, item_id, target_uid, is_anonymity, is_marry)
};

// A flower given: to both players, and for the two largest to everybody.
struct SCGiveFlower {
  static constexpr MessageType kType = MessageBlock::kFlower + 2;
  std::string from_name;
  int64_t from_uid = 0;
  std::string target_name;
  int64_t target_uid = 0;
  int item_id = 0;
  FIELDS(from_name, from_uid, target_name, target_uid, item_id)
};

}  // namespace corvanth
