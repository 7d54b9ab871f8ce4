#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/tables/table.h"

namespace corvanth {

enum class NoticeType { Feature = 1, GetReward = 2 };

// Something that the role gets by levelling.
struct NoticeRow {
  int id = 0;
  NoticeType notice_type = NoticeType::Feature;
  // A feature shows from the first level up to, but not at, the second. A reward has only the
  // first.
  std::optional<int> start_level;
  std::optional<int> end_level;
  std::optional<int> start_commitask;  // Handing this in shows the row, whatever the level.
  int open_level = 0;
  std::string fun_name;  // A picture of the name.
  std::string fun_describe;
  std::string notice1;
  std::string notice2;
  std::string open_icon;
  std::string file_location;
  // A model in place of the icon and the two lines. `adjust` is "x|y|scale".
  int is_image = 0;
  int image_type = 0;
  int image_id = 0;
  std::string adjust;
  // For the level-up prompt.
  std::string notice;
  int num_meaning = 0;
  int64_t num = 0;
  std::string icon;
  FIELDS(id, notice_type, start_level, end_level, start_commitask, open_level, fun_name,
         fun_describe, notice1, notice2, open_icon, file_location, is_image, image_type, image_id,
         adjust, notice, num_meaning, num, icon)

  // Empty for a row without an icon.
  std::string IconPath() const;
};

struct NoticeTable {
  static constexpr TableName kTable{"notice_auto"};
  std::vector<NoticeRow> notice_list;  // The first that applies is shown.
  FIELDS(notice_list)
};

}  // namespace corvanth
