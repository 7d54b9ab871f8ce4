#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The tables of the guild's own scenes, as far as the guild model reads them: the secret realm's
// waves, the forbidden ground's platforms and rewards, and the cross-server hunting ground.
namespace corvanth {

struct GuildFbWaveRow {
  int wave = 0;               // From 0.
  int guild_level_limit = 0;  // The lowest guild level that faces the wave.
  FIELDS(wave, guild_level_limit)
};

struct GuildFbTable {
  static constexpr TableName kTable{.name = "guildfb_auto", .partial = true};
  std::vector<GuildFbWaveRow> wave_cfg;
  FIELDS(wave_cfg)
};

struct JiuSheDaoPlatformRow {
  int platform = 0;
  int has_box = 1;  // 1 when it holds a treasure box.
  int relive_x = 0;
  int relive_y = 0;
  FIELDS(platform, has_box, relive_x, relive_y)
};

struct JiuSheDaoFubenRow {
  int pos_x = 0;  // The start point, in tiles.
  int pos_y = 0;
  std::map<int, ItemDataWrapper> reward_item;    // Keys 0 to 2.
  std::map<int, ItemDataWrapper> bossdrop_item;  // Keys 0 to 2.
  FIELDS(pos_x, pos_y, reward_item, bossdrop_item)
};

struct JiuSheDaoOtherRow {
  int jump_platform_radius = 3;  // In tiles: how near a springboard or a trap counts as on it.
  FIELDS(jump_platform_radius)
};

// A platform's standing area, in the order of the platforms.
struct JiuSheDaoSafeAreaRow {
  int x = 0;
  int y = 0;
  int radius = 0;
  FIELDS(x, y, radius)
};

// A springboard's point: a trap once its springboard has gone.
struct JiuSheDaoAreaRow {
  int point_x = 0;
  int point_y = 0;
  FIELDS(point_x, point_y)
};

struct JiuSheDaoTable {
  static constexpr TableName kTable{.name = "jiushedao_cfg_auto", .partial = true};
  std::vector<JiuSheDaoPlatformRow> platform;
  JiuSheDaoFubenRow fuben;
  JiuSheDaoOtherRow other;
  std::vector<JiuSheDaoSafeAreaRow> safe_arer;
  std::vector<JiuSheDaoAreaRow> area;
  FIELDS(platform, fuben, other, safe_arer, area)
};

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
