#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/common_struct.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"
#include "protocol/role_vo.h"

// Another player's role record, asked for by id.

namespace corvanth {

struct CSQueryRoleInfo {
  static constexpr MessageType kType = MessageBlock::kBrowse + 1;
  int64_t target_uid = 0;
  FIELDS(target_uid)
};

// For a role of another server, named by its home platform.
struct CSCrossQueryRoleInfo {
  static constexpr MessageType kType = MessageBlock::kBrowse + 2;
  int plat_type = 0;
  int64_t target_uid = 0;
  FIELDS(plat_type, target_uid)
};

// The player likes another role.
struct CSEvaluateRole {
  static constexpr MessageType kType = MessageBlock::kBrowse + 3;
  int64_t uid = 0;
  int rank_type = 0;
  FIELDS(uid, rank_type)
};

// A worn piece, by equipment index.
struct BrowseEquip {
  int index = 0;
  int equip_id = 0;
  int strengthen_level = 0;
  int star_level = 0;
  std::vector<int> xianpin_type_list;
  std::vector<int> attr_seq_list;  // Each refine slot's attribute row.
  std::vector<int> baptize_list;   // Each refine slot's value.
  int suit_index = 0;
  int suit_count = 0;
  FIELDS(index, equip_id, strengthen_level, star_level, xianpin_type_list, attr_seq_list,
         baptize_list, suit_index, suit_count)
};

// An equipment slot's forge record and gems.
struct BrowseForge {
  int index = 0;
  int min_gongji_refine_count = 0;
  int gongji_refine_count = 0;
  int fangyu_refine_count = 0;
  int maxhp_refine_count = 0;
  std::vector<int> stone_ids;  // 0 for an empty socket.
  int stone_refine_level = 0;
  FIELDS(index, min_gongji_refine_count, gongji_refine_count, fangyu_refine_count,
         maxhp_refine_count, stone_ids, stone_refine_level)
};

struct BrowseLover {
  int64_t lover_uid = 0;  // 0 for no spouse.
  std::string lover_name;
  int64_t lover_avatar_key_big = 0;
  int64_t lover_avatar_key_small = 0;
  int qingyuan_equip_id = 0;
  int qingyuan_equip_star_level = 0;
  FIELDS(lover_uid, lover_name, lover_avatar_key_big, lover_avatar_key_small, qingyuan_equip_id,
         qingyuan_equip_star_level)
};

struct BrowseMaster {
  int64_t shifu_id = 0;  // 0 for no master.
  std::string shifu_name;
  FIELDS(shifu_id, shifu_name)
};

// Pills used by slot index.
struct BrowsePills {
  int slot_idx = 0;
  int count = 0;
  FIELDS(slot_idx, count)
};

// The mount or the spirit pet: star levels and grades.
struct BrowseMountLine {
  int mount_level = 0;  // The mount's; 0 for no mount.
  int star_level = 0;
  int used_imageid = 0;
  int64_t active_image_flag = 0;
  int64_t active_skill_flag = 0;
  std::vector<BrowsePills> shuxingdan_list;
  FIELDS(mount_level, star_level, used_imageid, active_image_flag, active_skill_flag,
         shuxingdan_list)
};

// The wing (0), treasure (1) or divine weapon (2): plain levels.
struct BrowseUpgradeLine {
  int type = 0;
  int level = 0;
  int used_imageid = 0;
  std::vector<BrowsePills> shuxingdan_list;
  FIELDS(type, level, used_imageid, shuxingdan_list)
};

struct BrowsePet {
  int pet_id = -1;  // -1 for none.
  std::string pet_name;
  int level = 0;
  FIELDS(pet_id, pet_name, level)
};

// A piece of rebirth equipment with its three random attributes.
struct BrowseRebirthEquip {
  int equip_id = 0;
  int rand_attr_type_1 = 0;
  int rand_attr_val_1 = 0;
  int rand_attr_type_2 = 0;
  int rand_attr_val_2 = 0;
  int rand_attr_type_3 = 0;
  int rand_attr_val_3 = 0;
  FIELDS(equip_id, rand_attr_type_1, rand_attr_val_1, rand_attr_type_2, rand_attr_val_2,
         rand_attr_type_3, rand_attr_val_3)
};

// The answer; its role_id may be 0. Beside the role, what only a profile shows.
struct SCGetRoleBaseInfoAck {
  static constexpr MessageType kType = MessageBlock::kBrowse + 51;
  RoleVo role_info;
  BrowseLover lover_info;
  BrowseMaster shitu_data;
  std::vector<BrowseEquip> equipment_info;
  std::vector<BrowseForge> equipforge_data;
  BrowseMountLine mountattr;
  BrowseMountLine lingchong;
  std::vector<BrowseUpgradeLine> updateattr;
  BrowsePet pet_info;
  ItemDataWrapper xiaogui_data;  // The guardian imp; item 0 for none.
  int cross_equip_item_id = 0;   // The treasure equipment; 0 for none.
  std::vector<BrowseRebirthEquip> zhuangsheng_equipment_info;
  std::vector<ItemDataWrapper> shituequip_list;  // Master-and-apprentice equipment by index.
  FIELDS(role_info, lover_info, shitu_data, equipment_info, equipforge_data, mountattr, lingchong,
         updateattr, pet_info, xiaogui_data, cross_equip_item_id, zhuangsheng_equipment_info,
         shituequip_list)
};

// A role's charm has changed.
struct SCAllCharmChange {
  static constexpr MessageType kType = MessageBlock::kBrowse + 52;
  int64_t uid = 0;
  int64_t all_charm = 0;
  FIELDS(uid, all_charm)
};

}  // namespace corvanth
