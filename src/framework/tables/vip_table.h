#pragma once

#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"
#include "protocol/vip.h"

namespace corvanth {

// What one right is worth at each VIP level: a count, a percentage, or 1 for "granted".
struct VipRightRow {
  VipPowerId auth_type = {};
  std::string auth_name;
  std::vector<int> params;
  static constexpr ColumnName kColumns[] = {{"params", "param_%d", 0}};
  FIELDS(auth_type, auth_name, params)

  // 0 for a level that does not exist.
  int AtLevel(int vip_level) const {
    return vip_level >= 0 && vip_level < static_cast<int>(params.size()) ? params[vip_level] : 0;
  }
};

// A VIP level: the gold topped up that reaches it, and its privileges as text ("\n" escapes).
struct VipUpLevelRow {
  int level = 0;
  int64_t need_gold = 0;
  std::string desc;
  FIELDS(level, need_gold, desc)
};

// The gift bag that a VIP level sells for gold, and the showcase of its main reward.
struct VipLevelRewardRow {
  int level = 0;
  int64_t cost = 0;
  int64_t former_cost = 0;
  std::vector<int> item_ids;
  std::vector<int64_t> item_nums;
  std::vector<int> item_binds;
  // What the showcase plays; its kind follows the level: an effect, a title, an outfit, a weapon,
  // a spirit pet or a mount. 0 for none.
  int show_view3 = 0;
  int64_t fighting_capacity = 0;  // 0: the picture `show_dec2` stands in its place.
  std::string show_dec2;
  static constexpr ColumnName kColumns[] = {{"item_ids", "reward_item_%d_id", 0},
                                            {"item_nums", "reward_item_%d_num", 0},
                                            {"item_binds", "reward_item_%d_is_bind", 0}};
  FIELDS(level, cost, former_cost, item_ids, item_nums, item_binds, show_view3, fighting_capacity,
         show_dec2)

  std::vector<ItemDataWrapper> Items() const {
    std::vector<ItemDataWrapper> items;
    for (size_t slot = 0; slot < item_ids.size(); ++slot) {
      if (item_ids[slot] == 0) continue;
      items.push_back({.item_id = item_ids[slot],
                       .num = slot < item_nums.size() ? item_nums[slot] : 1,
                       .is_bind = slot < item_binds.size() ? item_binds[slot] : 0});
    }
    return items;
  }
};

// A VIP card: a VIP level for a time, sold for gold.
struct VipCardRow {
  int card_type = 0;
  int64_t price = 0;
  std::string name;
  int min_vip_level = 0;  // The level whose privileges the card gives.
  int days = 0;
  FIELDS(card_type, price, name, min_vip_level, days)
};

struct VipOtherRow {
  int max_vip_level = 0;
  int64_t super_vip_gold = 0;
  std::string vip_card_id;  // The card items, joined by "|".
  FIELDS(max_vip_level, super_vip_gold, vip_card_id)
};

// The VIP levels: what each costs and grants, their gift bags and the cards that lend them.
struct VipTable {
  static constexpr TableName kTable{.name = "vip_auto", .partial = true};
  VipOtherRow other;
  std::vector<VipRightRow> level;
  std::vector<VipUpLevelRow> uplevel;
  std::vector<VipLevelRewardRow> level_reward;
  std::vector<VipCardRow> vip_card;
  FIELDS(other, level, uplevel, level_reward, vip_card)
};

}  // namespace corvanth
