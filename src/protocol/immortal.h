#pragma once

#include <cstdint>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The privilege cards. A card type t is 1 (bronze), 2 (silver) or 3 (jewel); in every flag word its
// mark is bit t, so bit 0 is never used.

namespace corvanth {

struct SCFairyBuddhaCardActivateInfo {
  static constexpr MessageType kType = MessageBlock::kImmortal + 1;
  uint32_t is_forever_open = 0;         // The card never ends.
  uint32_t card_is_activate = 0;        // The card runs until its timestamp.
  uint32_t gold_bind_is_get_flage = 0;  // Today's bound gold of the card is fetched.
  // When each card ends, in server seconds; 0 for one never bought.
  int64_t bronze_timestamp = 0;
  int64_t silver_timestamp = 0;
  int64_t jewel_timestamp = 0;
  FIELDS(is_forever_open, card_is_activate, gold_bind_is_get_flage, bronze_timestamp,
         silver_timestamp, jewel_timestamp)
};

// Buys a card for its price in gold, or runs it on for another stretch.
struct CSFairyBuddhaCardActivateReq {
  static constexpr MessageType kType = MessageBlock::kImmortal + 2;
  int card_type = 0;
  FIELDS(card_type)
};

// Fetches today's bound gold of a running card.
struct CSFairyBuddhaCardGoldBindReq {
  static constexpr MessageType kType = MessageBlock::kImmortal + 3;
  int card_type = 0;
  FIELDS(card_type)
};

}  // namespace corvanth
