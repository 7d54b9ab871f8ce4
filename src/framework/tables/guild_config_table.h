#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The guild's rules of guildconfig_auto: levels, halls, donations, the exchange, fortunes,
// territory rewards, red packets and tokens. The guild's windows show them and the practice server
// keeps to them.

namespace corvanth {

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

}  // namespace corvanth
