/*
 * Carries the zodiac's levels and lottery results to the client, and the player's requests to the
 * server. SCChineseZodiacAllInfo holds the whole state, while SCChineseZodiacEquipInfo reports a
 * single equipment slot. Signs are counted both from 0 and from 1, so code that applies the small
 * message to the whole state has to convert.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The zodiac: twelve signs with levels, star souls and equipment, and the zodiac lottery.

namespace corvanth {

enum CHINESE_ZODIAC_CHOUJIANG_TYPE {
  CHINESE_ZODIAC_CHOUJIANG_TYPE_GET_RECORD = 0,
  CHINESE_ZODIAC_CHOUJIANG_TYPE_ONE = 1,
  CHINESE_ZODIAC_CHOUJIANG_TYPE_TEN = 2,
};

struct SCChineseZodiacAllInfo {
  static constexpr MessageType kType = MessageBlock::kZodiac + 1;
  std::vector<int> zodiac_level_list;  // By seq 0-11.
  // Zodiac index 1-12 -> slot from 1 -> level.
  std::map<int, std::map<int, int>> chinesezodiac_equip_list;
  std::map<int, int> xinghun_level_list;  // Zodiac index 1-12 -> star-soul level 0-12.
  int64_t last_free_choujiang_timestamp = 0;
  // The codec writes values in this order with no names or tags, so both ends must hold the same
  // list.
  FIELDS(zodiac_level_list, chinesezodiac_equip_list, xinghun_level_list,
         last_free_choujiang_timestamp)
};

struct SCChineseZodiacEquipInfo {
  static constexpr MessageType kType = MessageBlock::kZodiac + 2;
  // One below the outer key of chinesezodiac_equip_list, as equip_type is below the inner one: 3
  // and 0 here mean the entry at [4][1].
  int zodiac_type = 0;  // Seq.
  int equip_type = 0;   // Slot - 1.
  int equip_level = 0;
  FIELDS(zodiac_type, equip_type, equip_level)
};

// One draw of another player, or of this one.
struct ZodiacDrawRecord {
  std::string role_name;
  int item_id = 0;
  int num = 0;
  int64_t timestamp = 0;
  FIELDS(role_name, item_id, num, timestamp)
};

struct SCChineseZodiacChouJiangRecordInfo {
  static constexpr MessageType kType = MessageBlock::kZodiac + 3;
  std::vector<ZodiacDrawRecord> record_info_list;
  FIELDS(record_info_list)
};

struct SCChineseZodiacChouJiangResultInfo {
  static constexpr MessageType kType = MessageBlock::kZodiac + 4;
  // Only row numbers travel, so the receiver needs the same sheet to tell what was drawn.
  std::vector<int> index_list;  // Seqs of the lottery sheet.
  FIELDS(index_list)
};

struct CSChineseZodiacUseSoul {
  static constexpr MessageType kType = MessageBlock::kZodiac + 51;
  int zodiac_type = 0;
  FIELDS(zodiac_type)
};

struct CSChineseZodiacPromoteEquip {
  static constexpr MessageType kType = MessageBlock::kZodiac + 52;
  int zodiac_type = 0;
  int equip_slot = 0;
  FIELDS(zodiac_type, equip_slot)
};

struct CSChineseZodiacPromoteXingHun {
  static constexpr MessageType kType = MessageBlock::kZodiac + 53;
  int zodiac_type = 0;
  int is_auto_buy = 0;
  int is_use_promote_item = 0;
  FIELDS(zodiac_type, is_auto_buy, is_use_promote_item)
};

struct CSChineseZodiacChouJiangOpera {
  static constexpr MessageType kType = MessageBlock::kZodiac + 54;
  // Holds a CHINESE_ZODIAC_CHOUJIANG_TYPE as a plain int; decoding accepts other numbers too.
  int choujiang_type = 0;
  FIELDS(choujiang_type)
};

}  // namespace corvanth
