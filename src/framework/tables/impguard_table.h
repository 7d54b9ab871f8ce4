#pragma once

#include <cstdint>
#include <vector>

#include "framework/tables/table.h"

// The imps' table, as the worn-equipment model shows an imp and the practice server renews one.

namespace corvanth {

struct ImpRow {
  int imp_type = 0;
  int item_id = 0;
  int add_per_exp = 0;
  int64_t per_mianshang = 0;
  int64_t fangyu = 0;
  int64_t fa_fangyu = 0;
  int64_t gold_price = 0;  // Of a renewal.
  int64_t bind_gold_price = 0;
  bool is_bind_gold = false;
  int use_day = 0;  // What a renewal buys.
  bool is_auto_pick = false;
  int speed = 0;
  double scale = 1;
  int appe_image_id = 0;
  FIELDS(imp_type, item_id, add_per_exp, per_mianshang, fangyu, fa_fangyu, gold_price,
         bind_gold_price, is_bind_gold, use_day, is_auto_pick, speed, scale, appe_image_id)
};

struct ImpGuardTable {
  struct Other {
    int free_imp_item_id = 0;
    int free_imp_type = 0;
    FIELDS(free_imp_item_id, free_imp_type)
  };

  static constexpr TableName kTable{"impguard_auto"};
  Other other;
  std::vector<ImpRow> imp;
  FIELDS(other, imp)
};

}  // namespace corvanth
