#pragma once

#include <array>
#include <vector>

#include "base/fields.h"
#include "framework/tables/row_check.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The tables of the battle events of the cross server: the mass battle, the night fight, the maze
// palace, tower defence and the weekly ranking rewards. No feature reads them yet; the first that
// does moves its record into its folder.
namespace corvanth {

struct CrossSwitchRow {
  int is_open = 0;  // The event's switch.
  FIELDS(is_open)
};

// A table that holds no more than its switch, and days of opening whose columns are the server's.
struct CrossMessBattleTable {
  static constexpr TableName kTable{.name = "cross_mess_batlle_auto", .partial = true};
  CrossSwitchRow other;
  FIELDS(other)
};

struct CrossNightFightTable {
  static constexpr TableName kTable{.name = "cross_night_fight_auto", .partial = true};
  CrossSwitchRow other;
  FIELDS(other)
};

// A layer of one mode of the maze palace. A door at (0, 0) is no door; a boss of 0 none.
struct MiGongLayerRow {
  static constexpr int kDoors = 5;
  static constexpr ColumnName kColumns[] = {{"door_x", "door%d_x", 1}, {"door_y", "door%d_y", 1}};
  int mode = 0;   // 0 to 2.
  int layer = 0;  // 0 to 6.
  int layer_type = 0;
  int scene_id = 0;
  int enter_pos_x = 0;
  int enter_pos_y = 0;
  std::array<int, kDoors> door_x{};
  std::array<int, kDoors> door_y{};
  int boss_id = 0;
  int boss_pos_x = 0;
  int boss_pos_y = 0;
  FIELDS(mode, layer, layer_type, scene_id, enter_pos_x, enter_pos_y, door_x, door_y, boss_id,
         boss_pos_x, boss_pos_y)

  bool HasDoor(int door) const { return door_x.at(door) != 0 || door_y.at(door) != 0; }

  Result<> AfterRead() const {
    return RowCheck()
        .Range("mode", mode, 0, 2)
        .Range("layer", layer, 0, 6)
        .Range("layer_type", layer_type, 0, 2)
        .Done();
  }
};

struct MiGongModeRow {
  int mode = 0;
  int free_join_times = 0;
  int time = 0;  // Seconds that the mode lasts.
  ItemDataWrapper reward_item1;
  ItemDataWrapper reward_item2;
  ItemDataWrapper reward_item3;
  FIELDS(mode, free_join_times, time, reward_item1, reward_item2, reward_item3)

  Result<> AfterRead() const { return RowCheck().Range("mode", mode, 0, 2).Done(); }
};

struct MiGongXianFuTable {
  static constexpr TableName kTable{.name = "cross_migongxianfu_auto", .partial = true};
  CrossSwitchRow other;
  std::vector<MiGongLayerRow> layer_list;
  std::vector<MiGongModeRow> mode_list;
  FIELDS(other, layer_list, mode_list)
};

struct TowerDefendOtherRow {
  int team_enter_sceneid = 0;
  int team_birth_pos_x = 0;
  int team_birth_pos_y = 0;
  int team_life_tower_monster_id = 0;
  int life_tower_monster_id = 0;
  int first_wave_s = 0;
  int free_join_times = 0;
  int auto_item_id = 0;
  int auto_item_count = 0;
  int auto_fb_empty_grid = 0;  // Free bag cells that the automatic run needs.
  FIELDS(team_enter_sceneid, team_birth_pos_x, team_birth_pos_y, team_life_tower_monster_id,
         life_tower_monster_id, first_wave_s, free_join_times, auto_item_id, auto_item_count,
         auto_fb_empty_grid)
};

// A wave of one difficulty: a monster and a count for each of three lanes.
struct TowerDefendWaveRow {
  static constexpr int kLanes = 3;
  static constexpr ColumnName kColumns[] = {{"monster_ids", "monster_id_%d", 0},
                                            {"monster_counts", "monster_count_%d", 0}};
  int level = 0;
  int wave = 0;  // From 0.
  int wave_level = 0;
  std::array<int, kLanes> monster_ids{};
  std::array<int, kLanes> monster_counts{};
  int next_wave_s = 0;
  FIELDS(level, wave, wave_level, monster_ids, monster_counts, next_wave_s)

  Result<> AfterRead() const {
    RowCheck check;
    for (const int count : monster_counts) check.AtLeast("monster_count", count, 0);
    return check.AtLeast("wave", wave, 0).AtLeast("next_wave_s", next_wave_s, 0).Done();
  }
};

struct TowerDefendTable {
  static constexpr TableName kTable{.name = "cross_towerdefend_auto", .partial = true};
  TowerDefendOtherRow other;
  std::vector<TowerDefendWaveRow> wave_list;
  FIELDS(other, wave_list)
};

struct CrossWeekRewardRow {
  int rank_idx = 0;  // The place, from 0.
  int rank_type = 0;
  ItemDataWrapper reward_item;
  FIELDS(rank_idx, rank_type, reward_item)

  Result<> AfterRead() const { return RowCheck().AtLeast("rank_idx", rank_idx, 0).Done(); }
};

struct CrossRankWeekRewardTable {
  static constexpr TableName kTable{"cross_rank_week_reward_auto"};
  std::vector<CrossWeekRewardRow> reward;
  FIELDS(reward)
};

}  // namespace corvanth
