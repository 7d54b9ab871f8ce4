#pragma once

#include <map>

#include "framework/tables/table.h"
#include "protocol/item_config.h"

// The star gifts' table, as the item catalogue shows a star chest's contents and the practice
// server opens one.

namespace corvanth {

struct StarGiftTable {
  static constexpr TableName kTable{"equipment_star_auto"};
  std::map<int, StarGiftRow> gift_equipment_star;
  FIELDS(gift_equipment_star)
};

}  // namespace corvanth
