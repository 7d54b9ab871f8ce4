#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/json.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"

namespace corvanth {

// ---- guildconfig_auto: the guild's rules ----

struct GuildLevelRow {
  int level = 1;
  int64_t max_exp = 67275000;  // Experience to the next level.
  int max_member = 48;
  int64_t open_guwu_need_money = 90000;  // Guild funds that switch the inspire buff on.
  // The inspire buff's bonuses, in hundredths of a percent.
  int guwu_add_per_gongji = 1400;
  int guwu_add_per_maxhp = 1400;
  int guwu_add_per_fangyu = 1400;
  int guwu_time = 1800;
  FIELDS(level, max_exp, max_member, open_guwu_need_money, guwu_add_per_gongji, guwu_add_per_maxhp,
         guwu_add_per_fangyu, guwu_time)
};

struct GuildHallRow {
  int hall_type = 1;  // GUILD_HALL_TYPE_1 to GUILD_HALL_TYPE_4.
  int level = 1;
  int64_t get_buff_cost_gongxian = 0;  // Contribution a member pays for the hall's buff.
  FIELDS(hall_type, level, get_buff_cost_gongxian)
};

// What one donation button yields.
struct GuildContributeRow {
  int64_t add_guild_exp = 0;
  int64_t add_guild_money = 0;
  int64_t add_longhun = 0;  // The member's merit.
  FIELDS(add_guild_exp, add_guild_money, add_longhun)
};

struct GuildExchangeRow {
  int item_id = 0;
  int guild_level_limit = 0;
  int64_t cost_gongxian = 0;
  int max_day_times = 0;
  FIELDS(item_id, guild_level_limit, cost_gongxian, max_day_times)
};

// By fortune colour 1 to 5, the row's position from 1.
struct GuildMemberLuckyRow {
  int task_factor = 0;  // Per cent of task reward.
  int drop_factor = 0;  // Per cent of monster drop.
  FIELDS(task_factor, drop_factor)
};

// A territory reward by the guild's siege rank. seq 0 is the leader's; seq k the k-th member one.
struct GuildLingdiRewardRow {
  int need_gongxian = 0;  // Contribution earned today.
  int need_rank = 0;
  int seq = 1;
  ItemDataWrapper reward_item;
  FIELDS(need_gongxian, need_rank, seq, reward_item)
};

struct GuildRedPocketRow {
  int type = 0;
  int level = 0;
  int param = 0;  // The goal's value: 0 for the daily first top-up, else the VIP level.
  std::string name;
  std::string descript;         // Two lines.
  std::string Chanel_descript;  // Posted to the guild channel; ends in the "||red" marker.
  int64_t bind_gold = 0;
  FIELDS(type, level, param, name, descript, Chanel_descript, bind_gold)
};

struct GuildOtherConfigRow {
  int jianshe_item_id = 0;  // The construction token.
  int delate_item_id = 0;   // Consumed to impeach the leader.
  int create_item_id = 0;   // Founds a guild by the token route.
  int guild_lucky_zhufu_times = 0;
  std::string red_item_id;  // Item ids joined by "|" that open the red-packet tab.
  int put_equip_brocast_color = 0;
  FIELDS(jianshe_item_id, delate_item_id, create_item_id, guild_lucky_zhufu_times, red_item_id,
         put_equip_brocast_color)
};

struct GuildStorgeRow {
  int level = 1;
  int open_count = 199;
  FIELDS(level, open_count)
};

struct GuildConfigTable {
  static constexpr TableName kTable{"guildconfig_auto"};
  std::vector<GuildLevelRow> guild_level;
  std::vector<GuildHallRow> hall_config;
  std::vector<GuildContributeRow> contribute;
  std::vector<GuildExchangeRow> exchange_config;
  std::vector<GuildMemberLuckyRow> member_lucky;
  std::vector<GuildLingdiRewardRow> guild_lingdi_reward;
  std::vector<GuildRedPocketRow> red_pocket;
  GuildOtherConfigRow other_config;
  std::vector<GuildStorgeRow> storge;
  FIELDS(guild_level, hall_config, contribute, exchange_config, member_lucky, guild_lingdi_reward,
         red_pocket, other_config, storge)
};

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
  FIELDS(gathar_id, timereward_range, max_wangshengdu, guildexp_cost, mucai_itemid, gathar_max)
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

// The siege's rank rows that the guild's siege page shows.
// One town of the siege, held by the guild at that place of the ranking.
struct GuildRankClientRow {
  int need_rank = 2;  // 2 to 9; place 1 holds the city.
  std::string img_name;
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

struct GuildSiegeConfigTable {
  static constexpr TableName kTable{.name = "gongchengzhanconfig_auto", .partial = true};
  std::vector<GuildRankClientRow> guild_rank_client;
  std::vector<GuildSiegeDayRewardRow> day_reward;
  FIELDS(guild_rank_client, day_reward)
};

}  // namespace corvanth
