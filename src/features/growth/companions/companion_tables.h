#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"

namespace corvanth {

// ---- charm_ghost_cfg_auto: the charm ghosts ----

// Prices and bounds of the charm ghosts. The food percentages count a food by how its element
// stands to the ghost's.
struct CharmGhostOtherRow {
  int limit_level = 0;
  int64_t active_need_gold = 0;
  int64_t change_wuxing_type_need_gold = 0;
  int wuxingshuxing_min = 0;
  int wuxingshuxing_max = 0;
  int food_percent_same = 0;
  int food_percent_promote = 0;
  int food_percent_normal = 0;
  int food_percent_restraint = 0;
  int64_t ghost_product_up_seed_need_gold_per_min = 0;
  int ghost_product_up_seed_need_item_id = 0;
  int inorder_interval = 0;
  int64_t one_chou_need_gold = 0;
  int one_chou_free_chou_times = 0;
  int64_t ten_chou_need_gold = 0;
  int ten_chou_need_item = 0;
  FIELDS(limit_level, active_need_gold, change_wuxing_type_need_gold, wuxingshuxing_min,
         wuxingshuxing_max, food_percent_same, food_percent_promote, food_percent_normal,
         food_percent_restraint, ghost_product_up_seed_need_gold_per_min,
         ghost_product_up_seed_need_item_id, inorder_interval, one_chou_need_gold,
         one_chou_free_chou_times, ten_chou_need_gold, ten_chou_need_item)

  Result<> AfterRead() const;
};

// A ghost item of the feature's own numbering and the real item that stands for it.
struct CharmGhostItemRow {
  int virtual_id = 0;
  int real_id = 0;
  int type = 0;
  int stack_limit = 0;
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  FIELDS(virtual_id, real_id, type, stack_limit, param1, param2, param3)

  Result<> AfterRead() const;
};

struct CharmGhostTable {
  static constexpr TableName kTable{.name = "charm_ghost_cfg_auto", .partial = true};
  CharmGhostOtherRow other;
  std::vector<CharmGhostItemRow> item_cfg;
  FIELDS(other, item_cfg)
};

// ---- littlepet_auto: the little pets ----

struct LittlePetOtherRow {
  int64_t one_chou_consume_gold = 0;
  int one_chou_stuff_id = 0;
  int64_t ten_chou_consume_gold = 0;
  int ten_chou_stuff_id = 0;
  int free_chou_interval_h = 0;
  int feed_value = 0;
  int64_t feed_need_gold = 0;
  int feed_clear_interval_h = 0;
  int per_interact_add_score = 0;
  int per_interact_count = 0;
  int total_interact_count = 0;
  int total_be_interact_count = 0;
  int64_t rename_consume = 0;
  int fangsheng_grid_add_num = 0;
  FIELDS(one_chou_consume_gold, one_chou_stuff_id, ten_chou_consume_gold, ten_chou_stuff_id,
         free_chou_interval_h, feed_value, feed_need_gold, feed_clear_interval_h,
         per_interact_add_score, per_interact_count, total_interact_count, total_be_interact_count,
         rename_consume, fangsheng_grid_add_num)
};

// The bounds of the seven attributes that a star of a kind carries at a quality: maximum HP,
// attack, physical and magic defence, extra damage, damage resistance, and star kind 4's own.
struct LittlePetStarRow {
  static constexpr int kAttributes = 7;
  static constexpr int kLastPointType = 7;

  int quality_type = 0;  // From 0.
  int point_type = 0;
  std::string name;
  std::array<int, kAttributes> min{};  // min_0 to min_6.
  std::array<int, kAttributes> max{};  // max_0 to max_6.
  static constexpr ColumnName kColumns[] = {{"min", "min_%d", 0}, {"max", "max_%d", 0}};
  FIELDS(quality_type, point_type, name, min, max)

  Result<> AfterRead() const;
};

struct LittlePetTable {
  static constexpr TableName kTable{.name = "littlepet_auto", .partial = true};
  LittlePetOtherRow other;
  std::vector<LittlePetStarRow> qianghua_cfg;
  FIELDS(other, qianghua_cfg)
};

// ---- lingpoconfig_auto: the spirit-soul cards ----

// A level of a card: the experience that fills it, what one material adds, and the three
// attributes it grants, named as the role's attributes are.
struct LingPoLevelRow {
  int index = 0;  // The card, from 0.
  int level = 0;  // From 1.
  int64_t max_exp = 0;
  int64_t add_exp = 0;
  int stuff_id = 0;
  std::string attr_type1, attr_type2, attr_type3;
  int64_t attr_value1 = 0, attr_value2 = 0, attr_value3 = 0;
  FIELDS(index, level, max_exp, add_exp, stuff_id, attr_type1, attr_type2, attr_type3, attr_value1,
         attr_value2, attr_value3)

  Result<> AfterRead() const;
};

// The model that a card type shows: a pet's or a monster's, the other 0.
struct LingPoShowRow {
  int type = 0;
  int show_pet = 0;
  int show_monster = 0;
  double scale = 1;
  FIELDS(type, show_pet, show_monster, scale)

  Result<> AfterRead() const;
};

struct LingPoTable {
  static constexpr TableName kTable{"lingpoconfig_auto"};
  std::vector<LingPoLevelRow> uplevel;
  std::vector<LingPoShowRow> show_card;
  FIELDS(uplevel, show_card)
};

// ---- lieming_auto: the souls ----

struct LieMingOtherRow {
  int hunshou_max_level = 0;
  int64_t super_chouhun_price = 0;
  int64_t super_chouhun_discount_price = 0;
  int hunshou_exp_discount_rate = 0;
  FIELDS(hunshou_max_level, super_chouhun_price, super_chouhun_discount_price,
         hunshou_exp_discount_rate)
};

// A soul of a colour at a level: the experience of the level and what it grants.
struct HunShouLevelRow {
  int hunshou_color = 0;
  int hunshou_level = 0;  // From 0.
  int64_t exp = 0;
  int gongji = 0;
  int fangyu = 0;
  int64_t maxhp = 0;
  int baoji = 0;
  int pojia = 0;
  int fujia_shanghai = 0;
  int dikang_shanghai = 0;
  FIELDS(hunshou_color, hunshou_level, exp, gongji, fangyu, maxhp, baoji, pojia, fujia_shanghai,
         dikang_shanghai)

  Result<> AfterRead() const;
};

// A soul that is only experience for the others.
struct ExpHunShouRow {
  int seq = 0;
  int exp_hunshou_id = 0;
  std::string exp_hunshou_name;
  int64_t exp_hunshou_exp_val = 0;
  int exp_hunshou_effect = 0;
  FIELDS(seq, exp_hunshou_id, exp_hunshou_name, exp_hunshou_exp_val, exp_hunshou_effect)

  Result<> AfterRead() const;
};

struct LieMingTable {
  static constexpr TableName kTable{.name = "lieming_auto", .partial = true};
  LieMingOtherRow other;
  std::vector<HunShouLevelRow> hunshou_exp;
  std::vector<ExpHunShouRow> exp_hunshou;
  FIELDS(other, hunshou_exp, exp_hunshou)
};

}  // namespace corvanth
