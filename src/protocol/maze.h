#pragma once

#include <cstdint>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// Asks for the maze board.
struct CSQueryMaze {
  static constexpr MessageType kType = MessageBlock::kMaze + 1;
  FIELDS()
};

// Steps towards a cell of the board; the server walks the player there or refuses.
struct CSMoveMaze {
  static constexpr MessageType kType = MessageBlock::kMaze + 2;
  int target_x = 0;
  int target_y = 0;
  FIELDS(target_x, target_y)
};

// Buys one more move for today.
struct CSBuyMaze {
  static constexpr MessageType kType = MessageBlock::kMaze + 3;
  FIELDS()
};

// Claims a score reward by its seq.
struct CSFetchMazeJifenReward {
  static constexpr MessageType kType = MessageBlock::kMaze + 4;
  int seq = 0;
  FIELDS(seq)
};

// One cell of the board as the server holds it.
struct MazeGridCell {
  int state = 0;  // A MAZE_STATE.
  FIELDS(state)
};

// The whole board: sent on request, after every move or purchase, and when a new day resets it.
struct SCMazeInfo {
  static constexpr MessageType kType = MessageBlock::kMaze + 5;
  int reason = 0;                  // A MAZE_REASON: why it was sent.
  uint32_t jifen_reward_flag = 0;  // Bit s set: the score reward of seq s is fetched.
  int shown_box_x = 0;             // The cell hinted as holding the next box.
  int shown_box_y = 0;
  int today_item_count = 0;
  int today_coin = 0;
  int buy_times = 0;  // Moves bought today.
  int curr_x = 0;     // The player's cell.
  int curr_y = 0;
  int jifen = 0;
  int move_times = 0;                                // Moves spent today.
  std::vector<std::vector<MazeGridCell>> maze_grid;  // By x, then y, both from 0.
  FIELDS(reason, jifen_reward_flag, shown_box_x, shown_box_y, today_item_count, today_coin,
         buy_times, curr_x, curr_y, jifen, move_times, maze_grid)
};

// What the last step found.
struct SCMazeMoveResult {
  static constexpr MessageType kType = MessageBlock::kMaze + 6;
  int result = 0;  // A MAZE_RET.
  int param = 0;   // Its amount: items, coin or moves.
  FIELDS(result, param)
};

}  // namespace corvanth
