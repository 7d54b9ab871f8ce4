#pragma once

#include <cstdint>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// The team experience dungeon takes the first twenty numbers of the team dungeons' block. Its
// request, CSWuJinJiTanReq, is one of the generic dungeon requests.

// What `req_type` of CSWuJinJiTanReq asks.
namespace TEAM_EXP_TYPE {
inline constexpr int BUY_ENTER_COUNT = 0;
}  // namespace TEAM_EXP_TYPE

// The run of one copy of the dungeon, shared by the whole team. Times are server seconds.
struct WuJinJiTanAllData {
  int curr_wave_index = 0;  // 0 while the preparation runs, then the wave, from 1.
  int64_t prepare_end_timestamp = 0;
  int64_t finish_timestamp = 0;
  FIELDS(curr_wave_index, prepare_end_timestamp, finish_timestamp)
};

struct SCWuJinJiTanAllInfo {
  static constexpr MessageType kType = MessageBlock::kTeamDungeon + 1;
  WuJinJiTanAllData data;
  FIELDS(data)
};

// One player's part of the run.
struct WuJinJiTanRoleData {
  int kill_monster_count = 0;
  int64_t fetch_exp = 0;
  int gold_guwu_count = 0;
  int coin_guwu_count = 0;
  int pass_time = 0;    // Seconds.
  int is_leave_fb = 0;  // 1 once the player's run is over.
  int is_pass = 0;      // 1 when the dungeon was cleared.
  int exp_percent = 0;  // Above 0, the win panel shows it as a record.
  FIELDS(kill_monster_count, fetch_exp, gold_guwu_count, coin_guwu_count, pass_time, is_leave_fb,
         is_pass, exp_percent)
};

struct SCWuJinJiTanRoleInfo {
  static constexpr MessageType kType = MessageBlock::kTeamDungeon + 2;
  WuJinJiTanRoleData data;
  FIELDS(data)
};

}  // namespace corvanth
