#pragma once

#include "protocol/common_struct.h"
#include "protocol/message.h"

// Smelting, decomposition and synthesis. Their outcome arrives as changes of the knapsack.

namespace corvanth {

struct SCShenluInfo {
  static constexpr MessageType kType = MessageBlock::kBag + 1;
  int shenlu_level = 0;
  int64_t shenlu_exp = 0;
  FIELDS(shenlu_level, shenlu_exp)
};

struct CSShenluRonglian {
  static constexpr MessageType kType = MessageBlock::kBag + 2;
  int equip_index_count = 0;
  std::vector<int> ronglian_equip_index_list;
  FIELDS(equip_index_count, ronglian_equip_index_list)
};

struct CSItemDecompose {
  static constexpr MessageType kType = MessageBlock::kBag + 3;
  int index = 0;
  int64_t num = 0;
  FIELDS(index, num)
};

struct CSItemCompose {
  static constexpr MessageType kType = MessageBlock::kCompose + 1;
  int product_seq = 0;
  int64_t num = 0;
  int compose_type = 0;
  FIELDS(product_seq, num, compose_type)
};

// ---- The rows that the client and the server read alike ----

struct ShenluLevelRow {
  int level = 0;
  int64_t need_exp = 0;  // To reach the next level.
  FIELDS(level, need_exp)
};

struct ShenluExpRow {
  int equip_level = 0;
  int64_t add_exp = 0;
  FIELDS(equip_level, add_exp)
};

struct DecomposeRow {
  int item_id = 0;
  std::vector<ItemDataWrapper> reward_item;
  FIELDS(item_id, reward_item)
};

struct ComposeRow {
  int producd_seq = 0;
  int product_id = 0;
  int64_t product_num = 1;
  int type = 0;  // Its tab; 0 for none.
  int sub_type = 0;
  std::array<int, 4> stuff_ids{};  // 0 for no material.
  std::array<int64_t, 4> stuff_counts{};
  int64_t coin = 0;
  int level = 0;
  int64_t nv_wa_shi = 0;

  static constexpr ColumnName kColumns[] = {{"stuff_ids", "stuff_id_%d", 1},
                                            {"stuff_counts", "stuff_count_%d", 1}};
  FIELDS(producd_seq, product_id, product_num, type, sub_type, stuff_ids, stuff_counts, coin, level,
         nv_wa_shi)

  // What one synthesis takes, with a material that fills several slots counted once.
  std::map<int, int64_t> Needs() const {
    std::map<int, int64_t> needs;
    for (size_t slot = 0; slot < stuff_ids.size(); ++slot) {
      if (stuff_ids[slot] > 0 && stuff_counts[slot] > 0)
        needs[stuff_ids[slot]] += stuff_counts[slot];
    }
    return needs;
  }
};

}  // namespace corvanth
