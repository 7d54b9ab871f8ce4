#pragma once

#include "protocol/message.h"

namespace corvanth {

struct CSTimeReq {
  static constexpr MessageType kType = MessageBlock::kTime + 1;
  FIELDS()
};

// The answer to CSTimeReq; also pushed on entry and when the day changes. Seconds since 1970.
struct SCTimeAck {
  static constexpr MessageType kType = MessageBlock::kTime + 2;
  double server_time = 0;
  int64_t server_real_start_time = 0;
  int open_days = 0;  // 1 on the day the server opened.
  std::optional<int64_t> server_real_combine_time;
  FIELDS(server_time, server_real_start_time, open_days, server_real_combine_time)
};

}  // namespace corvanth
