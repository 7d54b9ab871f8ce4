#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/boss_cross.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The sacred boss grounds: one boss a layer, fought over for the largest share of its hurt.

namespace corvanth {

// The operations of CSSacredBossReq, as the server numbers them.
namespace SACRED_BOSS_OPERA_TYPE {
inline constexpr int SACRED_BOSS_OPERA_TYPE_PLAYER_INFO = 0;
inline constexpr int SACRED_BOSS_OPERA_TYPE_DROP_RECORD = 1;
inline constexpr int SACRED_BOSS_OPERA_TYPE_GET_FLUSH_INFO = 2;
inline constexpr int SACRED_BOSS_OPERA_TYPE_BOSS_KILL_RECORD = 3;
inline constexpr int SACRED_BOSS_OPERA_TYPE_CONCERN_BOSS = 4;
inline constexpr int SACRED_BOSS_OPERA_TYPE_UNCONCERN_BOSS = 5;
}  // namespace SACRED_BOSS_OPERA_TYPE

// type is a SACRED_BOSS_OPERA_TYPE; param1 a layer, param2 a boss id.
struct CSSacredBossReq {
  static constexpr MessageType kType = MessageBlock::kBoss + 15;
  int type = 0;
  int param1 = 0;
  int param2 = 0;
  FIELDS(type, param1, param2)
};

struct SCSacredBossPlayerInfo {
  static constexpr MessageType kType = MessageBlock::kBoss + 90;
  uint32_t concern_flag = 0;  // Bit n: the boss of layer entry n is followed.
  int boss_tire = 0;
  int join_tire = 0;
  int64_t leave_timestamp = 0;  // Server seconds at which the role has to leave the ground.
  FIELDS(concern_flag, boss_tire, join_tire, leave_timestamp)
};

struct SacredBossInfo {
  int boss_id = 0;
  int64_t next_flush_time = 0;  // Server seconds; 0 or past while the boss is up.
  FIELDS(boss_id, next_flush_time)
};

struct SCSacredBossSceneInfo {
  static constexpr MessageType kType = MessageBlock::kBoss + 91;
  int layer = 0;  // From 1.
  SacredBossInfo boss_info;
  FIELDS(layer, boss_info)
};

struct SacredBossHurter {
  int index = 0;     // Its place, from 1.
  int hurt_per = 0;  // Percent of the boss's hit points.
  std::string user_name;
  FIELDS(index, hurt_per, user_name)
};

struct SCSacredBossOwnBossInfoChange {
  static constexpr MessageType kType = MessageBlock::kBoss + 92;
  int monster_hp_per = 0;
  std::vector<SacredBossHurter> hurter_list;
  FIELDS(monster_hp_per, hurter_list)
};

// What was picked up from the sacred bosses; the lobby lists it with the cross-server pickups.
struct SCSacredBossDropRecord {
  static constexpr MessageType kType = MessageBlock::kBoss + 93;
  std::vector<CrossBossDropRecord> dorp_record_list;
  FIELDS(dorp_record_list)
};

// The last kills of one layer's boss, newest first, asked for from its card.
struct SCSacredBossBossKillRecord {
  static constexpr MessageType kType = MessageBlock::kBoss + 97;
  int layer = 0;
  std::vector<CrossBossKiller> killer_record_list;
  FIELDS(layer, killer_record_list)
};

// A layer's boss comes back soon.
struct SCSacredBossForenotice {
  static constexpr MessageType kType = MessageBlock::kBoss + 98;
  int boss_id = 0;
  int layer = 0;
  int64_t refresh_time = 0;
  FIELDS(boss_id, layer, refresh_time)
};

}  // namespace corvanth
