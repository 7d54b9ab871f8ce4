#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "base/result.h"
#include "protocol/marry_baby.h"

// The rows of the baby table, which the client and the practice server both read.

namespace corvanth {

// The blessing item that raises a baby, and the bless one piece adds; one row.
struct BabyOtherRow {
  int add_bless_item_id = 0;
  int add_bless_value = 0;
  FIELDS(add_bless_item_id, add_bless_value)
};

// A baby's name and model; `scale_x_y` is "scale|x offset|y offset" for the tab's display.
struct BabyNameRow {
  int type = 0;
  int id = 0;
  std::string baby_name;
  int appe_image_id = 0;
  std::string scale_x_y;
  FIELDS(type, id, baby_name, appe_image_id, scale_x_y)
};

// How a baby is activated: 1 by both love-equipment levels or the type's card, 2 once the baby
// before it stands at its last grade.
struct BabyActiveRow {
  int type = 0;
  int id = 0;
  int condition = 2;
  int condition_value = 0;
  FIELDS(type, id, condition, condition_value)

  Result<> AfterRead() const {
    if (type < 0 || type >= kBabyTypes) return Fail("type: %d is not a baby type", type);
    if (condition < 1 || condition > 2)
      return Fail("condition: %d is not within 1 to 2", condition);
    return {};
  }
};

// The activation card of a type, and the role level that may use it.
struct BabyActiveCardRow {
  int type = 0;
  int id = 0;
  int active_card_id = 0;
  int use_min_role_level = 0;
  FIELDS(type, id, active_card_id, use_min_role_level)
};

// A baby at one grade: the bless that completes it, what it gives, and the pace of the
// automatic level-up in steps per second.
struct BabyUpgradeRow {
  int type = 0;
  int id = 0;
  int grade = 0;
  int bless_value = 0;
  int gongji = 0;
  int maxhp = 0;
  int pojia = 0;
  int fangyu = 0;
  int fa_fangyu = 0;
  int howlong_per = 0;
  FIELDS(type, id, grade, bless_value, gongji, maxhp, pojia, fangyu, fa_fangyu, howlong_per)
};

// A baby's skill, which counts from a grade on.
struct BabySkillRow {
  int type = 0;
  int id = 0;
  int act_need_grade = 0;
  int gongji = 0;
  int maxhp = 0;
  int pojia = 0;
  int fangyu = 0;
  int fa_fangyu = 0;
  std::string skill_name;
  std::string skill_describe;
  std::string skill_image;
  FIELDS(type, id, act_need_grade, gongji, maxhp, pojia, fangyu, fa_fangyu, skill_name,
         skill_describe, skill_image)
};

// A blessing kind for a born baby: 1 normal for bound gold, 2 advanced and 3 extreme for gold.
struct BabyQiFuRow {
  int type = 0;
  int qifu_consume_gold_bind = 0;
  int qifu_consume_gold = 0;
  FIELDS(type, qifu_consume_gold_bind, qifu_consume_gold)
};

// The price of the n-th extra birth; there are as many extra births as rows.
struct BabyChaoShengRow {
  int count = 0;
  int need_gold = 0;
  FIELDS(count, need_gold)
};

// A guardian sprite at one level: the pill it takes, the training that fills the level, and
// what it gives.
struct BabySpiritRow {
  int spirit_index = 0;  // 0 to 3.
  int level = 0;
  std::string name;
  int consume_item = 0;
  int train_val = 0;
  int gongji = 0;
  int maxhp = 0;
  int fangyu = 0;
  FIELDS(spirit_index, level, name, consume_item, train_val, gongji, maxhp, fangyu)
};

// The sheets of baby_cfg_auto.
struct BabySheets {
  BabyOtherRow other;
  std::vector<BabyNameRow> name_scale_pos;
  std::vector<BabyActiveRow> active;
  std::vector<BabyActiveCardRow> active_card;
  std::vector<BabyUpgradeRow> upgrade;
  std::vector<BabySkillRow> skill;
  std::vector<BabyQiFuRow> qifu_tree;
  std::vector<BabyChaoShengRow> chaosheng;
  std::vector<BabySpiritRow> spirit;
  FIELDS(other, name_scale_pos, active, active_card, upgrade, skill, qifu_tree, chaosheng, spirit)
};

}  // namespace corvanth
