#pragma once

#include <vector>

#include "framework/tables/table.h"

// The blessing gathers' table, as the event's pages show it and the practice server lays the boxes.

namespace corvanth {

struct BlessingGatherOtherRow {
  int box_gather_id = 0;         // The gather objects of the boxes in the scene.
  int box_item_id = 0;           // The gift a box yields: its contents are the rewards shown.
  int finish_reard_item_id = 0;  // The gift whose contents are the finishing reward.
  int flush_pos_x = 0;           // The tile that the go-to action flies to.
  int flush_pos_y = 0;
  int flush_range = 0;
  int scene_id = 0;
  FIELDS(box_gather_id, box_item_id, finish_reard_item_id, flush_pos_x, flush_pos_y, flush_range,
         scene_id)
};

// A box refresh point, and the tile beside it that the attend action flies to.
struct BlessingGatherPointRow {
  int pos = 0;  // 1 to 9.
  int flush_pos_x = 0;
  int flush_pos_y = 0;
  int flush_range = 0;
  int man_pos_x = 0;
  int man_pos_y = 0;
  FIELDS(pos, flush_pos_x, flush_pos_y, flush_range, man_pos_x, man_pos_y)
};

struct BlessingGatherWaveRow {
  int wave_index = 0;
  int num = 0;
  FIELDS(wave_index, num)
};

// The blessing gathers: boxes to gather in one scene while the activity runs.
struct BlessingGatherTable {
  static constexpr TableName kTable{"caishencifuconfig_auto"};
  BlessingGatherOtherRow other;
  std::vector<BlessingGatherPointRow> flush_pos;
  std::vector<BlessingGatherWaveRow> box_flush_num;
  FIELDS(other, flush_pos, box_flush_num)
};

}  // namespace corvanth
