#pragma once

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// Riding and the older growth of the riding mount. The server answers with the mount lines' info
// messages; none of these requests has a reply of its own.

namespace corvanth {

struct CSGoonMount {
  static constexpr MessageType kType = MessageBlock::kMount + 1;
  int mount_flag = 0;  // 1 gets on the riding mount, 0 gets off.
  FIELDS(mount_flag)
};

struct CSUpgradeMount {
  static constexpr MessageType kType = MessageBlock::kMount + 2;
  int auto_buy = 0;
  int repeat_times = 1;
  FIELDS(auto_buy, repeat_times)
};

struct CSMountFlyUp {
  static constexpr MessageType kType = MessageBlock::kMount + 3;
  int repeat_times = 1;
  int is_auto_buy = 0;
  FIELDS(repeat_times, is_auto_buy)
};

struct CSMountUpgradeQibing {
  static constexpr MessageType kType = MessageBlock::kMount + 4;
  int is_auto_buy = 0;
  int repeat_times = 1;
  FIELDS(is_auto_buy, repeat_times)
};

struct CSMountUplevel {
  static constexpr MessageType kType = MessageBlock::kMount + 5;
  FIELDS()
};

struct CSUseMountImage {
  static constexpr MessageType kType = MessageBlock::kMount + 6;
  int image_id = 0;
  FIELDS(image_id)
};

struct CSMountClearUplevelCD {
  static constexpr MessageType kType = MessageBlock::kMount + 7;
  FIELDS()
};

struct CSMountUseFlyUpImage {
  static constexpr MessageType kType = MessageBlock::kMount + 8;
  int image_id = 0;
  FIELDS(image_id)
};

struct CSMountUplevelEquip {
  static constexpr MessageType kType = MessageBlock::kMount + 9;
  int equip_idx = 0;
  int is_auto_buy = 0;
  FIELDS(equip_idx, is_auto_buy)
};

}  // namespace corvanth
