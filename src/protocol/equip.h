#pragma once

#include "protocol/common_struct.h"
#include "protocol/message.h"

// What the main role wears.

// Places on the body that equipment can take.
namespace corvanth::COMMON_CONSTS {

inline constexpr int MAX_EQUIPMENT_GRID_NUM = 15;

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

// The magic treasure.
struct FabaoInfo {
  int fabao_id = 0;  // 0 for none.
  int64_t fabao_gain_time = 0;
  FIELDS(fabao_id, fabao_gain_time)
};

struct SCEquipList {
  static constexpr MessageType kType = MessageBlock::kEquip + 1;
  std::map<int, ItemDataWrapper> equip_list;  // By equip index.
  FabaoInfo fabao_info;
  int min_grade = 0;
  FIELDS(equip_list, fabao_info, min_grade)
};

struct SCEquipChange {
  static constexpr MessageType kType = MessageBlock::kEquip + 2;
  ItemDataWrapper equip_data;  // A count of 0 empties the part.
  int min_graded = 0;
  FIELDS(equip_data, min_graded)
};

struct CSTakeOffEquip {
  static constexpr MessageType kType = MessageBlock::kEquip + 3;
  int index = 0;
  FIELDS(index)
};

enum class IMP_GUARD_REQ_TYPE {
  IMP_GUARD_REQ_TYPE_RENEW_PUTON,
  IMP_GUARD_REQ_TYPE_RENEW_KNAPSACK,
  IMP_GUARD_REQ_TYPE_TAKEOFF
};

struct CSImpGuardOperaReq {
  static constexpr MessageType kType = MessageBlock::kEquip + 4;
  IMP_GUARD_REQ_TYPE opera_type = {};
  int param1 = 0;
  int param2 = 0;
  FIELDS(opera_type, param1, param2)
};

struct ImpGuardInfo {
  int used_imp_type = 0;  // 0 for none.
  ItemDataWrapper item_wrapper;
  FIELDS(used_imp_type, item_wrapper)
};

struct SCImpGuardInfo : ImpGuardInfo {
  static constexpr MessageType kType = MessageBlock::kEquip + 5;
};

}  // namespace corvanth
