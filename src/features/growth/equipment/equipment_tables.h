#pragma once

#include <string>
#include <vector>

#include "framework/tables/equip_forge_table.h"
#include "framework/tables/stone_table.h"
#include "framework/tables/table.h"
#include "protocol/forge_rows.h"

// The tables that the forging model reads.

namespace corvanth {

// A row of the sheets that add attributes to a piece: strength_base, legend, shenzhu, up_star,
// equip_fuling and fumo. Each sheet keys its rows by two of these columns, or one.
struct ForgeBonusRow {
  int strength_level = 0;
  int quality = 0;
  int star_level = 0;
  int shenzhu_level = 0;
  int fuling_level = 0;
  int id = 0;
  int equip_type = 0;  // The sub type of the piece.
  int equip_index = 0;
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t fa_fangyu = 0;
  int64_t pojia = 0;
  FIELDS(strength_level, quality, star_level, shenzhu_level, fuling_level, id, equip_type,
         equip_index, maxhp, gongji, fangyu, fa_fangyu, pojia)
};

// A piece that turns into another.
struct ShenhuaRow {
  int old_equip_id = 0;
  int new_equip_id = 0;
  FIELDS(old_equip_id, new_equip_id)
};

struct EquipComposeRow {
  int old_equip_id = 0;
  int new_equip_id = 0;
  FIELDS(old_equip_id, new_equip_id)
};

struct XianpinRow {
  int xianpin_type = 0;
  std::string desc;
  FIELDS(xianpin_type, desc)
};

struct EquipRandNumRow {
  int color = 0;
  int rand_attr_num = 0;
  FIELDS(color, rand_attr_num)
};

struct EquipDecomposeRow {
  int decompose_equip_id = 0;
  int decompose_equip_best_attr_num = 0;
  int put_equip_id = 0;
  int put_equip_num = 0;
  int stuff1_id = 0;
  int stuff1_num = 0;
  int stuff2_id = 0;
  int stuff2_num = 0;
  FIELDS(decompose_equip_id, decompose_equip_best_attr_num, put_equip_id, put_equip_num, stuff1_id,
         stuff1_num, stuff2_id, stuff2_num)
};

struct ForgeLookupTable {
  static constexpr TableName kTable{.name = "equipforge_auto", .partial = true};
  std::vector<ShenhuaRow> shenhua;
  std::vector<ForgeBonusRow> strength_base;
  std::vector<ForgeBonusRow> up_star;
  std::vector<EquipComposeRow> compose;
  std::vector<ForgeBonusRow> shenzhu;
  std::vector<ForgeBonusRow> equip_fuling;
  std::vector<ForgeBonusRow> legend;
  std::vector<XianpinRow> xianpin;
  std::vector<ForgeBonusRow> fumo;
  std::vector<EquipRandNumRow> equip_rand_num;
  std::vector<EquipDecomposeRow> equip_decompose;
  std::vector<EquipRefineSettingsRow> refine_attr;  // One row.
  FIELDS(shenhua, strength_base, up_star, compose, shenzhu, equip_fuling, legend, xianpin, fumo,
         equip_rand_num, equip_decompose, refine_attr)
};

struct BaptizeOtherTable {
  struct Other {
    int everyday_free_times = 0;
    FIELDS(everyday_free_times)
  };

  static constexpr TableName kTable{.name = "equip_baptize_cfg_auto", .partial = true};
  Other other;
  FIELDS(other)
};

}  // namespace corvanth
