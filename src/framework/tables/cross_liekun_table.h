#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The guild's cross-server hunting ground, of cross_liekun_auto: its zones and bosses as the guild
// windows show them, and as the practice server spawns them and sends players there.

namespace corvanth {

struct CrossLieKunOtherRow {
  int portal_id = 210;                         // The portal's gather kind.
  std::string dec;                             // The activity's description, in HTML-like markup.
  std::map<int, ItemDataWrapper> reward_item;  // What taking part brings, under keys 0 and 1.
  FIELDS(portal_id, dec, reward_item)
};

// One zone of the hunting ground; boss 0 is the zone's chief.
struct CrossLieKunZoneRow {
  int zone = 0;
  int scene_id = 0;
  std::array<int, 5> boss_ids{};
  std::array<std::string, 5> boss_pos{};  // Tile x and y joined by ",".
  static constexpr ColumnName kColumns[] = {{"boss_ids", "boss_id_%d", 0},
                                            {"boss_pos", "boss_pos_%d", 0}};
  FIELDS(zone, scene_id, boss_ids, boss_pos)
};

struct CrossLieKunBossRow {
  int boss_id = 0;
  std::string name;
  int zone = 0;
  int index = 0;  // 1 the chief, 2 to 5 the others.
  int scene_id = 0;
  int big_icon = 0;
  int view_resouce = 0;
  double scale = 1;
  int adjust_x = 0;
  int adjust_height = 0;
  std::string drop_item_list;  // Item ids joined by "|".
  int x_pos = 0;
  int y_pos = 0;
  FIELDS(boss_id, name, zone, index, scene_id, big_icon, view_resouce, scale, adjust_x,
         adjust_height, drop_item_list, x_pos, y_pos)
};

struct CrossLieKunTable {
  static constexpr TableName kTable{.name = "cross_liekun_auto", .partial = true};
  CrossLieKunOtherRow other;
  std::vector<CrossLieKunZoneRow> zone;
  std::vector<CrossLieKunBossRow> cross_boss_information;
  FIELDS(other, zone, cross_boss_information)
};

}  // namespace corvanth
