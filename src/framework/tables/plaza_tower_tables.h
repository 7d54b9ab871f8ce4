#pragma once

#include <string>
#include <vector>

#include "framework/tables/table.h"

// The beast plaza's and the tower of demons' tables, yaoshouguangchang_auto and suoyaota_auto:
// their entries, the prices of their doubled rewards and the tower's walls, which the daily
// activity window, the result panel and the tower's scene show, and the practice server charges.

namespace corvanth {

// How the beast plaza or the tower of demons is entered: free entries a day, the ticket shown at
// the gate, and the gold of an entry bought beyond the free ones; and the gold prices of the
// double and triple rewards. The first row counts.
struct DailyEntryOtherRow {
  int free_join_times = 0;
  int juanzhou_itemid = 0;  // 0 for none.
  int buy_times_cost = 0;
  int reward_double_cost = 0;
  int reward_three_cost = 0;
  FIELDS(free_join_times, juanzhou_itemid, buy_times_cost, reward_double_cost, reward_three_cost)
};

// A task of the tower of demons, by the tower's level band and the task's place in it.
struct SuoYaoTaTaskRow {
  int lv_idx = 0;
  int task_index = 0;
  FIELDS(lv_idx, task_index)
};

struct YaoShouGuangChangTable {
  static constexpr TableName kTable{"yaoshouguangchang_auto", TableFolder::kAuto, /*partial=*/true};
  std::vector<DailyEntryOtherRow> other_cfg;
  std::vector<SuoYaoTaTaskRow> task_list;
  FIELDS(other_cfg, task_list)
};

// A band of the tower walled until its stage: four corners, each "x:y" in tiles from the origin
// of the map's picture.
struct SuoYaoTaAreaRow {
  std::string point1;
  std::string point2;
  std::string point3;
  std::string point4;
  FIELDS(point1, point2, point3, point4)
};

// The gates that burn across a band while it is walled: up to six points, "x:y" in tiles of the
// map, an empty one standing for none.
struct SuoYaoTaEffRow {
  int eff_id = 0;
  std::string point1;
  std::string point2;
  std::string point3;
  std::string point4;
  std::string point5;
  std::string point6;
  FIELDS(eff_id, point1, point2, point3, point4, point5, point6)
};

// The tower's entries, and its walls and gates in stage order.
struct SuoYaoTaTable {
  static constexpr TableName kTable{"suoyaota_auto", TableFolder::kAuto, /*partial=*/true};
  std::vector<DailyEntryOtherRow> other_cfg;
  std::vector<SuoYaoTaAreaRow> area_limit;
  std::vector<SuoYaoTaEffRow> eff_pos;
  FIELDS(other_cfg, area_limit, eff_pos)
};

}  // namespace corvanth
