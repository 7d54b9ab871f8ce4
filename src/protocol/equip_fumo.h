#pragma once

#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// Enchanting the worn parts with spirit power, and breaking through at the last total level. The
// server's lists hold one record per part, element k for part k - 1.

namespace corvanth {

enum class EQUIP_FUMO_PROTO { EQUIP_FUMO_PROTO_GETINFO = 0, EQUIP_FUMO_PROTO_LEVELUP = 1 };

enum class FUMO_TUPO_PROTO {
  FUMO_TUPO_PROTO_GET_INFO = 0,
  FUMO_TUPO_PROTO_XILIAN = 1,
  FUMO_TUPO_PROTO_TEN_XILIAN = 2,
  FUMO_TUPO_PROTO_SAVE = 3,
  FUMO_TUPO_PROTO_LOCK = 4,  // Turns the lock of position param_2 + 1 over.
};

struct FuMoRecord {
  int part = 0;
  int order = 0;
  int level = 0;
  int total_level = 0;
  FIELDS(part, order, level, total_level)
};

struct TuPoRecord {
  int m_tupo_lock = 0;                   // Bit i - 1 locks position i.
  std::vector<int> m_tupo_attr_existed;  // Saved values, by position.
  std::vector<int> m_tupo_attr_unsave;   // What the unsaved roll would change.
  FIELDS(m_tupo_lock, m_tupo_attr_existed, m_tupo_attr_unsave)
};

struct CSEquipFuMoReq {
  static constexpr MessageType kType = MessageBlock::kEquipFumo + 51;
  EQUIP_FUMO_PROTO opera_type = {};
  int param_1 = 0;
  FIELDS(opera_type, param_1)
};

struct CSFuMoTuPoReq {
  static constexpr MessageType kType = MessageBlock::kEquipFumo + 52;
  FUMO_TUPO_PROTO opera_type = {};
  int param_1 = 0;
  int param_2 = 0;
  FIELDS(opera_type, param_1, param_2)
};

struct SCEquipFuMoRetInfo {
  static constexpr MessageType kType = MessageBlock::kEquipFumo + 1;
  int64_t cur_lingli = 0;
  int cur_floor = 0;
  std::vector<FuMoRecord> info_list;
  FIELDS(cur_lingli, cur_floor, info_list)
};

struct SCEquipFuMoRetLevelUp {
  static constexpr MessageType kType = MessageBlock::kEquipFumo + 2;
  int part = 0;
  int cur_order = 0;
  int cur_level = 0;
  int cur_total_level = 0;
  int64_t cur_lingli = 0;
  FIELDS(part, cur_order, cur_level, cur_total_level, cur_lingli)
};

struct SCFuMoTuPoInFoRst {
  static constexpr MessageType kType = MessageBlock::kEquipFumo + 3;
  int64_t cur_lingli = 0;
  std::vector<TuPoRecord> m_tupo_attr_list;
  FIELDS(cur_lingli, m_tupo_attr_list)
};

struct SCFuMoTuPoRst {
  static constexpr MessageType kType = MessageBlock::kEquipFumo + 4;
  int64_t cur_lingli = 0;
  int part = 0;
  TuPoRecord m_tupo_attr;
  FIELDS(cur_lingli, part, m_tupo_attr)
};

}  // namespace corvanth
