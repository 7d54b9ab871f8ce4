#pragma once

#include <map>
#include <vector>

#include "protocol/common_struct.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// The upgrade lines, as their requests number them.
namespace ADVANCED_UPGRADE_TYPE {
inline constexpr int UPGRADE_TYPE_WING = 0;
inline constexpr int UPGRADE_TYPE_FABAO = 1;
inline constexpr int UPGRADE_TYPE_SHENBING = 2;
inline constexpr int UPGRADE_TYPE_LINGGONG = 3;
inline constexpr int kFirst = UPGRADE_TYPE_WING;
inline constexpr int kLast = UPGRADE_TYPE_LINGGONG;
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

// One upgrade line as the server keeps it. Bit n of a flag word is image or skill n.
struct UpgradeRecord {
  int level = 0;
  int64_t uplevel_exp_val = 0;  // Gathered towards the next level.
  int use_image_id = 0;
  std::vector<int> shuxingdan_list;  // Pills used, by slot; a missing slot used none.
  int64_t active_image_flag = 0;
  int64_t active_skill_flag = 0;
  FIELDS(level, uplevel_exp_val, use_image_id, shuxingdan_list, active_image_flag,
         active_skill_flag)
};

// Every upgrade line, by ADVANCED_UPGRADE_TYPE. Each one replaces the last whole.
struct SCUpgradeInfo {
  static constexpr MessageType kType = MessageBlock::kAdvance + 2;
  std::map<int, UpgradeRecord> upgrade_param;
  FIELDS(upgrade_param)
};

// The magic treasure's chain strike: from the caster to the first target, then on down the list.
struct SCFabaoSkillTargetList {
  static constexpr MessageType kType = MessageBlock::kAdvance + 3;
  int deliver_obj_id = 0;
  int target_count = 0;
  std::vector<int> target_objid_list;
  FIELDS(deliver_obj_id, target_count, target_objid_list)
};

struct SCUseMountShuxingdanFailInfo {
  static constexpr MessageType kType = MessageBlock::kAdvance + 4;
  FIELDS()
};

struct SCUseUPgradeShuxingdanFailInfo {
  static constexpr MessageType kType = MessageBlock::kAdvance + 5;
  int type = -1;  // The upgrade line; -1 for none.
  FIELDS(type)
};

// The requests below number a line by its ADVANCEDDATATYPE view type.
struct CSUpgradeUplevelSkill {
  static constexpr MessageType kType = MessageBlock::kAdvance + 6;
  int skill_index = 0;
  int type = 0;
  FIELDS(skill_index, type)
};

struct CSUpgradeUpgrade {
  static constexpr MessageType kType = MessageBlock::kAdvance + 7;
  int type = 0;
  int is_auto_buy = 0;
  FIELDS(type, is_auto_buy)
};

struct CSUseUpgradeImage {
  static constexpr MessageType kType = MessageBlock::kAdvance + 8;
  int type = 0;
  int image_id = 0;
  FIELDS(type, image_id)
};

struct CSMountUplevelSkill {
  static constexpr MessageType kType = MessageBlock::kAdvance + 9;
  int index = 0;
  FIELDS(index)
};

struct CSMountEquipOpera {
  static constexpr MessageType kType = MessageBlock::kAdvance + 10;
  int operate = 0;
  int param1 = 0;
  FIELDS(operate, param1)
};

struct CSMountImageUpgrade {
  static constexpr MessageType kType = MessageBlock::kAdvance + 11;
  int image_id = 0;
  FIELDS(image_id)
};

struct CSUpgradeImageUpgrade {
  static constexpr MessageType kType = MessageBlock::kAdvance + 12;
  int image_id = 0;
  int type = 0;
  FIELDS(image_id, type)
};

// The grade of a line that wears equipment of its own, and the pieces it wears.
struct JinjieLineInfo {
  int grade = 0;  // Counted from 1: the line wears pieces of an order below it.
  std::map<int, ItemDataWrapper> equip_list;  // By slot, from 0: the kind less the line's first.
  FIELDS(grade, equip_list)
};

// Every line that wears equipment, by ADVANCEDDATATYPE. Each one replaces the last whole.
struct SCJinjieEquipInfo {
  static constexpr MessageType kType = MessageBlock::kAdvance + 13;
  std::map<int, JinjieLineInfo> info_list;
  FIELDS(info_list)
};

}  // namespace corvanth
