#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"

// The ShengYin grounds' sheets: the bosses' spawn points, their seal figures, the tickets of each
// entry of the day, the entries a day by VIP level and the energy and totem settings, as the boss
// windows show them and the practice server keeps the grounds.

namespace corvanth {

struct ShengYinOtherRow {
  int ticketid = 0;
  int init_jingli = 0;
  int kill_jingli = 0;
  int refresh_in_minute = 0;
  int totem_exist_time = 0;  // Seconds.
  FIELDS(ticketid, init_jingli, kill_jingli, refresh_in_minute, totem_exist_time)
};

// One spawn point of a boss. Of a boss's rows, the one with ui_show 1 is the one the lobby lists.
struct ShengYinSpawnRow {
  int boss_id = 0;
  std::string name;
  int level = 1;  // The layer, 1 to 3.
  int scene_id = 0;
  int x_pos = 0;
  int y_pos = 0;
  int ui_show = 0;
  int big_icon = 0;
  int view_resouce = 0;
  double scale = 1;
  int adjust_x = 0;
  int adjust_height = 0;
  std::string drop_item_list;  // Item ids joined by "|".
  int boss_index = 0;
  FIELDS(boss_id, name, level, scene_id, x_pos, y_pos, ui_show, big_icon, view_resouce, scale,
         adjust_x, adjust_height, drop_item_list, boss_index)
};

struct ShengYinMonsterRow {
  int monsterid = 0;
  int64_t shengming = 0;
  int64_t gongji = 0;
  int damage_type = 0;
  int64_t yaolichuantou = 0;
  int64_t yaolidikang = 0;
  int64_t molichuantou = 0;
  int64_t molidikang = 0;
  int64_t shenlichuantou = 0;
  int64_t shenlidikang = 0;
  FIELDS(monsterid, shengming, gongji, damage_type, yaolichuantou, yaolidikang, molichuantou,
         molidikang, shenlichuantou, shenlidikang)
};

struct ShengYinTicketRow {
  int enter_count = 0;  // The entry of the day, from 1.
  int need_ticket = 0;
  FIELDS(enter_count, need_ticket)
};

struct ShengYinEnterRow {
  int vip_level = 0;
  int enter_times = 0;
  FIELDS(vip_level, enter_times)
};

struct CrossShengYinTable {
  static constexpr TableName kTable{.name = "cross_shengyin_auto", .partial = true};
  std::vector<ShengYinOtherRow> other;
  std::vector<ShengYinSpawnRow> Interface_show;
  std::vector<ShengYinMonsterRow> monster_cfg;
  std::vector<ShengYinTicketRow> ticket_cfg;
  std::vector<ShengYinEnterRow> enter_cfg;
  FIELDS(other, Interface_show, monster_cfg, ticket_cfg, enter_cfg)
};

}  // namespace corvanth
