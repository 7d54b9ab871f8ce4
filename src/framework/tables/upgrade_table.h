#pragma once

#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/advance_rows.h"
#include "protocol/attr_columns.h"

namespace corvanth {

struct UpgradeClientContentRow {
  std::string content;
  FIELDS(content)
};

// When a blessing or an item is about to run out: warned while the seconds left lie in
// (next_time, time].
struct UpgradeTipTimeRow {
  int64_t time = 0;
  int64_t next_time = 0;
  FIELDS(time, next_time)
};

struct UpgradeTipGoodRow {
  int good_id = 0;
  int view_type = 0;
  FIELDS(good_id, view_type)
};

struct UpgradeSpecialOpenRow {
  int type = 0;
  int level = 0;
  int is_open = 0;
  FIELDS(type, level, is_open)
};

// What a level of a line's special image adds.
struct SpecialImageLevelRow : AttrColumns {
  int type = 0;  // An ADVANCEDDATATYPE number.
  int image_id = 0;
  int level = 0;
  FIELDS(type, image_id, level, maxhp, gongji, fangyu, mingzhong, shanbi)
};

// The upgrade lines' table. The appearance window reads two more sheets of the same file.
struct AdvancedTable {
  static constexpr TableName kTable{.name = "upgrade_auto", .partial = true};
  std::vector<UpgradeLevelRow> up_level;
  std::vector<UpgradeItemRow> item;
  std::vector<UpgradePillRow> shuxingdan;
  std::vector<UpgradePillLimitRow> shuxingdan_use_limit;
  std::vector<UpgradeSkillRow> skill;
  std::vector<UpgradeImageRow> image;
  std::vector<UpgradeClientContentRow> client_content;
  std::vector<UpgradeTipTimeRow> advanced_tip;
  std::vector<UpgradeTipGoodRow> tip_good;
  std::vector<UpgradeSpecialOpenRow> special_imp_open;
  std::vector<SpecialImageLevelRow> special_imp_upgrade;
  FIELDS(up_level, item, shuxingdan, shuxingdan_use_limit, skill, image, client_content,
         advanced_tip, tip_good, special_imp_open, special_imp_upgrade)
};

}  // namespace corvanth
