#pragma once

#include <cstdint>
#include <vector>

#include "base/fields.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// The exchange kinds that the code names; the others are only rows of the table.
namespace SCORE_TO_ITEM_TYPE {
inline constexpr int CS_WEEK_LIMIT = 1;     // Counted by the week; every other kind by the day.
inline constexpr int CS_GUILD_STORAGE = 6;  // The guild's exchange item, paid in warehouse score.
inline constexpr int CS_MEDCHINE = 7;       // The medicine shop's offers, paid in coin.
inline constexpr int CS_EQUIP1 = 8;         // Equipment whose previews carry the lucky mark.
}  // namespace SCORE_TO_ITEM_TYPE

namespace COMMON_CONSTS {
inline constexpr int NPC_DRUGSTORE_ID = 10302;  // The apothecary in town, who sells the medicines.
}  // namespace COMMON_CONSTS

// How often the role exchanged one product of one kind in the message's period.
struct ConvertRecord {
  int convert_type = 0;
  int item_id = 0;
  int convert_count = 0;
  FIELDS(convert_type, item_id, convert_count)
};

struct CSScoreToItemConvert {
  static constexpr MessageType kType = MessageBlock::kExchange + 1;
  int scoretoitem_type = 0;
  int index = 0;  // The offer's `seq`.
  int num = 0;
  FIELDS(scoretoitem_type, index, num)
};

struct CSGetConvertRecordInfo {
  static constexpr MessageType kType = MessageBlock::kExchange + 2;
  FIELDS()
};

// Today's exchanges.
struct SCConvertRecordInfo {
  static constexpr MessageType kType = MessageBlock::kExchange + 3;
  std::vector<ConvertRecord> convert_record;
  FIELDS(convert_record)
};

// This week's exchanges.
struct SCConvertWeekRecordInfo {
  static constexpr MessageType kType = MessageBlock::kExchange + 4;
  std::vector<ConvertRecord> convert_record;
  FIELDS(convert_record)
};

// Asks what an exchange would cost.
struct CSConvertItemPriceInfo {
  static constexpr MessageType kType = MessageBlock::kExchange + 5;
  int scoretoitem_type = 0;
  int index = 0;
  int num = 0;
  FIELDS(scoretoitem_type, index, num)
};

struct SCConvertItemPriceInfo {
  static constexpr MessageType kType = MessageBlock::kExchange + 6;
  int64_t price = 0;
  FIELDS(price)
};

}  // namespace corvanth
