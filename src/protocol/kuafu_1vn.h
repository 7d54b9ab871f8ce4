#pragma once

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The cross one-against-many contest, in its waiting and fighting scenes.

namespace corvanth {

// The role's mark in the scene: roles with equal values stand together.
struct SCRoleSceneExtraInfo {
  static constexpr MessageType kType = MessageBlock::kKuafu1vN + 1;
  int scene_special_param = 0;
  FIELDS(scene_special_param)
};

// 0 won, anything else lost.
struct SCCross1vNFightingResultToRole {
  static constexpr MessageType kType = MessageBlock::kKuafu1vN + 2;
  int result = 0;
  FIELDS(result)
};

}  // namespace corvanth
