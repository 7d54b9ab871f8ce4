/*
 * These structs give typed access to the sheets by which EquipData scores pieces, describes their
 * legendary attributes and limits who may wear them. Each FIELDS list names the members that are
 * read, so a new column needs both a member and an entry there.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/tables/impguard_table.h"
#include "framework/tables/table.h"

// The sheets that the worn-equipment model reads.

namespace corvanth {

// What each legendary attribute adds to the score of equipment of one colour and order.
struct EquipRandAttrScoreRow {
  int color = 0;
  int order = 0;
  // GetEquipCapability uses the attribute type itself as the index, so an entry's position must
  // stay equal to its type.
  std::vector<int64_t> by_attr_type;
  static constexpr ColumnName kColumns[] = {{"by_attr_type", "attr_type_%d", 0}};
  FIELDS(color, order, by_attr_type)
};

struct EquipScoreTable {
  static constexpr TableName kTable{.name = "gonglueconfig_auto", .partial = true};
  std::vector<EquipRandAttrScoreRow> equip_rand_attr_score;
  FIELDS(equip_rand_attr_score)
};

// A row applies when type, colour and big type all match the piece. The weight only orders the
// lines; it adds nothing to a score.
struct EquipRandAttrRow {
  int attr_type = 0;
  int color = 0;
  int big_type = 0;
  bool is_star_attr = false;
  int attr_weight = 0;
  std::string desc;
  FIELDS(attr_type, color, big_type, is_star_attr, attr_weight, desc)
};

struct EquipRuleTable {
  struct PutOnLimit {
    int equip_part = 0;
    int equip_order = 0;
    int role_need_min_prof_level = 0;
    FIELDS(equip_part, equip_order, role_need_min_prof_level)
  };
  struct BigType {
    int equip_type = 0;
    int big_type = 0;
    FIELDS(equip_type, big_type)
  };
  // Unlike EquipRandAttrRow, this matches one exact sub type and order, and its lines never count
  // as stars.
  struct SpecialAttr {
    int xianpin_type = 0;
    int sub_type = 0;
    int color = 0;
    int order = 0;
    int attr_weight = 0;
    std::string desc;
    FIELDS(xianpin_type, sub_type, color, order, attr_weight, desc)
  };

  static constexpr TableName kTable{.name = "equipforge_auto", .partial = true};
  std::vector<PutOnLimit> equip_puton_limit;
  std::vector<BigType> equip_big_type;
  std::vector<EquipRandAttrRow> equip_rand_attr;
  std::vector<SpecialAttr> gold_equip_special_attr;
  FIELDS(equip_puton_limit, equip_big_type, equip_rand_attr, gold_equip_special_attr)
};

}  // namespace corvanth
