#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/attr_columns.h"

namespace corvanth {

// ---- god_devil_cfg_auto: suits ----

// The bonus of a suit when `same_order_num` pieces of one order are worn; a row keeps the bonuses
// of the rows for fewer pieces. `base_per_` columns are rates.
struct SuitEquipRow {
  int suit_type = 0;
  std::string name;
  int same_order_num = 0;
  int64_t base_maxhp = 0;
  int base_gongji = 0;
  int base_fangyu = 0;
  int base_pojia = 0;
  int base_per_maxhp = 0;
  int base_per_gongji = 0;
  int base_per_fangyu = 0;
  int base_per_pojia = 0;
  int base_per_jineng = 0;
  int base_per_jineng_jianshao = 0;
  int base_per_hurt_jiacheng = 0;
  int base_per_hurt_jianshao = 0;
  FIELDS(suit_type, name, same_order_num, base_maxhp, base_gongji, base_fangyu, base_pojia,
         base_per_maxhp, base_per_gongji, base_per_fangyu, base_per_pojia, base_per_jineng,
         base_per_jineng_jianshao, base_per_hurt_jiacheng, base_per_hurt_jianshao)

  Result<> AfterRead() const;
};

struct GodDevilTable {
  static constexpr TableName kTable{.name = "god_devil_cfg_auto", .partial = true};
  std::vector<SuitEquipRow> suit_equip;
  FIELDS(suit_equip)
};

// ---- magic_equipment_auto: the five magic pieces ----

struct MagicEquipRow {
  static constexpr int kLastType = 4;

  int type = 0;
  std::string name;
  int item_id = 0;
  FIELDS(type, name, item_id)

  Result<> AfterRead() const;
};

struct MagicStoneRow : AttrColumns {
  int index = 0;
  int item_id = 0;
  FIELDS(index, item_id, gongji, fangyu, maxhp, mingzhong, shanbi, baoji, jianren)

  Result<> AfterRead() const;
};

// A level of a piece, with the grade shown beside it and the items the next level needs.
struct MagicLevelRow : AttrColumns {
  int type = 0;
  int level = 0;  // From 1.
  std::string quality;
  int upgrade_need_item_num = 0;
  FIELDS(type, level, quality, gongji, fangyu, maxhp, mingzhong, shanbi, baoji, jianren,
         upgrade_need_item_num)

  Result<> AfterRead() const;
};

struct MagicEquipOtherRow {
  int open_level = 0;
  FIELDS(open_level)
};

struct MagicEquipmentTable {
  static constexpr TableName kTable{.name = "magic_equipment_auto", .partial = true};
  std::vector<MagicEquipRow> magic_equip;
  std::vector<MagicStoneRow> stone;
  std::vector<MagicLevelRow> level;
  MagicEquipOtherRow other;
  FIELDS(magic_equip, stone, level, other)
};

// ---- equipstrategyconfig_auto: recommended equipment ----

// The six pieces recommended to a profession at a profession-change level, and the weights by
// which attributes are compared.
struct EquipRecommendRow {
  static constexpr int kLastProf = 4;
  static constexpr int kLastZhuanzhiLevel = 4;

  int prof = 0;
  int zhuanzhi_level = 0;
  int equip_1 = 0, equip_2 = 0, equip_3 = 0, equip_4 = 0, equip_5 = 0, equip_6 = 0;
  double atk = 0;
  double max_hp = 0;
  double baoji = 0;
  double mianshang = 0;
  double shanghai = 0;
  double pojia = 0;
  double shuangfang = 0;
  FIELDS(prof, zhuanzhi_level, equip_1, equip_2, equip_3, equip_4, equip_5, equip_6, atk, max_hp,
         baoji, mianshang, shanghai, pojia, shuangfang)

  Result<> AfterRead() const;
};

struct EquipRecommendTable {
  static constexpr TableName kTable{"equipstrategyconfig_auto"};
  std::vector<EquipRecommendRow> other_cfg;
  FIELDS(other_cfg)
};

// ---- lifeskill_auto: enchanting and pharmacy ----

// A product category of a life skill, and the tab that shows it.
struct LifeSkillTypeRow {
  int type = 0;    // The skill.
  int c_type = 0;  // The category.
  std::string sub_name;
  std::string tab_name;
  std::string skill_resid;
  std::string skill_description;
  FIELDS(type, c_type, sub_name, tab_name, skill_resid, skill_description)
};

// The proficiency that a skill level needs.
struct LifeSkillProficiencyRow {
  int type = 0;
  int level = 0;
  int64_t shuliandu = 0;
  FIELDS(type, level, shuliandu)

  Result<> AfterRead() const;
};

struct LifeSkillLevelRow {
  int type = 0;
  int level = 0;
  int64_t huoli = 0;  // Vigour of the level.
  std::string skill_effect_description;
  FIELDS(type, level, huoli, skill_effect_description)
};

// A recipe: its cost in vigour, the proficiency it adds, and the weights of the product's quality.
struct LifeSkillRecipeRow {
  int index = 0;
  int type = 0;
  int c_type = 0;
  std::string product_name;
  int64_t need_huoli = 0;
  int64_t add_shuliandu = 0;
  double shuliandu_xisu = 0;
  int green_weight = 0;
  int blue_weight = 0;
  int purple_weight = 0;
  int orange_weight = 0;
  FIELDS(index, type, c_type, product_name, need_huoli, add_shuliandu, shuliandu_xisu, green_weight,
         blue_weight, purple_weight, orange_weight)

  Result<> AfterRead() const;
};

struct LifeSkillTable {
  static constexpr TableName kTable{.name = "lifeskill_auto", .partial = true};
  std::vector<LifeSkillTypeRow> type;
  std::vector<LifeSkillProficiencyRow> shuliandu;
  std::vector<LifeSkillLevelRow> skill;
  std::vector<LifeSkillRecipeRow> make;
  FIELDS(type, shuliandu, skill, make)
};

}  // namespace corvanth
