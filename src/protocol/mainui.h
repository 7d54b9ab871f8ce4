#pragma once

#include "protocol/message.h"

namespace corvanth {

struct CSSetAttackMode {
  static constexpr MessageType kType = MessageBlock::kMainui + 1;
  int mode = 0;      // An ATTACK_MODE of GameEnum.
  int is_fanji = 0;  // 1 when the player is striking back at an attacker.
  FIELDS(mode, is_fanji)
};

// Why the server keeps the old mode. Success is GameEnum::SET_ATTACK_MODE_SUCC.
namespace AttackModeRefusal {
inline constexpr int kUnknownMode = 1;
inline constexpr int kFixedByScene = 2;
}  // namespace AttackModeRefusal

// Also sent for the other roles in view.
struct SCSetAttackMode {
  static constexpr MessageType kType = MessageBlock::kMainui + 2;
  int result = 0;
  int attack_mode = 0;
  int obj_id = 0;
  FIELDS(result, attack_mode, obj_id)
};

// Claims the reward of one entry of the feature preview.
struct CSModulePreviewReq {
  static constexpr MessageType kType = MessageBlock::kMainui + 3;
  int seq = 0;
  int reserve_sh = 0;
  FIELDS(seq, reserve_sh)
};

struct SCModulePreviewRewardInfo {
  static constexpr MessageType kType = MessageBlock::kMainui + 4;
  uint64_t fetch_reward_flag = 0;  // Bit n: the reward of entry n is claimed.
  FIELDS(fetch_reward_flag)
};

struct SCKillMonsterDropGoldBindInfo {
  static constexpr MessageType kType = MessageBlock::kMainui + 5;
  int64_t drop_gold_bind = 0;  // So far.
  FIELDS(drop_gold_bind)
};

}  // namespace corvanth
