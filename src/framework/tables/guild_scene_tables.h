#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "framework/tables/cross_liekun_table.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The tables of the guild's own scenes, as far as the guild model reads them: the secret realm's
// waves and the forbidden ground's platforms and rewards. The cross-server hunting ground's table
// stands in framework/tables/cross_liekun_table.h.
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

}  // namespace corvanth
