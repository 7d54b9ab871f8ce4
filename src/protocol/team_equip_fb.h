#pragma once

#include <cstdint>
#include <vector>

#include "protocol/common_struct.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// The team equipment dungeon's run, as its scene stands. Times are server seconds; a time of 0 is
// none. The layer and the wave count from 0, and the wave is -1 while none runs.
struct SCTeamEquipFBInfo {
  static constexpr MessageType kType = MessageBlock::kTeamEquipDungeon + 1;
  int level = 0;
  int is_finish = 0;
  int is_pass = 0;
  int curr_wave_index = -1;
  int max_wave_count = 0;
  int cur_star_num = 0;  // 0 to 3.
  int64_t prepare_end_timestamp = 0;
  int64_t finish_timestamp = 0;
  int64_t next_star_timestamp = 0;  // When the next star is lost.
  int64_t next_wave_refresh_timestamp = 0;
  int64_t kick_out_timestamp = 0;
  int pass_time_s = 0;
  int kill_monster_num = 0;      // Kills in the current wave.
  int cur_wave_monster_num = 0;  // Monsters of the current wave.
  FIELDS(level, is_finish, is_pass, curr_wave_index, max_wave_count, cur_star_num,
         prepare_end_timestamp, finish_timestamp, next_star_timestamp, next_wave_refresh_timestamp,
         kick_out_timestamp, pass_time_s, kill_monster_num, cur_wave_monster_num)
};

// The player's side of the team equipment dungeon: the day's entries, and with is_fb_info 1 the
// end of a run and what it gave.
struct SCTeamEquipFBRoleInfo {
  static constexpr MessageType kType = MessageBlock::kTeamEquipDungeon + 2;
  int layer = 0;
  int is_fb_info = 0;
  int day_enterfb_times = 0;  // Entries used today; above the day's number for help entries.
  int help_times = 0;
  int is_pass = 0;
  int star_num = 0;
  int64_t get_exp = 0;
  int64_t get_coin = 0;
  std::vector<ItemDataWrapper> reward_item_list;
  FIELDS(layer, is_fb_info, day_enterfb_times, help_times, is_pass, star_num, get_exp, get_coin,
         reward_item_list)
};

// The high team equipment dungeon's run: one boss whose grade (0 to 4) rises with time.
struct SCYuanGuFBInfo {
  static constexpr MessageType kType = MessageBlock::kTeamEquipDungeon + 3;
  int level = 0;  // The boss's layer.
  int is_finish = 0;
  int is_pass = 0;
  int curr_wave_index = 0;
  int max_wave_count = 0;
  int cur_level_num = 0;
  int64_t prepare_end_timestamp = 0;
  int64_t finish_timestamp = 0;
  int64_t next_level_timestamp = 0;  // When the grade rises next; 0 when no rise is pending.
  int64_t next_wave_refresh_timestamp = 0;
  int64_t kick_out_timestamp = 0;
  int pass_time_s = 0;
  int kill_monster_num = 0;
  int cur_wave_monster_num = 0;
  FIELDS(level, is_finish, is_pass, curr_wave_index, max_wave_count, cur_level_num,
         prepare_end_timestamp, finish_timestamp, next_level_timestamp, next_wave_refresh_timestamp,
         kick_out_timestamp, pass_time_s, kill_monster_num, cur_wave_monster_num)
};

// The player's side of the high team equipment dungeon: the rewarded entries of the day, and with
// is_fb_info 1 the end of a run.
struct SCYuanGuFBRoleInfo {
  static constexpr MessageType kType = MessageBlock::kTeamEquipDungeon + 4;
  int have_got_reward_times = 0;
  int is_fb_info = 0;
  int is_pass = 0;
  int64_t get_exp = 0;
  int64_t get_coin = 0;
  std::vector<ItemDataWrapper> reward_item_list;
  FIELDS(have_got_reward_times, is_fb_info, is_pass, get_exp, get_coin, reward_item_list)
};

}  // namespace corvanth
