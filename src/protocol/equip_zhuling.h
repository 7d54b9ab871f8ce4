#pragma once

#include <map>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// Spirit infusion: spirits kept in a bag of their own, put into the slots of worn parts, combined
// and recycled, and four suits of which one is switched on.

namespace corvanth {

enum class EQUIP_ZHULING_OPERA_TYPE {
  EQUIP_ZHULING_OPERA_TYPE_PUTON = 0,     // Part, slot position, bag index.
  EQUIP_ZHULING_OPERA_TYPE_TAKEOFF = 1,   // Part, slot position.
  EQUIP_ZHULING_OPERA_TYPE_RECYCLE = 2,   // Bag index.
  EQUIP_ZHULING_OPERA_TYPE_SORT_BAG = 3,  // No parameters.
  EQUIP_ZHULING_OPERA_TYPE_COMPOSE = 4,   // Type, level made, then four bag indexes.
  EQUIP_ZHULING_OPERA_TYPE_ACT_SUIT = 5,  // Suit type.
};

struct ZhulingAttr {
  int attr_type = 0;
  int attr_value = 0;
  FIELDS(attr_type, attr_value)
};

// One bag grid or one slot. A negative type is empty.
struct ZhulingSpirit {
  int bag_index = 0;
  int type = -1;
  int level = 0;
  std::vector<ZhulingAttr> rand_attr_list;
  FIELDS(bag_index, type, level, rand_attr_list)
};

struct CSEquipZhuLingOperaReq {
  static constexpr MessageType kType = MessageBlock::kEquipZhuling + 51;
  EQUIP_ZHULING_OPERA_TYPE opera_type = {};
  int param_1 = 0;
  int param_2 = 0;
  int param_3 = 0;
  int param_4 = 0;
  int param_5 = 0;
  int param_6 = 0;
  FIELDS(opera_type, param_1, param_2, param_3, param_4, param_5, param_6)
};

struct SCEquipZhuLingBagInfo {
  static constexpr MessageType kType = MessageBlock::kEquipZhuling + 1;
  int info_type = 0;  // 0: the whole bag; otherwise the grids named.
  std::vector<ZhulingSpirit> bag_info_list;
  FIELDS(info_type, bag_info_list)
};

struct SCEquipZhuLingBagSingleInfo {
  static constexpr MessageType kType = MessageBlock::kEquipZhuling + 2;
  ZhulingSpirit bag_single_grid;
  FIELDS(bag_single_grid)
};

struct SCEquipZhuLingEquipGridInfo {
  static constexpr MessageType kType = MessageBlock::kEquipZhuling + 3;
  std::map<int, std::vector<ZhulingSpirit>> part_info_list;  // By part, slots in order.
  std::map<int, int> part_type_list;                         // Negative: no type bound.
  FIELDS(part_info_list, part_type_list)
};

struct SCEquipZhuLingSuitInfo {
  static constexpr MessageType kType = MessageBlock::kEquipZhuling + 4;
  std::map<int, int> suit_level_list;  // By spirit type.
  int suit_open_index = -1;
  FIELDS(suit_open_index, suit_level_list)
};

}  // namespace corvanth
