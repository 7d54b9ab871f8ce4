#pragma once

#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The endless realm's table, as its window shows it and the practice server runs the layers.

namespace corvanth {

struct WuJinShenYuOtherRow {
  int ticket_id = 0;  // The item that entering a layer takes.
  FIELDS(ticket_id)
};

// One layer of the endless realm.
struct WuJinBossSceneRow {
  int boss_layer = 0;
  std::string scene_name;
  std::vector<ItemDataWrapper> reward_item;  // From 0; at most three.
  int consum_tickets_num = 0;
  int boss_pos_x = 0;  // Logic tiles.
  int boss_pos_y = 0;
  FIELDS(boss_layer, scene_name, reward_item, consum_tickets_num, boss_pos_x, boss_pos_y)
};

struct WuJinShenYuTable {
  static constexpr TableName kTable{"wujinshenyu_auto"};
  std::vector<WuJinShenYuOtherRow> other;
  std::vector<WuJinBossSceneRow> wujin_boss_scene_cfg;
  FIELDS(other, wujin_boss_scene_cfg)
};

}  // namespace corvanth
