#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"

// The investment cards and plans of touzijihua_auto: what the recharge window and the opening week
// offer, and what the practice server sells and pays.

namespace corvanth {

// One day of an investment card's run.
struct InvestCardDayRow {
  int card_type = 0;
  int day = 0;  // From 0.
  int64_t reward_gold = 0;
  int64_t reward_gold_bind = 0;  // Above 0: the day pays bound gold instead.
  std::string description;
  FIELDS(card_type, day, reward_gold, reward_gold_bind, description)
};

// A reward of an investment plan: the plan (`type`), its place, and the level that unlocks it.
// The shipped plans pay every tier in bound gold. The events page would pay the first five tiers
// in gold (its cell then shows gold and drops the tier's lock), but the recharge tab's cells show
// only `reward_gold_bind`: a gold tier there would read 0, a plainly wrong amount on the window
// that sells the plans. One shape of row serves both windows truthfully.
struct InvestPlanSlotRow {
  int type = 0;
  int seq = 0;
  int need_level = 0;
  int64_t reward_gold = 0;
  int64_t reward_gold_bind = 0;
  FIELDS(type, seq, need_level, reward_gold, reward_gold_bind)
};

struct InvestPlanTable {
  struct Other {
    int invest_card_0_price = 0;
    int invest_card_1_price = 0;
    int64_t plan_0_price = 0;
    int plan_0_need_vip_lv = 0;
    int plan_0_need_role_lv = 0;
    int plan_0_multiple = 0;
    int64_t plan_1_price = 0;
    int plan_1_need_vip_lv = 0;
    int plan_1_need_role_lv = 0;
    int plan_1_multiple = 0;
    int64_t plan_2_price = 0;
    int plan_2_need_vip_lv = 0;
    int plan_2_need_role_lv = 0;
    int plan_2_multiple = 0;
    FIELDS(invest_card_0_price, invest_card_1_price, plan_0_price, plan_0_need_vip_lv,
           plan_0_need_role_lv, plan_0_multiple, plan_1_price, plan_1_need_vip_lv,
           plan_1_need_role_lv, plan_1_multiple, plan_2_price, plan_2_need_vip_lv,
           plan_2_need_role_lv, plan_2_multiple)
  };
  static constexpr TableName kTable{.name = "touzijihua_auto", .partial = true};
  std::vector<Other> other;
  std::vector<InvestCardDayRow> invest_card;
  std::vector<InvestPlanSlotRow> plan;
  FIELDS(other, invest_card, plan)
};

}  // namespace corvanth
