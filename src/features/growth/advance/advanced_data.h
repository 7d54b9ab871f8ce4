#pragma once

#include <optional>
#include <vector>

#include "base/singleton.h"
#include "framework/tables/table.h"

namespace corvanth {

// What a level of a special image of an upgrade line adds.
struct SpecialImageLevelRow {
  int type = 0;  // An ADVANCEDDATATYPE number.
  int image_id = 0;
  int level = 0;
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t mingzhong = 0;
  int64_t shanbi = 0;
  FIELDS(type, image_id, level, maxhp, gongji, fangyu, mingzhong, shanbi)
};

struct SpecialImageLevelTable {
  static constexpr TableName kTable{.name = "upgrade_auto", .partial = true};
  std::vector<SpecialImageLevelRow> special_imp_upgrade;
  FIELDS(special_imp_upgrade)
};

// The upgrade lines' model: for now, the body looks that every profession draws of a fashion, and
// what the levels of the lines' special images add.
class AdvancedData : public Singleton<AdvancedData> {
 public:
  // A fashion look's body for a profession, or for the main role's when none is given.
  static int GetFashionBodyResId(int res_id, std::optional<int> prof = {});

  // Null when the line has no such image at that level.
  const SpecialImageLevelRow* GetImageLevelVo(int type, int image_id, int level) const;

 private:
  Table<SpecialImageLevelTable> image_levels_;
};

}  // namespace corvanth
