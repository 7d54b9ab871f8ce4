#pragma once

#include <map>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The maze treasure hunt's table, as its window shows it and the practice server runs the hunt.

namespace corvanth {

struct MazeOtherRow {
  int box_item_id = 0;  // What a step can find; shown by name with " X" and the count found.
  int find_item_count = 0;
  int item1 = 0;  // The showcase, in this order.
  int item2 = 0;
  int item3 = 0;
  FIELDS(box_item_id, find_item_count, item1, item2, item3)
};

// The price of one purchase of extra moves, by its ordinal from 1.
struct MazeBuyTimesRow {
  int buy_times = 0;
  int gold = 0;
  int bind_gold = 0;
  FIELDS(buy_times, gold, bind_gold)
};

struct MazeScoreRewardRow {
  int seq = 0;  // Its fetched flag is found by it.
  int need_jifen = 0;
  ItemDataWrapper reward_item;
  FIELDS(seq, need_jifen, reward_item)
};

struct MazeBoxRow {
  FIELDS()
};

// The maze treasure hunt.
struct MazeTable {
  static constexpr TableName kTable{"mazeconfig_auto"};
  MazeOtherRow other;
  std::vector<MazeBuyTimesRow> buy_times;
  std::map<int, MazeScoreRewardRow> jifen_reward;  // Keys from 0, read in key order.
  std::vector<MazeBoxRow> box;
  FIELDS(other, buy_times, jifen_reward, box)
};

}  // namespace corvanth
