#pragma once

#include <cstdint>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The cross-server ShengYin grounds: energy spent on kills, and totems that stand and fall.

namespace corvanth {

// opera_type is a SHENGYINFB_TYPE_*.
struct CSCrossShengYinFbReq {
  static constexpr MessageType kType = MessageBlock::kBoss + 16;
  int opera_type = 0;
  FIELDS(opera_type)
};

// When the totems next change: status 0 while they stand and the time is their end, anything else
// while they are gone and the time is their return.
struct SCCrossShengYinFbTime {
  static constexpr MessageType kType = MessageBlock::kBoss + 100;
  int status = 0;
  int64_t next_timestamp = 0;  // Server seconds; 0 for none.
  FIELDS(status, next_timestamp)
};

struct SCCrossShengYinFbRoleInfo {
  static constexpr MessageType kType = MessageBlock::kBoss + 101;
  int jingli = 0;    // The role's energy left in the ground.
  int totem_id = 0;  // The scene object of the totem the role holds; 0 for none.
  FIELDS(jingli, totem_id)
};

struct ShengYinTotem {
  int pos_index = 0;    // The spawn row it stands at, from 1, in the ground's table order.
  int totem_type = 0;   // 0 none, 1 gold, 2 silver.
  int totem_objid = 0;  // The totem's object in the scene.
  int owner_id = 0;     // The object of the role that holds it; 0 while nobody does.
  FIELDS(pos_index, totem_type, totem_objid, owner_id)
};

struct SCCrossShengYinFbTotemInfo {
  static constexpr MessageType kType = MessageBlock::kBoss + 102;
  int totem_count = 0;  // What the server claims; the list is what counts.
  std::vector<ShengYinTotem> totem_list;
  FIELDS(totem_count, totem_list)
};

}  // namespace corvanth
