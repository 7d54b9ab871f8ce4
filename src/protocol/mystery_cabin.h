#pragma once

#include <cstdint>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// The cabin's state: the pending task notices, the current task and when the next one comes.
struct SCMysteryCabinInfo {
  static constexpr MessageType kType = MessageBlock::kMysteryCabin + 1;
  int notice_task_count = 0;
  int finish_task_count = 0;
  int64_t next_task_notice_timestamp = 0;    // Server seconds.
  int64_t next_task_continue_timestamp = 0;  // Server seconds until which the task lasts.
  int task_type = 0;                         // 1 a purchase offer, above 1 a power challenge.
  int is_task_finish = 0;
  int mystery_cabin_is_open = 0;
  int64_t param1 = 0;  // The price asked, or the target combat power.
  int param2 = 0;      // The task's number: the table rows' task_count.
  FIELDS(notice_task_count, finish_task_count, next_task_notice_timestamp,
         next_task_continue_timestamp, task_type, is_task_finish, mystery_cabin_is_open, param1,
         param2)
};

// Asks for the cabin's state.
struct CSMysteryCabinGetTaskReq {
  static constexpr MessageType kType = MessageBlock::kMysteryCabin + 2;
  FIELDS()
};

// Takes the current task (buys or claims it, is_get_task 1) or gives it up (0).
struct CSMysteryCabinReq {
  static constexpr MessageType kType = MessageBlock::kMysteryCabin + 3;
  int task_type = 0;
  int is_get_task = 0;
  FIELDS(task_type, is_get_task)
};

}  // namespace corvanth
