#pragma once

#include "protocol/message.h"

namespace corvanth {

// The investment plans, types 0 to 2: whether each is bought (1), and its claimed level rewards
// (bit k-1: slot k).
struct SCTouzijihuaInfo {
  static constexpr MessageType kType = MessageBlock::kInvest + 1;
  std::vector<int> plan_bought;
  std::vector<uint32_t> fetch_flags;
  FIELDS(plan_bought, fetch_flags)
};

// Buys a plan for gold.
struct CSTouzijihuaActive {
  static constexpr MessageType kType = MessageBlock::kInvest + 2;
  int plan_type = 0;
  FIELDS(plan_type)
};

// Claims one level reward of a bought plan; `seq` is the slot less 1.
struct CSFetchTouZiJiHuaReward {
  static constexpr MessageType kType = MessageBlock::kInvest + 3;
  int plan_type = 0;
  int seq = 0;
  FIELDS(plan_type, seq)
};

}  // namespace corvanth
