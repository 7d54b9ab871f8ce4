#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/fields.h"
#include "base/geometry.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The team dungeons' tables, as their panels show them and the practice server runs them.

namespace corvanth {

// A difficulty of a team dungeon and what clearing it gives, each reward when present.
struct TeamFbModeRow {
  int mode = 0;
  int boss_id = 0;  // The altar's boss; the maze names its bosses by layer.
  int time = 0;     // Seconds that a maze run lasts.
  std::optional<ItemDataWrapper> reward_item1;
  std::optional<ItemDataWrapper> reward_item2;
  std::optional<ItemDataWrapper> reward_item3;
  FIELDS(mode, boss_id, time, reward_item1, reward_item2, reward_item3)
};

// A layer of the team maze: up to five doors, at tile positions; 0 for a door the layer lacks.
struct MgxfLayerRow {
  static constexpr int kDoors = 5;
  int mode = 0;
  int layer = 0;
  int layer_type = 0;  // 0 a layer of doors, 1 and 2 a boss's.
  int scene_id = 0;
  int boss_id = 0;
  int boss_pos_x = 0;
  int boss_pos_y = 0;
  int enter_pos_x = 0;
  int enter_pos_y = 0;
  int door1_x = 0, door1_y = 0, door2_x = 0, door2_y = 0, door3_x = 0, door3_y = 0;
  int door4_x = 0, door4_y = 0, door5_x = 0, door5_y = 0;
  FIELDS(mode, layer, layer_type, scene_id, boss_id, boss_pos_x, boss_pos_y, enter_pos_x,
         enter_pos_y, door1_x, door1_y, door2_x, door2_y, door3_x, door3_y, door4_x, door4_y,
         door5_x, door5_y)

  // Door `index`, from 0; none past the fifth. A coordinate at or below 0 means no door.
  std::optional<TilePos> Door(int index) const {
    const std::array<TilePos, kDoors> doors = {TilePos{door1_x, door1_y},
                                               {door2_x, door2_y},
                                               {door3_x, door3_y},
                                               {door4_x, door4_y},
                                               {door5_x, door5_y}};
    if (index < 0 || index >= kDoors) return std::nullopt;
    const TilePos door = doors[static_cast<size_t>(index)];
    if (door.x <= 0 || door.y <= 0) return std::nullopt;
    return door;
  }
};

struct MgxfTeamFbTable {
  // The server reads the rest: entries, times and bosses.
  static constexpr TableName kTable{.name = "migongxianfuteamfbconfig_auto", .partial = true};
  std::vector<TeamFbModeRow> mode_list;
  std::vector<MgxfLayerRow> layer_list;
  FIELDS(mode_list, layer_list)
};

struct YsjtTeamFbTable {
  static constexpr TableName kTable{"yaoshoujitanteamfbconfig_auto"};
  std::vector<TeamFbModeRow> mode_list;
  FIELDS(mode_list)
};

// A wave of the team experience dungeon: what reaching it gives the one who opened the run, and
// what it gives those who came to assist.
struct WujinjitanWaveRow {
  int wave = 0;
  ItemDataWrapper open_reward;
  ItemDataWrapper assist_reward;
  FIELDS(wave, open_reward, assist_reward)
};

struct WujinjitanTeamFbTable {
  // The hall reads the day's entries from the same table.
  static constexpr TableName kTable{.name = "teamwujinjitanfbconfig_auto", .partial = true};
  std::vector<WujinjitanWaveRow> wave;
  FIELDS(wave)
};

}  // namespace corvanth
