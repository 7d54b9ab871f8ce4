#pragma once

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// The views whose opening the server is told of.
enum class OPEN_VIEW_TYPE {
  OPEN_VIEW_TYPE_EQUIP_UPGRADE_VIEW = 1,
  OPEN_VIEW_TYPE_SHEN_BING_HUAN_HUA_VIEW = 2,
  OPEN_VIEW_TYPE_DIAN_JI_VIEW = 3,
};

struct CSOnOpenView {
  static constexpr MessageType kType = MessageBlock::kAppearance + 1;
  OPEN_VIEW_TYPE view_type = {};
  FIELDS(view_type)
};

}  // namespace corvanth
