#pragma once

#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// Classic books: every book's steps and passive skill, five wear slots and a cultivation rank.

namespace corvanth {

enum class CS_DIANJI_XIULIAN_OPERA_REQ {
  GET_ROLE_INFO = 0,
  GET_DIANJI_INFO = 1,
  XIULIAN_DIANJI = 2,                // param1 book id.
  UPGRADE_DIANJI_PASSIVE_SKILL = 3,  // param1 book id.
  CHANGE_EQUIP_DIANJI = 4,           // param1 slot 1-5, param2 book id.
  FENJIE_DIANJI = 5,                 // param1 book id.
};

struct CSDianjiXiulianOperaReq {
  static constexpr MessageType kType = MessageBlock::kMagicBook + 51;
  CS_DIANJI_XIULIAN_OPERA_REQ type = {};
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;  // Always 0.
  FIELDS(type, param1, param2, param3)
};

// A book as the server keeps it. A level of 0 is a book not yet activated.
struct DianjiRecord {
  int dianji_id = 0;  // From 0.
  int level = 0;
  int grade = 0;
  int passive_skill_level = 0;  // 0 while the skill is not learnt.
  FIELDS(dianji_id, level, grade, passive_skill_level)
};

struct EquipDianjiRecord {
  int equip_slot = 0;  // 1-5; 1 is the main slot.
  int dianji_id = 0;
  int level = 0;
  int grade = 0;
  int passive_skill_level = 0;
  FIELDS(equip_slot, dianji_id, level, grade, passive_skill_level)
};

struct SCDianjiXiulianRoleInfo {
  static constexpr MessageType kType = MessageBlock::kMagicBook + 1;
  std::vector<EquipDianjiRecord> equip_dianji;
  int role_level_id = 0;
  int64_t used_dianji_neixi = 0;
  int is_upgrade_item_enough = 0;
  FIELDS(equip_dianji, role_level_id, used_dianji_neixi, is_upgrade_item_enough)
};

// Every book in id order.
struct SCDianjixiulianDianjiInfo {
  static constexpr MessageType kType = MessageBlock::kMagicBook + 2;
  std::vector<DianjiRecord> dianji_info;
  int64_t cur_dianji_neixi = 0;
  FIELDS(dianji_info, cur_dianji_neixi)
};

// The client takes no action on these two.
struct SCDianjixiulianNeedItemInfo {
  static constexpr MessageType kType = MessageBlock::kMagicBook + 3;
  FIELDS()
};

struct DianjiItem {
  static constexpr MessageType kType = MessageBlock::kMagicBook + 4;
  FIELDS()
};

}  // namespace corvanth
