#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "protocol/guild_records.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The guild's timed activities and its wars: the party, the bonfire, the fierce beast and the
// guild's activity degree, the guild bosses, the secret-realm and forbidden-ground dungeons, the
// cross-server hunting ground, the siege result and the guild war's pairings and end ranking.

namespace corvanth {

// Why the forbidden ground is told where the role stands.
namespace JIUSHEDAOFB_REQUESET_REASON {
inline constexpr int REQUESET_REASON_BEEN_PLATFORM = 0;
inline constexpr int REQUESET_REASON_DEAD = 1;
inline constexpr int REQUESET_REASON_BEEN_SPRINGBOARD = 2;
}  // namespace JIUSHEDAOFB_REQUESET_REASON

namespace CROSS_LIEKUNFB_REQ_TYPE {
inline constexpr int LIEKUNFB_TYPE_GET_PLAYER_INFO = 0;
}  // namespace CROSS_LIEKUNFB_REQ_TYPE

// Why the secret realm pushes its state. Only WAIT is ever compared.
namespace GuildFbNotifyReason {
inline constexpr int ENTER = 0;
inline constexpr int WAIT = 1;  // With a next_wave_time, the scene counts down to the next wave.
inline constexpr int UPDATE = 2;
inline constexpr int FINISH = 3;
inline constexpr int MAX = 4;
}  // namespace GuildFbNotifyReason

// What a guild boss request asks.
namespace GUILD_BOSS_OPER_TYPE {
inline constexpr int INFO = 0;
inline constexpr int GOTO_KILL = 1;
inline constexpr int FETCH_REWARD = 2;
}  // namespace GUILD_BOSS_OPER_TYPE

// ---- Requests -----------------------------------------------------------------------------------

struct CSGuildPartyOp {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 1;
  int do_what = 0;
  FIELDS(do_what)
};

struct CSGuildPartyStartReq {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 2;
  FIELDS()
};

struct CSGuildFbStartReq {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 3;
  FIELDS()
};

// Enters the secret-realm dungeon.
struct CSGuildFbEnterReq {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 4;
  FIELDS()
};

// Lights the guild bonfire with guild funds.
struct CSGuildBonfireStartReq {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 5;
  FIELDS()
};

// Takes the role to the lit bonfire.
struct CSGuildBonfireGotoReq {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 6;
  FIELDS()
};

struct CSGuildBonfireAddMucaiReq {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 7;
  int mucai_num = 0;  // Pieces of wood from the knapsack.
  FIELDS(mucai_num)
};

// Where the secret realm's guard stands.
struct CSGetGuildFBGuardPos {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 8;
  FIELDS()
};

struct CSGuildCallBeastReq {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 9;
  FIELDS()
};

// oper_type is a GUILD_BOSS_OPER_TYPE; boss_index the boss's key from 0.
struct CSGuildBossOperate {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 10;
  int oper_type = 0;
  int boss_index = 0;
  FIELDS(oper_type, boss_index)
};

struct CSJiuSheDaoFBEnterReq {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 11;
  FIELDS()
};

// request_reason is a JIUSHEDAOFB_REQUESET_REASON.
struct CSJiuSheDaoFBHandler {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 12;
  int request_reason = 0;
  int platform = 0;
  int gold_relive_pos_x = 0;
  int gold_relive_pos_y = 0;
  FIELDS(request_reason, platform, gold_relive_pos_x, gold_relive_pos_y)
  bool operator==(const CSJiuSheDaoFBHandler&) const = default;
};

// type is a CROSS_LIEKUNFB_REQ_TYPE.
struct CSCrossLieKunFBReq {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 13;
  int type = 0;
  int param1 = 0;
  int param2 = 0;
  FIELDS(type, param1, param2)
};

// ---- Pushes -------------------------------------------------------------------------------------

// The guild party's progress for the role.
struct SCGuildPartyInfo {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 30;
  int64_t got_exp = 0;
  int64_t got_xianhun = 0;
  int64_t got_gongxian = 0;
  int gather_count = 0;
  int is_double_rewardt = 0;
  int is_clear_cdt = 0;
  int64_t next_gather_timet = 0;
  int reset_gather_times = 0;
  FIELDS(got_exp, got_xianhun, got_gongxian, gather_count, is_double_rewardt, is_clear_cdt,
         next_gather_timet, reset_gather_times)
};

// By boss key from 0.
struct SCGuildBossInfo {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 31;
  std::vector<GuildBossEntry> boss_list;
  FIELDS(boss_list)
};

// By boss key from 0: above 0 once the role has taken that boss's reward.
struct SCBossRewardInfo {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 32;
  std::vector<int> record_list;
  FIELDS(record_list)
};

struct SCGuildFBInfo {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 33;
  int notify_reason = 0;       // A GuildFbNotifyReason.
  int curr_wave = 0;           // From 0.
  int64_t next_wave_time = 0;  // Server seconds.
  int wave_enemy_count = 0;
  int wave_enemy_max = 0;
  int is_pass = 0;
  int is_finish = 0;  // 1 when the dungeon is over.
  int64_t hp = 0;     // The guard's.
  int64_t max_hp = 0;
  int64_t exp_total = 0;
  FIELDS(notify_reason, curr_wave, next_wave_time, wave_enemy_count, wave_enemy_max, is_pass,
         is_finish, hp, max_hp, exp_total)
};

struct SCGuildBonfireStatus {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 34;
  int open_times = 0;            // Times lit today.
  int64_t finish_timestamp = 0;  // Server seconds; 0 when none burns.
  FIELDS(open_times, finish_timestamp)
};

// In logic tiles.
struct SCGuildFBGuardPos {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 35;
  int pos_x = 0;
  int pos_y = 0;
  FIELDS(pos_x, pos_y)
};

// The fierce beast and the guild's activity degree.
struct SCGuildActiveDegreeInfo {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 36;
  int open_times = 0;
  int64_t finish_timestamp = 0;  // Server seconds.
  int active_degree = 0;
  FIELDS(open_times, finish_timestamp, active_degree)
};

struct SCGuildFBPassInfo {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 37;
  int is_pass = 0;  // 1 once the guild has passed the secret realm.
  FIELDS(is_pass)
};

struct SCJiuSheDaoFBInfo {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 38;
  int notify_reason = 0;  // 7 when a role fell.
  int is_pass = 0;
  int is_finish = 0;
  int boss_hp_per = 0;
  int has_taken_box = 0;
  int has_passed_count = 0;
  TilePos brith_pos;              // Where the main role comes back to life now.
  std::vector<TilePos> live_pos;  // The springboards still standing.
  int dead_role_obj_id = 0;
  int effect_id = 0;
  FIELDS(notify_reason, is_pass, is_finish, boss_hp_per, has_taken_box, has_passed_count, brith_pos,
         live_pos, dead_role_obj_id, effect_id)
};

struct SCCrossLieKunFBPlayerInfo {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 39;
  int is_enter_main_zone = 0;
  std::vector<int> role_num;  // Players per zone.
  FIELDS(is_enter_main_zone, role_num)
};

// The lists run side by side: the boss at position i, its holder guild, its next appearance.
struct SCCrossLieKunFBSceneInfo {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 40;
  int zone = 0;
  int is_main_live_flag = 0;
  std::vector<int> boss_id;
  std::vector<int> guild_id;
  std::vector<int64_t> boss_next_flush_timestamp;  // Server seconds.
  FIELDS(zone, is_main_live_flag, boss_id, guild_id, boss_next_flush_timestamp)
};

// A hunting-ground boss that fell; zone 0 is the main zone, boss type 0 a zone's chief.
struct SCCrossLieKunFBGuildMsgInfo {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 41;
  int zone = 0;
  int boss_type = 0;
  int pos_x = 0;
  int pos_y = 0;
  FIELDS(zone, boss_type, pos_x, pos_y)
};

struct SCGongchengzhanInfo {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 42;
  int win_guild_id = 0;
  int64_t chengzhu = 0;  // The city lord's role id.
  std::vector<GuildSiegeEntry> guild_info;
  FIELDS(win_guild_id, chengzhu, guild_info)
};

struct SCGuildBattleMatchInfo {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 43;
  int guild_fight_state = 0;  // A GUILD_BATTLE_STATE_TYPE.
  // Per tier, in tier order, its two matches.
  std::vector<std::vector<GuildBattleMatch>> xmz_match_info_list;
  FIELDS(guild_fight_state, xmz_match_info_list)
};

// One member's line of the ranking at a guild battle's end.
struct GuildBattleEndRankEntry {
  int64_t user_id = 0;
  int rank = 0;
  std::string user_name;
  int kill_role_num = 0;
  int be_kill_times = 0;
  int destroy_tower_num = 0;
  int64_t total_score = 0;
  FIELDS(user_id, rank, user_name, kill_role_num, be_kill_times, destroy_tower_num, total_score)
};

struct SCGuildBattleEndRankInfo {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 44;
  std::vector<GuildBattleEndRankEntry> rank_list;
  int is_win = 0;  // 1 when the guild won.
  FIELDS(rank_list, is_win)
};

}  // namespace corvanth
