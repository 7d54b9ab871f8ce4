#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// A scene skill of the team tower defence, with the server time of its last cast.
struct ManyTowerSkill {
  int skill_id = 0;
  int64_t last_perform_time = 0;
  FIELDS(skill_id, last_perform_time)

  bool operator==(const ManyTowerSkill&) const = default;
};

// The run of a team tower defence, pushed at its start (reason 1) and as it changes.
struct SCTeamTowerDefendInfo {
  static constexpr MessageType kType = MessageBlock::kManyTower + 1;
  int reason = 0;
  int64_t life_tower_left_hp = 0;
  int64_t life_tower_left_maxhp = 0;
  // The members holding the attack, defence and assist attribute types.
  int64_t gongji_uid = 0;
  int64_t fangyu_uid = 0;
  int64_t assist_uid = 0;
  int curr_wave = 0;  // From 0.
  int64_t next_wave_refresh_time = 0;
  int64_t score = 0;
  int64_t exp = 0;
  int clear_wave = 0;
  std::optional<std::vector<ManyTowerSkill>> skill_list;
  FIELDS(reason, life_tower_left_hp, life_tower_left_maxhp, gongji_uid, fangyu_uid, assist_uid,
         curr_wave, next_wave_refresh_time, score, exp, clear_wave, skill_list)
};

struct SCManyTowerRefreshMonsterStatus {
  static constexpr MessageType kType = MessageBlock::kManyTower + 2;
  int refresh_status = 0;
  FIELDS(refresh_status)
};

// The echo of a member's attribute type.
struct SCManyTowerDefendAttrType {
  static constexpr MessageType kType = MessageBlock::kManyTower + 3;
  int64_t uid = 0;
  int attr_type = 0;
  FIELDS(uid, attr_type)
};

// The life tower is under attack.
struct SCTeamTowerDefendWarning {
  static constexpr MessageType kType = MessageBlock::kManyTower + 4;
  int warning_type = 0;
  int64_t percent = 0;
  FIELDS(warning_type, percent)
};

struct SCTeamTowerDefendResult {
  static constexpr MessageType kType = MessageBlock::kManyTower + 5;
  int is_passed = 0;
  int clear_wave = 0;
  FIELDS(is_passed, clear_wave)
};

struct SCTeamTowerDefendSkill {
  static constexpr MessageType kType = MessageBlock::kManyTower + 6;
  int skill_index = 0;
  int skill_level = 0;
  FIELDS(skill_index, skill_level)
};

// Asks the role's team tower-defence counters.
struct CSTowerDefendRoleInfo {
  static constexpr MessageType kType = MessageBlock::kManyTower + 7;
  FIELDS()
};

struct CSTeamTowerDefendBuyJoinTimes {
  static constexpr MessageType kType = MessageBlock::kManyTower + 8;
  FIELDS()
};

// Brings the next wave now; only the leader's is heard.
struct CSTeamTowerDefendNextWave {
  static constexpr MessageType kType = MessageBlock::kManyTower + 9;
  FIELDS()
};

// Gives a member an attribute type: 1 attack, 2 defence, 3 assist, 0 none.
struct CSManyTowerDefendSetAttrType {
  static constexpr MessageType kType = MessageBlock::kManyTower + 10;
  int64_t uid = 0;
  int attr_type = 0;
  FIELDS(uid, attr_type)
};

}  // namespace corvanth
