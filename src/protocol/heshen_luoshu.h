#pragma once

#include <map>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The card collection: books of suits of sixteen cards, raised by stars, and each suit's upgrade.

namespace corvanth {

enum HESHENLUOSHU_REQ_TYPE {
  HESHENLUOSHU_REQ_TYPE_ACTIVATION = 0,    // param1 the card's item.
  HESHENLUOSHU_REQ_TYPE_UPGRADELEVEL = 1,  // param1 the card's item.
  HESHENLUOSHU_REQ_TYPE_DECOMPOSE = 2,     // param1 the item of a card at the top star level.
};

struct HeShenLuoShuUpgrade {
  int level = 0;    // 0 to 100.
  int64_t exp = 0;  // Gathered inside the level.
  FIELDS(level, exp)
};

struct SCHeShenLuoShuAllInfo {
  static constexpr MessageType kType = MessageBlock::kCardCollection + 1;
  // Book -> suit -> card index 0-15 -> star level, -1 for a card not activated.
  std::map<int, std::map<int, std::map<int, int>>> data;
  std::map<int, std::map<int, HeShenLuoShuUpgrade>> upgrade_data;
  FIELDS(data, upgrade_data)
};

// One card and its suit's upgrade record.
struct SCHeShenLuoShuChangeInfo {
  static constexpr MessageType kType = MessageBlock::kCardCollection + 2;
  int param1 = 0;      // Book.
  int param2 = 0;      // Suit.
  int param3 = 0;      // Card index.
  int param4 = 0;      // Its star level.
  int param5 = 0;      // The suit's upgrade level.
  int64_t param6 = 0;  // The suit's upgrade experience.
  FIELDS(param1, param2, param3, param4, param5, param6)
};

struct CSHeShenLuoShuReq {
  static constexpr MessageType kType = MessageBlock::kCardCollection + 51;
  int opera_type = 0;
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  FIELDS(opera_type, param1, param2, param3)
};

}  // namespace corvanth
