#pragma once

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// The upgrade lines, as their requests number them.
namespace ADVANCED_UPGRADE_TYPE {
inline constexpr int UPGRADE_TYPE_WING = 0;
inline constexpr int UPGRADE_TYPE_FABAO = 1;
inline constexpr int UPGRADE_TYPE_SHENBING = 2;
inline constexpr int UPGRADE_TYPE_LINGGONG = 3;
}  // namespace ADVANCED_UPGRADE_TYPE

namespace UPGRADE_REQ_TYPE {
inline constexpr int UPGRADE_REQ_TYPE_UPLEVEL = 1;
inline constexpr int UPGRADE_REQ_TYPE_USE_IMAGE = 2;
inline constexpr int UPGRADE_REQ_TYPE_USE_SHUXINGDAN = 3;
}  // namespace UPGRADE_REQ_TYPE

// A parameter that the caller leaves out goes as -1.
struct CSUpgradeReq {
  static constexpr MessageType kType = MessageBlock::kAdvance + 1;
  int opera_type = 0;
  int param1 = -1;
  int param2 = -1;
  int param3 = -1;
  FIELDS(opera_type, param1, param2, param3)
};

}  // namespace corvanth
