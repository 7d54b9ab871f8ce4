#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"

// The rows of cardzu_config_auto, shared by the client and the practice server. Group g owns the
// cards g x 18 to g x 18 + 17, three runs of six, star level (card id mod 6) + 1.

namespace corvanth {

struct CardzuOtherRow {
  int64_t choucard_need_bind_gold = 0;
  int64_t bind_gold_choucard_lingli = 0;
  int bind_gold_chouka_max_time = 0;
  int64_t choucard_need_gold = 0;
  int64_t gold_choucard_lingli = 0;
  int64_t choucard_batch_need_gold = 0;
  int choucard_batch_need_item_id = 0;
  int64_t batch_gold_choucard_lingli = 0;
  FIELDS(choucard_need_bind_gold, bind_gold_choucard_lingli, bind_gold_chouka_max_time,
         choucard_need_gold, gold_choucard_lingli, choucard_batch_need_gold,
         choucard_batch_need_item_id, batch_gold_choucard_lingli)
};

struct CardInfoRow {
  int card_idx = 0;
  std::string name;
  int res_id = 0;
  int star_count = 0;       // 1 to 6.
  int64_t got_lingli = 0;   // Paid for dissolving one.
  int64_t need_lingli = 0;  // Spent to make one.
  FIELDS(card_idx, name, res_id, star_count, got_lingli, need_lingli)
};

struct CardzuInfoRow {
  int cardzu_id = 0;  // 0 to 3.
  std::string cardzu_name;
  int need_active_count = 0;  // Active combinations of the group before that open this one.
  FIELDS(cardzu_id, cardzu_name, need_active_count)
};

struct ZuheInfoRow {
  static constexpr int kNeeds = 3;

  int zuhe_idx = 0;
  int cardzu_id = 0;
  std::string zuhe_name;
  int need_card1_id = 0;
  int need_card1_num = 0;  // A need of 0 cards is not used.
  int need_card2_id = 0;
  int need_card2_num = 0;
  int need_card3_id = 0;
  int need_card3_num = 0;
  FIELDS(zuhe_idx, cardzu_id, zuhe_name, need_card1_id, need_card1_num, need_card2_id,
         need_card2_num, need_card3_id, need_card3_num)
};

struct CardzuUpgradeRow {
  int zuhe_idx = 0;
  int zuhe_level = 0;
  int64_t upgrade_need_lingli = 0;  // To go to the next level; 0 at the highest.
  int64_t max_hp = 0;
  int64_t gong_ji = 0;
  int64_t fang_yu = 0;
  int64_t fa_fang_yu = 0;
  FIELDS(zuhe_idx, zuhe_level, upgrade_need_lingli, max_hp, gong_ji, fang_yu, fa_fang_yu)
};

struct CardzuSheets {
  std::vector<CardzuOtherRow> other;
  std::vector<CardInfoRow> card_info;  // In card-id order from 0.
  std::vector<CardzuInfoRow> cardzu_info;
  std::vector<ZuheInfoRow> zuhe_info;
  std::vector<CardzuUpgradeRow> cardzu_upgrade;
  FIELDS(other, card_info, cardzu_info, zuhe_info, cardzu_upgrade)
};

}  // namespace corvanth
