#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/json.h"
#include "framework/tables/guild_config_table.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"

namespace corvanth {

// ---- guild_active_auto: two tables of one name ----

struct GuildBossRow {
  int key = 0;  // From 0.
  int boss_id = 0;
  int guild_level_limit = 0;
  int64_t member_gongxian = 0;
  int64_t killer_gongxian = 0;
  FIELDS(key, boss_id, guild_level_limit, member_gongxian, killer_gongxian)
};

// The guild bosses.
struct GuildActiveTable {
  static constexpr TableName kTable{.name = "guild_active_auto", .partial = true};
  std::vector<GuildBossRow> guild_boss;
  FIELDS(guild_boss)
};

struct GuildActiveMenuRow {
  int key = 0;
  int show_order = 0;
  std::string name;
  std::string layout_name;
  std::string res_name;
  int is_open = 1;
  FIELDS(key, show_order, name, layout_name, res_name, is_open)
};

struct GuildBeastRow {
  int key = 0;
  int boss_id = 0;
  int guild_active_degree_min = 0;
  int world_level_min = 0;
  FIELDS(key, boss_id, guild_active_degree_min, world_level_min)
};

// The older copy: the activity menu and the fierce beasts.
struct GuildActiveMenuTable {
  static constexpr TableName kTable{
      .name = "guild_active_auto", .folder = TableFolder::kOlder, .partial = true};
  std::vector<GuildActiveMenuRow> active_menu;
  std::vector<GuildBeastRow> beast;
  FIELDS(active_menu, beast)
};

// ---- The neighbours' tables, as far as the guild model reads them ----

struct GuildBonfireOtherRow {
  int gathar_id = 0;  // The bonfire's gather kind.
  int timereward_range = 0;
  int max_wangshengdu = 0;
  int64_t guildexp_cost = 0;  // Guild funds that light it.
  int mucai_itemid = 0;       // The wood that feeds it.
  int gathar_max = 0;         // Gathers at it a day.
  // The server's: the fire's warmth when lit and what each piece of wood adds, and the seconds it
  // burns.
  int init_wangshengdu = 0;
  int mucai_add_wangshengdu = 0;
  int gathar_exist_time_s = 0;
  FIELDS(gathar_id, timereward_range, max_wangshengdu, guildexp_cost, mucai_itemid, gathar_max,
         init_wangshengdu, mucai_add_wangshengdu, gathar_exist_time_s)
};

struct GuildBonfireTable {
  static constexpr TableName kTable{.name = "guildbonfire_auto", .partial = true};
  GuildBonfireOtherRow other_cfg;
  FIELDS(other_cfg)
};

struct GuildXianshuRow {
  int xianshu_level = 0;
  std::string longhui_name;
  int64_t upgrade_need_gongxian = 0;  // The member's merit (longhun) a raise costs.
  int need_guild_level = 0;
  int longhui_stars = 0;  // Ten to a grade.
  // What the level grants.
  int64_t max_hp = 0;
  int64_t gong_ji = 0;
  int64_t fang_yu = 0;
  int64_t ming_zhong = 0;
  int64_t shan_bi = 0;
  FIELDS(xianshu_level, longhui_name, upgrade_need_gongxian, need_guild_level, longhui_stars,
         max_hp, gong_ji, fang_yu, ming_zhong, shan_bi)
};

// The guild emblem's levels.
struct GuildXianshuTable {
  static constexpr TableName kTable{.name = "guild_xianshu_auto", .partial = true};
  std::vector<GuildXianshuRow> uplevel_config;
  FIELDS(uplevel_config)
};

struct ConvertShopRow {
  int conver_type = 0;
  int item_id = 0;
  Json price;  // A number, though a sheet may hold anything here.
  FIELDS(conver_type, item_id, price)
};

struct GuildConvertShopTable {
  static constexpr TableName kTable{.name = "convertshop_auto", .partial = true};
  std::vector<ConvertShopRow> convert_shop;
  FIELDS(convert_shop)
};

// One town of the siege, held by the guild at that place of the ranking; the guild's siege page
// lists them and draws each by its place.
struct GuildRankClientRow {
  int need_rank = 2;  // 2 to 9; place 1 holds the city.
  int img_name = 2;   // The town's picture number, equal to its place.
  int sort = 1;
  FIELDS(need_rank, img_name, sort)
};

// The daily reward of a siege place, one row for the leader and one for the other members.
struct GuildSiegeDayRewardRow {
  int rank = 1;
  int is_tuanzhang = 1;
  std::string town_name;
  ItemDataWrapper item1;
  ItemDataWrapper item2;
  ItemDataWrapper item3;
  FIELDS(rank, is_tuanzhang, town_name, item1, item2, item3)
};

// Where the siege's three monsters stand.
struct GongChengOtherRow {
  int flag_id = 0;
  int flag_x = 0;
  int flag_y = 0;
  int gongfang_monster_id = 0;
  int gongfang_monster_x = 0;
  int gongfang_monster_y = 0;
  int shoufang_monster_id = 0;
  int shoufang_monster_x = 0;
  int shoufang_monster_y = 0;
  FIELDS(flag_id, flag_x, flag_y, gongfang_monster_id, gongfang_monster_x, gongfang_monster_y,
         shoufang_monster_id, shoufang_monster_x, shoufang_monster_y)
};

// A score the player heads for in the siege, and what reaching it gives.
struct GongChengScoreRewardRow {
  int score = 500;
  std::vector<ItemDataWrapper> reward_item;  // From 0.
  FIELDS(score, reward_item)
};

// The siege: where its monsters stand, the scores heading to rewards, the winning guild's days.
struct GuildSiegeConfigTable {
  static constexpr TableName kTable{.name = "gongchengzhanconfig_auto", .partial = true};
  std::vector<GongChengOtherRow> other;
  std::vector<GongChengScoreRewardRow> score_reward;
  std::vector<GuildRankClientRow> guild_rank_client;
  std::vector<GuildSiegeDayRewardRow> day_reward;
  FIELDS(other, score_reward, guild_rank_client, day_reward)
};

}  // namespace corvanth
