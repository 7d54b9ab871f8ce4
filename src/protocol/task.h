#pragma once

#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The item that a flight by shoe spends.
namespace corvanth::COMMON_CONSTS {

inline constexpr int FLY_PROP_ID = 27582;  // The flying shoe.

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

// A task that the role has accepted.
struct TaskInfo {
  int task_id = 0;
  int progress_num = 0;
  bool is_complete = false;  // Its goal is met, and it waits to be handed in.
  FIELDS(task_id, progress_num, is_complete)
};

// The role's whole record, sent on entering the game.
struct SCTaskListAck {
  static constexpr MessageType kType = MessageBlock::kTask + 1;
  std::vector<TaskInfo> accepted;
  std::vector<int> completed_ids;
  FIELDS(accepted, completed_ids)
};

struct SCTaskInfo {
  static constexpr MessageType kType = MessageBlock::kTask + 2;
  int reason = 0;  // A DATALIST_CHANGE_REASON of GameEnum; a task is removed by handing it in.
  TaskInfo task;
  FIELDS(reason, task)
};

struct SCAcceptableTaskList {
  static constexpr MessageType kType = MessageBlock::kTask + 3;
  std::vector<int> task_ids;
  FIELDS(task_ids)
};

// Answered by a reset of the position, or by a change of scene.
struct CSFlyByShoe {
  static constexpr MessageType kType = MessageBlock::kTask + 49;
  int scene_id = 0;
  int pos_x = 0;
  int pos_y = 0;
  int item_index = -1;  // The grid of the shoe to use up; -1 for none.
  int auto_buy = 0;     // 1 buys the shoe.
  FIELDS(scene_id, pos_x, pos_y, item_index, auto_buy)
};

struct CSTaskAccept {
  static constexpr MessageType kType = MessageBlock::kTask + 50;
  int task_id = 0;
  FIELDS(task_id)
};

struct CSTaskCommit {
  static constexpr MessageType kType = MessageBlock::kTask + 51;
  int task_id = 0;
  FIELDS(task_id)
};

}  // namespace corvanth
