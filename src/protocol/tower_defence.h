#pragma once

#include <cstdint>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// What a tower-defence request does. Sent as CSBuildTowerReq's operate_type, with the build spot
// in param1 and, for a build, the tower type in param2.
enum BUILD_TOWER_OPERA_TYPE : int {
  BUILD_TOWER_OPERA_TYPE_BUILD = 0,
  BUILD_TOWER_OPERA_TYPE_UPGRADE = 1,
  BUILD_TOWER_OPERA_TYPE_REMOVE = 2,
  BUILD_TOWER_OPERA_TYPE_CALL = 3,   // Calls one extra boss for gold.
  BUILD_TOWER_OPERA_TYPE_FLUSH = 4,  // Starts the next wave now.
};

// Why the server sent the run's record.
enum NOTIFY_REASON : int {
  NOTIFY_REASON_DEFAULT = 0,
  NOTIFY_MONSTER_WAVE = 1,
  NOTIFY_BOSS_FLUSH = 2,
  NOTIFY_EXTRA_BOSS = 3,
  NOTIFY_FB_END = 4,
  NOTIFY_PREPARE_TIME = 10,
};

// What stands on one build spot: -1 for nothing, else a tower type from 0 to 3 at a level from 1.
struct BuildTowerSpot {
  int tower_type = -1;
  int tower_level = 0;
  FIELDS(tower_type, tower_level)
};

// The state of a tower-defence run, kept whole by the client.
struct BuildTowerFbInfo {
  int cur_wave = -1;                // From 0; -1 while the first wave is still to come.
  int64_t next_wave_timestamp = 0;  // Server seconds.
  int notify_reason = NOTIFY_REASON_DEFAULT;
  int64_t douhun = 0;  // The run's own currency: spent on towers, refunded on removal.
  int64_t exp = 0;
  int escape_monster_count = 0;
  std::vector<BuildTowerSpot> tower_info_list;  // By the spot's pos_index.
  // Souls gained by colour grade: position p, counted from 1, holds grade p - 2.
  std::vector<int> linghun_num_list;
  int reward_xianhunshi_num = 0;
  int reward_hun_suipian_num = 0;
  int is_finish = 0;
  int is_pass = 0;
  FIELDS(cur_wave, next_wave_timestamp, notify_reason, douhun, exp, escape_monster_count,
         tower_info_list, linghun_num_list, reward_xianhunshi_num, reward_hun_suipian_num,
         is_finish, is_pass)
};

struct SCBuildTowerFBSceneLogicInfo {
  static constexpr MessageType kType = MessageBlock::kTowerDefence + 1;
  BuildTowerFbInfo data;
  FIELDS(data)
};

}  // namespace corvanth
