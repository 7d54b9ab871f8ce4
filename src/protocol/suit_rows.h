#pragma once

#include <string>
#include <vector>

#include "base/fields.h"

// The suit forging table's rows, which the practice server reads as well.

namespace corvanth {

inline constexpr int SUIT_OPERA_TYPE_SUIT_FORGE = 1;
inline constexpr int kSuitStuffPlaces = 3;

// The stuff to forge one part at one tier.
struct SuitForgeRow {
  int role_prof = 0;
  int suit_index = 0;  // The tier, from 0.
  int equip_order = 0;
  int equip_part = 0;
  int stuff_1_id = 0;
  int stuff_1_num = 0;
  int stuff_2_id = 0;
  int stuff_2_num = 0;
  int stuff_3_id = 0;
  int stuff_3_num = 0;
  FIELDS(role_prof, suit_index, equip_order, equip_part, stuff_1_id, stuff_1_num, stuff_2_id,
         stuff_2_num, stuff_3_id, stuff_3_num)
};

// The attributes a suit grants from a number of pieces; "per_" fields hold hundredths of a percent.
struct SuitAttrRow {
  int role_prof = 0;  // Absent from the xianqi sheet.
  int suit_index = 0;
  int equip_order = 0;
  int same_order_num = 0;
  int maxhp = 0;
  int per_maxhp = 0;
  int gongji = 0;
  int per_gongji = 0;
  int fangyu = 0;
  int per_fangyu = 0;
  int fa_fangyu = 0;
  int per_fa_fangyu = 0;
  int pojia = 0;
  int per_pojia = 0;
  FIELDS(role_prof, suit_index, equip_order, same_order_num, maxhp, per_maxhp, gongji, per_gongji,
         fangyu, per_fangyu, fa_fangyu, per_fa_fangyu, pojia, per_pojia)
};

// What a piece needs to take a tier: one row per tier.
struct SuitLimitRow {
  int min_order = 0;
  int color = 0;
  int star_num = 0;
  FIELDS(min_order, color, star_num)
};

struct SuitNameRow {
  int suit_order = 0;
  std::string suit_name;
  FIELDS(suit_order, suit_name)
};

struct SuitSheets {
  std::vector<SuitForgeRow> one_equip_act;
  std::vector<SuitAttrRow> suit_stone_attr;
  std::vector<SuitAttrRow> xianqi_suit_attr;
  std::vector<SuitLimitRow> limit;
  std::vector<SuitNameRow> suit_name_show;
  FIELDS(one_equip_act, suit_stone_attr, xianqi_suit_attr, limit, suit_name_show)
};

}  // namespace corvanth
