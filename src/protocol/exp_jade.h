#pragma once

#include <cstdint>
#include <optional>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// Takes the jade's experience out at a rate: 0 plain, 1 one and a half times, 2 double.
struct CSExpJadeTake {
  static constexpr MessageType kType = MessageBlock::kExpJade + 1;
  int mode = 0;
  FIELDS(mode)
};

// The experience stored in the jade.
struct SCExpJadeInfo {
  static constexpr MessageType kType = MessageBlock::kExpJade + 2;
  std::optional<int64_t> exp_jade_store_exp;
  FIELDS(exp_jade_store_exp)
};

}  // namespace corvanth
