#pragma once

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

enum class WELFARE_QIFU_TYPE {
  QIFU_TYPE_BUYCOIN = 0,  // Free when its time has come, else for gold.
  QIFU_TYPE_BUYEXP = 1,
};

// A prayer. The answer is the next VIP record, with the new counts and multiple.
struct CSQiFuReq {
  static constexpr MessageType kType = MessageBlock::kQiFu + 1;
  WELFARE_QIFU_TYPE qifu_type = {};
  FIELDS(qifu_type)
};

}  // namespace corvanth
