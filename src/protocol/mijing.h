#pragma once

#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// What a secret-realm request asks for. Sent as CSMijingSweepReq's opera_type.
enum MIJING_OPERA_TYPE : int {
  MIJING_OPERA_TYPE_ALL_INFO = 0,  // The sweep state of every module.
  MIJING_OPERA_TYPE_SWEEP = 1,     // Finishes a module, or all of them, for bound gold.
  MIJING_OPERA_TYPE_BUY = 2,
};

struct CSMijingSweepReq {
  static constexpr MessageType kType = MessageBlock::kMijing + 1;
  int opera_type = MIJING_OPERA_TYPE_ALL_INFO;
  int module_type = 0;  // From 0; 0 when is_all is 1.
  int is_all = 0;       // 1 sweeps every module that may be swept.
  int module_param = 0;
  FIELDS(opera_type, module_type, is_all, module_param)
};

// Today's state of one module of the secret realm.
struct MijingSweepInfo {
  int module_type = 0;
  int day_left_count = 0;  // Entries left today, for the modules that count them.
  int day_sweep_count = 0;
  int forever_free_sweep_mark = 0;
  FIELDS(module_type, day_left_count, day_sweep_count, forever_free_sweep_mark)
};

// Every module's state. Position k of the list describes module type k.
struct SCMijingSweepInfo {
  static constexpr MessageType kType = MessageBlock::kMijing + 2;
  std::vector<MijingSweepInfo> sweep_info_list;
  FIELDS(sweep_info_list)
};

}  // namespace corvanth
