#pragma once

#include <cstdint>
#include <string>

#include "base/fields.h"
#include "protocol/attr_columns.h"

// The rows of the upgrade lines' table, which the client and the practice server both read. Each
// row names its line by `type`, an ADVANCED_UPGRADE_TYPE value.

namespace corvanth {

// One level of a line; the line is at its last level when no row has the next level.
struct UpgradeLevelRow : AttrColumns {
  int type = 0;
  int level = 0;
  int64_t need_exp = 0;    // To reach the next level.
  double howlong_per = 0;  // One-key raising: steps a second.
  FIELDS(type, level, need_exp, howlong_per, maxhp, gongji, fangyu, mingzhong, shanbi, baoji,
         jianren)
};

// An item that adds experience to a line, in display order.
struct UpgradeItemRow {
  int type = 0;
  int item_id = 0;
  int64_t add_exp = 0;
  FIELDS(type, item_id, add_exp)
};

// An attribute pill slot. Each pill adds the attributes and raises the line's multiplier.
struct UpgradePillRow : AttrColumns {
  int type = 0;
  int slot_idx = 0;
  int shuxingdan_id = 0;  // The pill's item.
  int open_level = 0;
  int64_t attr_per = 0;  // Ten-thousandths, per pill.
  std::string description;
  FIELDS(type, slot_idx, shuxingdan_id, open_level, attr_per, description, maxhp, gongji, fangyu,
         mingzhong, shanbi, baoji, jianren)
};

// How many pills a slot takes in all, from a level on.
struct UpgradePillLimitRow {
  int type = 0;
  int slot_idx = 0;
  int level = 0;
  int use_limit_num = 0;
  FIELDS(type, slot_idx, level, use_limit_num)
};

struct UpgradeSkillRow {
  int type = 0;
  int skill_id = 0;  // 0 to 4.
  int skill_icon = 0;
  std::string skill_name;
  std::string skill_describe;
  int active_level = 0;
  FIELDS(type, skill_id, skill_icon, skill_name, skill_describe, active_level)
};

// A line's look. The one that the character window shows has index 0.
struct UpgradeImageRow {
  int type = 0;
  int index = 0;
  int appe_image_id = 0;
  std::string scale_x_y;         // "scale|x|y".
  std::string weapon_name;       // The line's name, the same at every grade.
  double frame_interval = 0.15;  // Seconds a frame of the model.
  FIELDS(type, index, appe_image_id, scale_x_y, weapon_name, frame_interval)
};

}  // namespace corvanth
