#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/config_manager.h"
#include "framework/tables/cross_shengyin_table.h"

// What the lobby makes of the ShengYin grounds' sheets.

namespace corvanth {

// A boss of the lobby's list: its listed spawn row with its monster's figures.
struct ShengYinBossEntry {
  int layer = 1;
  int boss_index = 0;
  int boss_id = 0;
  int x_pos = 0;
  int y_pos = 0;
  std::string name;
  std::vector<int> drop_item_list;
  int big_icon = 0;
  int view_resouce = 0;
  int adjust_x = 0;
  int adjust_height = 0;
  double scale = 1;
  int scene_id = 0;
  ShengYinMonsterRow figures;
};

}  // namespace corvanth
