#pragma once

#include <cstdint>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The two-rider mount: the mounts that two roles ride together, their grades and special images,
// and the invitations to ride along. The server reports the whole state on entry, then each change
// by a typed notice.

namespace corvanth {

namespace MULTI_MOUNT_CHANGE_NOTIFY_TYPE {
inline constexpr int MULTI_MOUNT_CHANGE_NOTIFY_TYPE_SELECT_MOUNT = 0;        // param_1 the mount.
inline constexpr int MULTI_MOUNT_CHANGE_NOTIFY_TYPE_UPGRADE = 1;             // Mount, grade, bless.
inline constexpr int MULTI_MOUNT_CHANGE_NOTIFY_TYPE_ACTIVE_SPECIAL_IMG = 2;  // param_1 the mask.
inline constexpr int MULTI_MOUNT_CHANGE_NOTIFY_TYPE_USE_SPECIAL_IMG = 3;     // param_1 the image.
inline constexpr int MULTI_MOUNT_CHANGE_NOTIFY_TYPE_INVITE_RIDE = 4;         // param_1 the inviter.
}  // namespace MULTI_MOUNT_CHANGE_NOTIFY_TYPE

namespace MULTI_MOUNT_REQ_TYPE {
// param_1 the inviting role, param_2 1 to accept or 0 to refuse.
inline constexpr int MULTI_MOUNT_REQ_TYPE_INVITE_RIDE_ACK = 1;
}  // namespace MULTI_MOUNT_REQ_TYPE

// One two-rider mount of the role.
struct MultiMountRecord {
  int grade = 0;
  int64_t grade_bless = 0;  // Toward the next grade.
  int is_mount_active = 0;
  FIELDS(grade, grade_bless, is_mount_active)
};

struct SCMultiMountAllInfo {
  static constexpr MessageType kType = MessageBlock::kMultiMount + 1;
  int cur_use_mount_id = 0;                  // 0 for none.
  std::vector<MultiMountRecord> mount_list;  // Entry n is mount n; entry 0 names no mount.
  int cur_use_special_image_id = 0;          // 0 for none.
  // Bit n flags special image n, from 1; bit 0 is not used.
  int special_img_active_flag = 0;
  FIELDS(cur_use_mount_id, mount_list, cur_use_special_image_id, special_img_active_flag)
};

struct SCMultiMountChangeNotify {
  static constexpr MessageType kType = MessageBlock::kMultiMount + 2;
  int notify_type = 0;  // MULTI_MOUNT_CHANGE_NOTIFY_TYPE.
  int64_t param_1 = 0;  // Wide enough for a role id.
  int param_2 = 0;
  int param_3 = 0;
  FIELDS(notify_type, param_1, param_2, param_3)
};

struct CSMultiMountOperaReq {
  static constexpr MessageType kType = MessageBlock::kMultiMount + 3;
  int opera_type = 0;  // MULTI_MOUNT_REQ_TYPE.
  int reserve = 0;     // Always 0.
  int64_t param_1 = 0;
  int param_2 = 0;
  int param_3 = 0;
  FIELDS(opera_type, reserve, param_1, param_2, param_3)
};

}  // namespace corvanth
