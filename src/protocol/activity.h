#pragma once

#include <cstdint>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// A room of an activity that runs in several at once.
enum ACTIVITY_ROOM_STATUS : int {
  ACTIVITY_ROOM_STATUS_CLOSE = 0,
  ACTIVITY_ROOM_STATUS_OPEN = 1,
};

// An activity's status has changed, or is told again. `status` is an ACTIVITY_STATUS.
struct SCActivityStatus {
  static constexpr MessageType kType = MessageBlock::kActivity + 1;
  int activity_type = 0;
  int status = 0;
  int64_t next_status_switch_time = 0;
  int64_t param_1 = 0;  // When it starts.
  int64_t param_2 = 0;  // When it ends.
  int open_type = 0;
  FIELDS(activity_type, status, next_status_switch_time, param_1, param_2, open_type)
};

struct ActivityRoomEntry {
  int index = 0;  // Sent back on entering.
  int is_open = 0;
  int role_num = 0;
  FIELDS(index, is_open, role_num)
};

struct SCActivityRoomStatusAck {
  static constexpr MessageType kType = MessageBlock::kActivity + 2;
  int activity_type = 0;
  int room_user_max = 0;
  std::vector<ActivityRoomEntry> room_status_list;
  FIELDS(activity_type, room_user_max, room_status_list)
};

struct SCCrossRandActivityStatus {
  static constexpr MessageType kType = MessageBlock::kActivity + 3;
  int activity_type = 0;
  int status = 0;
  int64_t begin_time = 0;
  int64_t end_time = 0;
  FIELDS(activity_type, status, begin_time, end_time)
};

struct SCMonsterInvadeTimeNotice {
  static constexpr MessageType kType = MessageBlock::kActivity + 4;
  int64_t next_monster_invade_time = 0;
  FIELDS(next_monster_invade_time)
};

struct CSActivityRoomStatusReq {
  static constexpr MessageType kType = MessageBlock::kActivity + 5;
  int activity_type = 0;
  FIELDS(activity_type)
};

struct CSActivityEnterReq {
  static constexpr MessageType kType = MessageBlock::kActivity + 6;
  int activity_type = 0;
  int room_index = 0;
  FIELDS(activity_type, room_index)
};

}  // namespace corvanth
