#pragma once

#include <cstdint>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The five growth lines: the mount, the spirit pet, the fight mount, the spirit steed and the
// spirit wing. The server pushes each line's state whole; the client never asks for it.

namespace corvanth {

// The growth lines, as every feature that shows one of them numbers it.
namespace MOUTN_LINGCHONG_APPE_TYPE {
inline constexpr int LINGCHONG = 0;
inline constexpr int MOUNT = 1;
inline constexpr int PKMOUNT = 2;
inline constexpr int LINGQI = 3;
inline constexpr int LINGYI = 4;
inline constexpr int CHENGHAO = 5;  // Titles: only the appearance window has this tab.
inline constexpr int kFirstLine = LINGCHONG;
inline constexpr int kLastLine = LINGYI;
}  // namespace MOUTN_LINGCHONG_APPE_TYPE

// A line's riding flag: anything but UnMount means riding.
namespace MountFlag {
inline constexpr int UnMount = 0;
inline constexpr int Mount = 1;
}  // namespace MountFlag

// The requests of the mount and of the fight mount. The appearance window sends the image
// requests of the spirit steed and the spirit wing with these numbers, so those lines use them too.
namespace MOUNT_OPERA_TYPE {
inline constexpr int MOUNT_OPERA_TYPE_UPSTAR = 1;               // param1 the star-raising item.
inline constexpr int MOUNT_OPERA_TYPE_USE_IMAGE = 2;            // param1 the appe_image_id.
inline constexpr int MOUNT_OPERA_TYPE_USE_SHUXINGDAN = 3;       // param1 the slot, param2 count.
inline constexpr int MOUNT_OPERA_TYPE_ZHUAN_SHENG = 4;          // Rebirth at star 100 or 200.
inline constexpr int MOUNT_OPERA_TYPE_UPGRADE_SPECIAL_IMG = 5;  // param1 the image, param2 item.
}  // namespace MOUNT_OPERA_TYPE

namespace LINGCHONG_OPERA_TYPE {
inline constexpr int LINGCHONG_OPERA_TYPE_UPSTAR = 1;
inline constexpr int LINGCHONG_OPERA_TYPE_USE_IMAGE = 2;
inline constexpr int LINGCHONG_OPERA_TYPE_USE_SHUXINGDAN = 3;
inline constexpr int LINGCHONG_OPERA_TYPE_ZHUAN_SHENG = 4;
inline constexpr int LINGCHONG_OPERA_TYPE_UPGRADE_SPECIAL_IMG = 5;
}  // namespace LINGCHONG_OPERA_TYPE

namespace LINGQI_MOUNT_OPERA_TYPE {
inline constexpr int LINGQI_MOUNT_OPERA_TYPE_UPSTAR = 1;
inline constexpr int LINGQI_MOUNT_OPERA_TYPE_USE_IMAGE = 2;
inline constexpr int LINGQI_MOUNT_OPERA_TYPE_USE_SHUXINGDAN = 3;
}  // namespace LINGQI_MOUNT_OPERA_TYPE

namespace LINGYI_MOUNT_OPERA_TYPE {
inline constexpr int LINGYI_MOUNT_OPERA_TYPE_UPSTAR = 1;
inline constexpr int LINGYI_MOUNT_OPERA_TYPE_USE_IMAGE = 2;
inline constexpr int LINGYI_MOUNT_OPERA_TYPE_USE_SHUXINGDAN = 3;
}  // namespace LINGYI_MOUNT_OPERA_TYPE

namespace FIGHT_MOUNT_GOON_REQ_TYPE {
inline constexpr int FIGHT_MOUNT_GODOWN = 0;
inline constexpr int FIGHT_MOUNT_GOON = 1;
}  // namespace FIGHT_MOUNT_GOON_REQ_TYPE

// One special image of a line; its place in the list is its image id.
struct SpecialImageInfo {
  int special_img_grade = 0;  // 0 while it is not activated.
  int64_t img_grade_exp_val = 0;
  int64_t special_img_skill_active_flag = 0;  // Bit n opens skill n.
  FIELDS(special_img_grade, img_grade_exp_val, special_img_skill_active_flag)
  bool operator==(const SpecialImageInfo&) const = default;
};

// The state of the mount, the fight mount, the spirit steed or the spirit wing.
struct MountLineInfo {
  int mount_flag = MountFlag::UnMount;
  int mount_star_level = 0;
  int64_t upstar_bless_val = 0;
  int used_imageid = 0;
  int64_t active_image_flag = 0;     // Bit n: grade image n is active.
  int64_t active_skill_flag = 0;     // Bit n: skill n is open.
  std::vector<int> shuxingdan_list;  // Pills eaten, by slot from 0.
  std::vector<SpecialImageInfo> special_image_list;
  FIELDS(mount_flag, mount_star_level, upstar_bless_val, used_imageid, active_image_flag,
         active_skill_flag, shuxingdan_list, special_image_list)
};

struct SCMountInfo : MountLineInfo {
  static constexpr MessageType kType = MessageBlock::kLingChong + 1;
};
struct SCFightMountInfo : MountLineInfo {
  static constexpr MessageType kType = MessageBlock::kLingChong + 2;
};
struct SCLingQiMountInfo : MountLineInfo {
  static constexpr MessageType kType = MessageBlock::kLingChong + 3;
};
struct SCLingYiInfo : MountLineInfo {
  static constexpr MessageType kType = MessageBlock::kLingChong + 4;
};

// The spirit pet: star levels like the other lines, and a level of its own raised by devouring.
struct SCLingChongInfo {
  static constexpr MessageType kType = MessageBlock::kLingChong + 5;
  int level = 0;
  int star_level = 0;
  int64_t upstar_bless_val = 0;
  int used_imageid = 0;
  int64_t uplevel_exp_val = 0;  // Experience gathered within the level.
  int64_t active_image_flag = 0;
  int64_t active_skill_flag = 0;
  std::vector<int> shuxingdan_list;
  std::vector<SpecialImageInfo> special_image_list;
  FIELDS(level, star_level, upstar_bless_val, used_imageid, uplevel_exp_val, active_image_flag,
         active_skill_flag, shuxingdan_list, special_image_list)
};

// A role's spirit pet strikes; only the first target is shown, and the damage is not.
struct SCLingChongSkillTargetList {
  static constexpr MessageType kType = MessageBlock::kLingChong + 6;
  int deliver_obj_id = 0;
  int obj_id = 0;
  int type = 0;
  int skill_index = 0;
  int64_t injure = 0;
  std::vector<int> target_objid_list;
  FIELDS(deliver_obj_id, obj_id, type, skill_index, injure, target_objid_list)
};

// ---- Requests -----------------------------------------------------------------------------------

struct LineRequest {
  int req_type = 0;
  int param1 = 0;
  int param2 = 0;
  FIELDS(req_type, param1, param2)
};

struct CSMountReq : LineRequest {
  static constexpr MessageType kType = MessageBlock::kLingChong + 20;
};
struct CSFightMountReq : LineRequest {
  static constexpr MessageType kType = MessageBlock::kLingChong + 21;
};
struct CSLingChongReq : LineRequest {
  static constexpr MessageType kType = MessageBlock::kLingChong + 22;
};
struct CSLingQiMountReq : LineRequest {
  static constexpr MessageType kType = MessageBlock::kLingChong + 23;
};
struct CSLingYiReq : LineRequest {
  static constexpr MessageType kType = MessageBlock::kLingChong + 24;
};

// One batch of a devour; is_recalc is 1 on the last batch.
struct CSLingChongDevourEquip {
  static constexpr MessageType kType = MessageBlock::kLingChong + 25;
  int is_recalc = 0;
  std::vector<int> index_list;  // Bag indexes.
  FIELDS(is_recalc, index_list)
};

// Gets on or off the fight mount: a FIGHT_MOUNT_GOON_REQ_TYPE value.
struct CSFightGoonMount {
  static constexpr MessageType kType = MessageBlock::kLingChong + 26;
  int mount_flag = FIGHT_MOUNT_GOON_REQ_TYPE::FIGHT_MOUNT_GODOWN;
  FIELDS(mount_flag)
};

}  // namespace corvanth
