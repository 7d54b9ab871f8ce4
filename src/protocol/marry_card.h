#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// Raises a love card by one level, spending its three materials.
struct CSQingyuanCardUpgradeReq {
  static constexpr MessageType kType = MessageBlock::kMarry + 40;
  int card_id = 0;
  FIELDS(card_id)
};

// A love card's level: `index` is the card's id.
struct QingyuanCardLevel {
  int index = 0;
  int level = 0;
  FIELDS(index, level)
};

// One card's new level.
struct SCQingyuanCardUpdate {
  static constexpr MessageType kType = MessageBlock::kMarry + 140;
  int card_id = 0;
  int card_level = 0;
  FIELDS(card_id, card_level)
};

// Every card's level; it replaces what was known.
struct SCQingyuanCardLevelList {
  static constexpr MessageType kType = MessageBlock::kMarry + 141;
  std::vector<QingyuanCardLevel> card_level_list;
  FIELDS(card_level_list)
};

// A love card at one level: the three materials that raise it to the next, and what it gives.
struct QingyuanCardRow {
  int card_id = 0;
  int card_level = 0;
  std::string card_name;
  int comsume_item_id_1 = 0;
  int comsume_item_num_1 = 0;
  int comsume_item_id_2 = 0;
  int comsume_item_num_2 = 0;
  int comsume_item_id_3 = 0;
  int comsume_item_num_3 = 0;
  int64_t maxhp = 0;
  int64_t min_gongji = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  FIELDS(card_id, card_level, card_name, comsume_item_id_1, comsume_item_num_1, comsume_item_id_2,
         comsume_item_num_2, comsume_item_id_3, comsume_item_num_3, maxhp, min_gongji, gongji,
         fangyu)
};

}  // namespace corvanth
