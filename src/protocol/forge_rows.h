#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"

// The forging rows that the client and the server read alike: the forging sheets of
// equipforge_auto and the gem sheets of stoneconfig_auto.

namespace corvanth {

// ---- equipforge_auto ----

// The highest strengthening level of a piece of one order.
struct StrengthGradeLevelRow {
  int equip_order = 0;
  int max_strength_level = 0;
  FIELDS(equip_order, max_strength_level)
};

// One strengthening level of one part. Proficiency is counted from the first level on.
struct NewStrengthRow {
  int equip_index = 0;
  int strength_level = 0;
  int64_t need_shuliandu = 0;  // At which this level is reached.
  int64_t one_shuliandu = 0;   // What one strengthening adds.
  int64_t coin = 0;            // Of one strengthening.
  double next_time = 0;        // Seconds between two automatic steps.
  int64_t gongji = 0;
  int64_t fa_gongji = 0;
  int64_t fangyu = 0;
  int64_t fa_fangyu = 0;
  int64_t max_hp = 0;
  int64_t pojia = 0;
  FIELDS(equip_index, strength_level, need_shuliandu, one_shuliandu, coin, next_time, gongji,
         fa_gongji, fangyu, fa_fangyu, max_hp, pojia)
};

// The bonus of all strengthening levels together, from `total_level` on.
struct TotalStrengthRow {
  int total_level = 0;
  std::string name;
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t pojia = 0;
  int64_t fangyu = 0;
  int64_t fa_fangyu = 0;
  FIELDS(total_level, name, maxhp, gongji, pojia, fangyu, fa_fangyu)
};

// The bonus of all the stars of the worn pieces, from `total_star_level` on.
struct TotalStarRow {
  int total_star_level = 0;
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t fa_fangyu = 0;
  int64_t pojia = 0;
  FIELDS(total_star_level, maxhp, gongji, fangyu, fa_fangyu, pojia)
};

// An ornament that becomes a better one.
struct SpecialEquipUpgradeRow {
  int old_equip_id = 0;
  int new_equip_id = 0;
  int consume_stuff_id = 0;
  int consume_stuff_num = 0;
  std::string old_def;  // Rich text of the attributes before and after.
  std::string new_def;
  FIELDS(old_equip_id, new_equip_id, consume_stuff_id, consume_stuff_num, old_def, new_def)
};

// How many refinings a level allows.
struct RefineMaxCountRow {
  int level = 0;
  int seq = 0;
  int refine_max_count = 0;
  FIELDS(level, seq, refine_max_count)
};

// What one refining of a piece adds to each of its four attributes, and the material it takes.
struct EquipRefineSettingsRow {
  int64_t min_gongji_attr_val = 0;
  int64_t gongji_attr_val = 0;
  int64_t fangyu_attr_val = 0;
  int64_t maxhp_attr_val = 0;
  int min_gongji_stuff_id = 0;
  int gongji_stuff_id = 0;
  int fangyu_stuff_id = 0;
  int maxhp_stuff_id = 0;
  FIELDS(min_gongji_attr_val, gongji_attr_val, fangyu_attr_val, maxhp_attr_val, min_gongji_stuff_id,
         gongji_stuff_id, fangyu_stuff_id, maxhp_stuff_id)
};

struct ForgeSheets {
  std::vector<StrengthGradeLevelRow> strength_grade_level;
  std::vector<NewStrengthRow> new_strength;
  std::vector<TotalStrengthRow> total_strength;
  std::vector<TotalStarRow> equip_total_star_attr;
  std::vector<SpecialEquipUpgradeRow> special_equip_upgrade;
  std::vector<RefineMaxCountRow> refine_max_count;
  FIELDS(strength_grade_level, new_strength, total_strength, equip_total_star_attr,
         special_equip_upgrade, refine_max_count)
};

// ---- stoneconfig_auto ----

// Which roles a gem serves.
enum class GemAttackClass { kAny = 0, kPhysical = 1, kMagic = 2 };

struct StoneRow {
  int item_id = 0;
  int level = 0;
  int attr_type1 = 0;  // A FIGHT_CHARINTATTR_TYPE.
  int64_t attr_val1 = 0;
  int attr_type2 = 0;
  int64_t attr_val2 = 0;
  GemAttackClass atk_type = GemAttackClass::kAny;
  FIELDS(item_id, level, attr_type1, attr_val1, attr_type2, attr_val2, atk_type)
};

// The bonus of all inlaid gem levels together, from `total_stone` on.
struct TotalStoneRow {
  int total_stone = 0;
  std::string name;
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t min_gongji = 0;
  int64_t fangyu = 0;
  int64_t fa_fangyu = 0;
  int64_t per_pofang = 0;  // Hundredths of a percent.
  int64_t per_jingzhun = 0;
  FIELDS(total_stone, name, maxhp, gongji, min_gongji, fangyu, fa_fangyu, per_pofang, per_jingzhun)
};

struct StoneSlotOpenLimitRow {
  int part_index = 0;
  int slot_index = 0;
  int order_limit = 0;      // The order of piece on which the slot opens.
  int vip_level_limit = 0;  // 0: no VIP rule.
  FIELDS(part_index, slot_index, order_limit, vip_level_limit)
};

// `need_num` of the old gem make one new gem.
struct StoneLevelUpRow {
  int old_stone_item_id = 0;
  int new_stone_item_id = 0;
  int need_num = 0;
  FIELDS(old_stone_item_id, new_stone_item_id, need_num)
};

struct RefineStuffRow {
  int part_index = 0;
  int seq = 0;
  int stuff_id = 0;
  int64_t add_refine = 0;  // What one piece adds.
  FIELDS(part_index, seq, stuff_id, add_refine)
};

struct StoneRefineRow {
  int refine_level = 0;
  int64_t consume_refine_val = 0;  // To leave this level.
  int per_attr_add = 0;            // Hundredths of a percent on the inlaid gems.
  FIELDS(refine_level, consume_refine_val, per_attr_add)
};

struct StoneOtherRow {
  int refine_min_order = 0;  // The lowest order of piece that gems refine on.
  FIELDS(refine_min_order)
};

struct StoneSheets {
  StoneOtherRow other;
  std::vector<StoneRow> stone;
  std::vector<TotalStoneRow> total_stone;
  std::vector<StoneSlotOpenLimitRow> stone_slot_open_limit;
  std::vector<StoneLevelUpRow> stone_level_up;
  std::vector<RefineStuffRow> refine_stuff;
  std::vector<StoneRefineRow> stone_refine;
  FIELDS(other, stone, total_stone, stone_slot_open_limit, stone_level_up, refine_stuff,
         stone_refine)
};

}  // namespace corvanth
