#pragma once

#include <string>

#include "protocol/common_struct.h"

// The rows of the chat cosmetics' tables that client and server both read. A level's row holds the
// cost of leaving that level.

namespace corvanth {

struct CosmeticCosts {
  ItemDataWrapper prof_one_item;
  ItemDataWrapper prof_two_item;
  ItemDataWrapper prof_three_item;
  ItemDataWrapper prof_four_item;

  const ItemDataWrapper& CostFor(int base_prof) const {
    if (base_prof == 2) return prof_two_item;
    if (base_prof == 3) return prof_three_item;
    return base_prof == 4 ? prof_four_item : prof_one_item;
  }
};

// Its attributes are totals.
struct GoldTextLevelRow : CosmeticCosts {
  int tuhaojin_level = 0;
  int tuhaojin_color_id = 0;  // The colour that this level unlocks, if any.
  int64_t maxhp = 0;
  int64_t gongji = 0;
  FIELDS(tuhaojin_level, tuhaojin_color_id, maxhp, gongji, prof_one_item, prof_two_item,
         prof_three_item, prof_four_item)
};

// Its attributes are totals.
struct BigFaceLevelRow : CosmeticCosts {
  int big_face_level = 0;
  int big_face_id = 0;  // The group that this level unlocks, if any.
  int64_t fangyu = 0;
  int64_t fa_fangyu = 0;
  int64_t pojia = 0;
  int is_notice = 0;
  FIELDS(big_face_level, big_face_id, fangyu, fa_fangyu, pojia, is_notice, prof_one_item,
         prof_two_item, prof_three_item, prof_four_item)
};

struct BubbleLevelRow : CosmeticCosts {
  int bubble_type = 0;
  int bubble_level = 0;
  int is_active = 0;  // 1 at the level from which the bubble can be used.
  int64_t baoji = 0;  // What this level adds.
  FIELDS(bubble_type, bubble_level, is_active, baoji, prof_one_item, prof_two_item, prof_three_item,
         prof_four_item)
};

// A chat-window frame, a horn frame or a bubble.
struct ChatFrameRow {
  int seq = 0;
  std::string name;
  int image = 0;  // The item whose icon stands for it.
  int active_consume_item_count = 0;
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  FIELDS(seq, name, image, active_consume_item_count, maxhp, gongji, fangyu)
};

struct ChatFashionRow {
  int consume_item_id = 0;
  FIELDS(consume_item_id)
};

}  // namespace corvanth
