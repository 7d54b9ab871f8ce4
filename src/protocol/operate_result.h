#pragma once

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// The operations whose outcome the server reports in one generic message. The numbers are the
// server's; 3, 4, 5, 12, 16, 30, 33, 42 and 44 are not used.
enum class MODULE_OPERATE_TYPE {
  OP_MOUNT_UPGRADE = 1,
  OP_MOUNT_QIBING = 2,
  OP_Wing_UPEVOL = 6,
  OP_EQUIP_STRENGTHEN_SUCC = 7,
  OP_JINGLIAN_SUCC = 8,
  OP_FISH_POOL_EXTEND_CAPACITY_SUCC = 9,
  OP_WING_UPGRADE_SUCC = 10,
  OP_MOUNT_FLYUP = 11,
  OP_WUSHAUNG_EQUIP_DAZAO = 13,
  OP_MULTI_MOUNT_UPGRADE = 14,
  OP_EQUIP_HECHENG_SUCC = 15,
  OP_JINGLING_UPGRADE = 17,
  OP_SHENZHUANG_JINJIE = 18,
  OP_MARRY_JINJIE = 19,
  OP_PET_HALO_UPLEVEL = 20,
  OP_PET_UPGRADE = 21,
  OP_PET_EQUIP_STRENGTH_SUCC = 22,
  OP_FABAO_UPGRADE = 23,
  OP_FABAO_LIANQI = 24,
  OP_PET_HALO_BAOJI = 25,
  OP_WING_JINHUA_BAOJI = 26,
  OP_PET_UPFLYLEVEL = 27,
  OP_SHITU_UPLEVEL = 28,
  OP_BABY_JIE_UPGRADE = 29,
  OP_HUASHEN_UPLEVEL = 31,
  OP_PET_FAZHEN = 32,
  OP_SHENJIANG_HALO = 34,
  OP_FAIRYTREE_UPGRADE = 35,
  OP_EQUIP_SHENZHOU_FORGING = 36,
  OP_MAGIC_UTENSIL_FORGING = 37,
  OP_SHENJIANG_FLYUP_UPGRADE = 38,
  OP_WUSHANG_EQUIP_UPSTAR = 39,
  OP_ADVANCED_UPGRADE = 40,
  OP_LOVE_MARK_AUTO_UPGRADE = 41,
  OP_BAOSHI_JL_AUTO_UPGRADE = 43,
  OP_SHENJIANG_JIE_UPGRADE = 45,
};

struct SCOperateResult {
  static constexpr MessageType kType = MessageBlock::kOther + 1;
  MODULE_OPERATE_TYPE operate = {};
  int result = 0;  // 1: the step succeeded and the next may go; 0: the run ends.
  int param1 = 0;  // Read for OP_ADVANCED_UPGRADE only: the advancement line.
  FIELDS(operate, result, param1)
};

}  // namespace corvanth
