#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"

namespace corvanth {

// What a card adds at a colour grade.
struct CardCfgRow {
  static constexpr int kFirstColor = 1;
  static constexpr int kLastColor = 5;

  int card_idx = 0;  // From 0.
  int color = 0;
  int gongji = 0;
  int fangyu = 0;
  int64_t maxhp = 0;
  FIELDS(card_idx, color, gongji, fangyu, maxhp)

  Result<> AfterRead() const;
};

struct CardCfgTable {
  static constexpr TableName kTable{.name = "cardcfg_auto", .partial = true};
  std::vector<CardCfgRow> card_cfg;  // By card, then by colour.
  FIELDS(card_cfg)
};

// The magic cards: when the feature opens and what each kind of draw costs.
struct MagicCardOtherRow {
  int open_level = 0;
  int day_free_times = 0;
  int64_t purple_chou_card_consume_gold = 0;
  int64_t orange_chou_card_consume_gold = 0;
  int orange_chou_card_consume_item_id = 0;
  int64_t red_chou_card_consume_gold = 0;
  int red_chou_card_consume_item_id = 0;
  FIELDS(open_level, day_free_times, purple_chou_card_consume_gold, orange_chou_card_consume_gold,
         orange_chou_card_consume_item_id, red_chou_card_consume_gold,
         red_chou_card_consume_item_id)
};

// Kinds 0 to 3 are the ordinary cards, 4 the soul cards and 5 the experience cards; colours run
// blue 0, purple 1, orange 2, red 3.
struct MagicCardInfoRow {
  static constexpr int kLastCardType = 5;
  static constexpr int kLastColor = 3;

  int card_id = 0;
  std::string card_name;
  int card_type = 0;
  int color = 0;
  int item_id = 0;
  int need_sprit_num = 0;
  int slot_index = 0;
  int type = 0;  // 1 a soul card, 2 an experience card.
  FIELDS(card_id, card_name, card_type, color, item_id, need_sprit_num, slot_index, type)

  Result<> AfterRead() const;
};

// A reward of the red-card draw.
struct RedChouCardRow {
  int reward_seq = 0;
  int card_id = 0;
  int reward_count = 0;
  FIELDS(reward_seq, card_id, reward_count)

  Result<> AfterRead() const;
};

struct MagicCardTable {
  static constexpr TableName kTable{.name = "magic_card_auto", .partial = true};
  MagicCardOtherRow other;
  std::vector<MagicCardInfoRow> card_info;  // In card-id order.
  std::vector<RedChouCardRow> red_chou_card;
  FIELDS(other, card_info, red_chou_card)
};

}  // namespace corvanth
