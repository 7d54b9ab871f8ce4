#pragma once

#include <cstdint>
#include <map>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// Mitama: figures with a star level and five spirits, sent on timed expeditions, and the
// hot-spring score that buys items.

namespace corvanth {

enum class MITAMA_REQ_TYPE {
  MITAMA_REQ_TYPE_ALL_INFO = 0,
  // param_1 the mitama; param_2 the spirit; param_3 1 buys missing material.
  MITAMA_REQ_TYPE_UPGRADE = 1,
  MITAMA_REQ_TYPE_TASK_FIGHTING = 2,  // param_1 the mitama; param_2 the mission.
  MITAMA_REQ_TYPE_TASK_AWARD = 3,     // param_1 the mitama.
  MITAMA_REQ_TYPE_EXCHANGE_ITEM = 4,  // param_1 the entry; param_2 the count.
};

// A mitama's mission state.
namespace MitamaTask {
inline constexpr int kFree = 0;
inline constexpr int kAway = 1;
inline constexpr int kRewardWaits = 2;
}  // namespace MitamaTask

struct CSMitamaOperaReq {
  static constexpr MessageType kType = MessageBlock::kSoulStone + 1;
  MITAMA_REQ_TYPE req_type = {};
  int param_1 = 0;
  int param_2 = 0;
  int param_3 = 0;
  FIELDS(req_type, param_1, param_2, param_3)
};

struct MitamaRecord {
  int level = 0;                         // Stars, 0 to 6.
  std::map<int, int> spirit_level_list;  // By spirit position 0 to 4.
  int task_status = 0;                   // A MitamaTask value.
  int task_seq = 0;                      // The mission it is on or last took.
  int64_t task_begin_timestamp = 0;      // Server seconds.
  FIELDS(level, spirit_level_list, task_status, task_seq, task_begin_timestamp)
};

struct SCMitamaAllInfo {
  static constexpr MessageType kType = MessageBlock::kSoulStone + 2;
  int64_t hotspring_score = 0;
  std::map<int, MitamaRecord> info_list;  // By mitama seq from 0.
  FIELDS(hotspring_score, info_list)
};

struct SCMitamaSingleInfo {
  static constexpr MessageType kType = MessageBlock::kSoulStone + 3;
  int seq = 0;
  MitamaRecord info;
  FIELDS(seq, info)
};

struct SCMitamaHotSpringScore {
  static constexpr MessageType kType = MessageBlock::kSoulStone + 4;
  int64_t hotspring_score = 0;
  FIELDS(hotspring_score)
};

}  // namespace corvanth
