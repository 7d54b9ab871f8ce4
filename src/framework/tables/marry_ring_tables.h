#pragma once

#include <vector>

#include "base/fields.h"
#include "framework/tables/row_check.h"
#include "framework/tables/table.h"

namespace corvanth {

// A couple ring at one star: its level, the slot it is worn in, the progress it needs for the next
// star, its attributes and its love bonus in ten-thousandths.
struct RingLevelRow {
  int equip_id = 0;
  int star = 0;
  int level = 0;
  int eq_type = 0;  // The slot, 0 to 3.
  int exp = 0;
  int gongji = 0;
  int maxhp = 0;
  int fangyu = 0;
  int fa_fangyu = 0;
  int pojia = 0;
  int mingzhong = 0;
  int shanbi = 0;
  int baoji = 0;
  int jianren = 0;
  int add_attr_per = 0;
  FIELDS(equip_id, star, level, eq_type, exp, gongji, maxhp, fangyu, fa_fangyu, pojia, mingzhong,
         shanbi, baoji, jianren, add_attr_per)

  Result<> AfterRead() const {
    return RowCheck().Range("star", star, 0, 10).Range("eq_type", eq_type, 0, 3).Done();
  }
};

// A ring material: the progress one piece gives, and the pace of the automatic star-up.
struct RingStuffRow {
  int stuff_id = 0;
  int add_exp = 0;
  int pack_num = 0;
  FIELDS(stuff_id, add_exp, pack_num)
};

// What buying and wearing a slot's ring costs, and the level sum the rings before it must reach.
struct RingSlotRow {
  int index = 0;
  int buy_gold = 0;
  int need_level_sum = 0;
  FIELDS(index, buy_gold, need_level_sum)
};

// The ring sheets of the marriage table.
struct RingTable {
  static constexpr TableName kTable{.name = "qingyuanconfig_auto", .partial = true};
  std::vector<RingLevelRow> uplevel;
  std::vector<RingStuffRow> uplevel_stuff;
  std::vector<RingSlotRow> equip_buy_puton_limit;
  FIELDS(uplevel, uplevel_stuff, equip_buy_puton_limit)
};

}  // namespace corvanth
