#pragma once

#include <cstdint>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// Rune pages: a rune bag, three pages of sixteen cells, runes levelled with marrow won by
// decomposing others, composed three into one, combinations of types, and a lottery with free
// draws on a timer. One request carries every ask and one reply every answer.

namespace corvanth {

enum class RUNE_SYSTEM_T38_REQ_TYPE {
  // param1 0 for a bag rune (param2 its slot), 1 for an inlaid one (param2 page, param3 cell).
  RUNE_SYSTEM_REQ_TYPE_UPLEVEL = 0,
  RUNE_SYSTEM_REQ_TYPE_DECOMPOSE = 1,         // param1 bag slot.
  RUNE_SYSTEM_REQ_TYPE_UNLOAD_RUAN = 2,       // param1 page, param2 cell.
  RUNE_SYSTEM_REQ_TYPE_SET_RUAN = 3,          // param1 bag slot, param2 page, param3 cell.
  RUNE_SYSTEM_REQ_TYPE_CHANGE_RUNA_PAGE = 4,  // param1 page from 0.
  RUNE_SYSTEM_REQ_TYPE_SORT_OUT = 5,
  RUNE_SYSTEM_REQ_TYPE_COMPOSE = 6,    // The three bag slots.
  RUNE_SYSTEM_REQ_TYPE_CHOUJIANG = 7,  // param1 the number of draws, 1 or 10.
};

enum class RUNE_SYSTEM_T38_INFO_TYPE {
  RUNE_SYSTEM_INFO_TYPE_SIGLE_CHANGE = 0,           // count bag slots.
  RUNE_SYSTEM_INFO_TYPE_ALL_BAG_INFO = 1,           // param1 the page in use.
  RUNE_SYSTEM_INFO_TYPE_RUNE_INFO = 2,              // count cells of page param1; param3 level.
  RUNE_SYSTEM_INFO_TYPE_ALL_RUNE_INFO = 3,          // Every cell of page param1; param3 level.
  RUNE_SYSTEM_INFO_TYPE_ALL_CHOUJIANG_INFO = 4,     // The runes just drawn.
  RUNE_SYSTEM_INFO_TYPE_ALL_MARROW_SCORE_INFO = 5,  // param3 the marrow score.
  RUNE_SYSTEM_INFO_TYPE_USING_PAGE_INDEX = 6,       // param1 the page in use.
  RUNE_SYSTEM_INFO_TYPE_COMPOSE_RUNE_INFO = 7,      // The rune a compose made.
  RUNE_SYSTEM_INFO_TYPE_COMBO_INFO = 8,             // param1 the active combination, -1 none.
  RUNE_SYSTEM_INFO_TYPE_CHOU_INFO = 9,  // param1 free draws used, param3 next free draw (s).
};

// A rune in a bag slot or a page's cell; level 0 is an empty place.
struct RuneGRecord {
  int index = 0;  // The bag slot, or the cell 0-15.
  int types = 0;
  int quality = 0;  // 0-3; negative shows no quality.
  int level = 0;
  FIELDS(index, types, quality, level)
};

struct CSRuneGSystemReq {
  static constexpr MessageType kType = MessageBlock::kFuwenT38 + 51;
  RUNE_SYSTEM_T38_REQ_TYPE info_type = {};
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  FIELDS(info_type, param1, param2, param3)
};

struct SCRuneGSystemBagInfo {
  static constexpr MessageType kType = MessageBlock::kFuwenT38 + 1;
  RUNE_SYSTEM_T38_INFO_TYPE info_type = {};
  int count = 0;  // The records of bag_list that a partial update carries.
  int param1 = 0;
  int param2 = 0;
  int64_t param3 = 0;
  std::vector<RuneGRecord> bag_list;
  FIELDS(info_type, count, param1, param2, param3, bag_list)
};

}  // namespace corvanth
