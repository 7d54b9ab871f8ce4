#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The achievements of achievement_cfg_auto, which their window lists and the practice server counts
// and pays.

namespace corvanth {

struct AchievementOtherRow {
  int level = 0;     // The role must be above it for the completion banner to open the window.
  int max_type = 0;  // The type of the point milestones; 1 to max_type - 1 are the others.
  FIELDS(level, max_type)
};

// One achievement; ids ascend from 0 in sheet order.
struct AchieveInfoRow {
  static constexpr int kTenThousandsKind = 17;  // Its target is written in ten-thousands.

  int id = 0;
  int type_sort = 0;
  std::string type_str;
  int client_sort = 0;  // From 1 within the type.
  std::string client_type_str;
  std::string sub_type_str;
  std::string client_desc;  // Markup; a "per" tag takes the progress.
  int chengjiu = 0;
  int64_t param1 = 0;
  int progress_show = 0;  // 0 none, else the server's counter from 1.
  std::vector<ItemDataWrapper> reward_item;
  FIELDS(id, type_sort, type_str, client_sort, client_type_str, sub_type_str, client_desc, chengjiu,
         param1, progress_show, reward_item)
  Result<> AfterRead() const;
};

// The achievements and their point milestones.
struct AchievementTable {
  static constexpr TableName kTable{"achievement_cfg_auto"};
  AchievementOtherRow other;
  std::vector<AchieveInfoRow> achieve_info;
  FIELDS(other, achieve_info)
};

}  // namespace corvanth
