#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"

// The entries that the guild's list replies carry, one record per list. The messages themselves
// are in guild.h.
namespace corvanth {

// One guild of the list of all guilds.
struct GuildListEntry {
  int guild_id = 0;
  std::string guild_name;
  std::string tuanzhang_name;
  int guild_level = 0;
  int cur_member_count = 0;
  int max_member_count = 0;
  int applyfor_setup = 0;  // A GUILD_SETTING_MODEL value.
  int applyfor_need_level = 0;
  int64_t applyfor_need_capability = 0;
  int camp = 0;
  int64_t guild_all_capability = 0;  // The members' combat power, summed.
  FIELDS(guild_id, guild_name, tuanzhang_name, guild_level, cur_member_count, max_member_count,
         applyfor_setup, applyfor_need_level, applyfor_need_capability, camp, guild_all_capability)
};

// One pending application to join the own guild.
struct GuildApplyForEntry {
  int64_t uid = 0;
  std::string role_name;
  int level = 0;
  int sex = 0;
  int prof = 0;
  int vip_type = 0;
  int vip_level = 0;
  int64_t capability = 0;
  int64_t applyfor_time = 0;  // Server seconds.
  FIELDS(uid, role_name, level, sex, prof, vip_type, vip_level, capability, applyfor_time)
};

// One event of the guild's log. What the parameters mean depends on the event type.
struct GuildEventEntry {
  int event_type = 0;  // A GUILD_EVENT_TYPE value.
  std::string event_owner;
  int event_owner_post = 0;
  int64_t event_time = 0;  // Server seconds.
  int big_event = 0;
  int param0 = 0;
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  std::string sparam0;
  std::string ep_sting;
  FIELDS(event_type, event_owner, event_owner_post, event_time, big_event, param0, param1, param2,
         param3, sparam0, ep_sting)
};

// One member of the own guild.
struct GuildMemberEntry {
  int64_t uid = 0;
  std::string role_name;
  int level = 0;
  int sex = 0;
  int prof = 0;
  int post = 0;  // A GUILD_POST value.
  int vip_type = 0;
  int vip_level = 0;
  int is_online = 0;  // 1 online.
  int64_t join_time = 0;
  int64_t last_login_time = 0;  // Server seconds.
  int64_t gongxian = 0;
  int64_t total_gongxian = 0;
  int64_t capability = 0;
  int team_index = 0;
  int64_t avatar_key_big = 0;  // As the avatar manager keeps them.
  int64_t avatar_key_small = 0;
  FIELDS(uid, role_name, level, sex, prof, post, vip_type, vip_level, is_online, join_time,
         last_login_time, gongxian, total_gongxian, capability, team_index, avatar_key_big,
         avatar_key_small)
};

// What the guild information reply says of one guild, the active degree aside.
struct GuildInfoRecord {
  int guild_id = 0;
  std::string guild_name;
  int guild_level = 0;
  int64_t guild_exp = 10;
  int64_t guild_max_exp = 100;
  int cur_member_count = 0;
  int max_member_count = 0;
  int64_t tuanzhang_uid = 0;
  std::string tuanzhang_name;
  int64_t create_time = 0;  // Server seconds.
  int camp = 0;
  int vip_level = 0;
  int applyfor_setup = 0;    // A GUILD_SETTING_MODEL value.
  std::string guild_notice;  // Already through the chat filter.
  int auto_kickout_setup = 0;
  int64_t applyfor_need_capability = 0;
  int applyfor_need_level = 0;
  int guild_callin_times = 0;  // Recruit calls used; the reply names it callin_times.
  int my_lucky_color = 1;      // 1 lowest to 5 highest.
  int64_t guild_money = 0;
  std::vector<int> hall_level_list = std::vector<int>(4, 0);  // Hall type 1 at position 0.
  std::vector<int> stuff_list;
  FIELDS(guild_id, guild_name, guild_level, guild_exp, guild_max_exp, cur_member_count,
         max_member_count, tuanzhang_uid, tuanzhang_name, create_time, camp, vip_level,
         applyfor_setup, guild_notice, auto_kickout_setup, applyfor_need_capability,
         applyfor_need_level, guild_callin_times, my_lucky_color, guild_money, hall_level_list,
         stuff_list)
};

// One cell of the guild warehouse.
struct GuildStorgeCell {
  int index = 0;
  int item_id = 0;  // 0 or less empties the cell.
  int num = 0;
  int is_bind = 0;
  FIELDS(index, item_id, num, is_bind)
};

// One guild boss, by boss key from 0.
struct GuildBossEntry {
  int64_t killer_roleid = 0;  // 0 while it lives.
  std::string killer_name;
  FIELDS(killer_roleid, killer_name)
};

// One member's fortune.
struct GuildLuckyEntry {
  int64_t uid = 0;
  std::string user_name;
  int lucky_color = 1;     // 1 lowest to 5 highest.
  int is_online = 0;       // 1 online.
  int zhufu_count = 0;     // Blessings the member gave today.
  int be_zhufu_count = 0;  // Blessings the member received.
  FIELDS(uid, user_name, lucky_color, is_online, zhufu_count, be_zhufu_count)
};

// One guild of the siege ranking.
struct GuildSiegeEntry {
  int guild_id = 0;
  std::string guild_name;
  int rank = 0;  // From 1.
  FIELDS(guild_id, guild_name, rank)
};

// One guild of a guild-battle ranking group.
struct GuildBattleRankEntry {
  int guild_id = 0;
  std::string guild_name;
  FIELDS(guild_id, guild_name)
};

// One match of a guild-war tier: its two sides (a side without a guild has no name) and who won.
struct GuildBattleMatch {
  std::vector<GuildBattleRankEntry> match_info;
  int winner_side = -1;  // -1 undecided, 0 the first side, 1 the second.
  FIELDS(match_info, winner_side)
};

}  // namespace corvanth
