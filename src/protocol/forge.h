#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// Forging the worn equipment: strengthening, gems and their refining, suits, re-rolling, synthesis
// and the upgrading of ornaments. Every per-part table is keyed by equip index.

namespace corvanth {

enum class EQUIPMENT_OPERA_TYPE {
  LEGEND = 1,    // Applies a legend item to a worn piece.
  JINGLIAN = 2,  // Refines a worn piece.
};

enum class COMPOSE_EQUIP_OPERA_TYPE { EQUIP_OPERA_TYPE_COMPOSE = 0 };

enum class EQUIP_GRID_STRENGTH_OPERA_TYPE { EQUIP_GRID_STRENGTH_OPERA_TYPE_STRENGTH = 0 };

enum class STONE_OPERA_TYPE {
  INLAY = 0,                 // param1 equip index, param2 slot, param3 bag grid.
  UNINLAY = 1,               // param1 equip index, param2 slot.
  UP = 2,                    // param1 equip index, param2 slot.
  STONE_REFINE_UPLEVEL = 3,  // param1 equip index, param2 the stuff's seq.
};

// One gem slot. An item id of 0 is an empty slot.
struct StoneItem {
  int item_id = 0;
  FIELDS(item_id)
};

struct SCStoneInfo {
  static constexpr MessageType kType = MessageBlock::kForge + 1;
  int total_stone_level = 0;
  std::map<int, std::vector<StoneItem>> stone_infos;  // By slot from 0.
  std::map<int, int> refine_level;
  std::map<int, int64_t> refine_val;  // Gathered towards the next refining level.
  FIELDS(total_stone_level, stone_infos, refine_level, refine_val)
};

struct SCEquipForgeLegendAck {
  static constexpr MessageType kType = MessageBlock::kForge + 2;
  int equip_index = 0;
  FIELDS(equip_index)
};

struct SCEquipGridStrAllInfo {
  static constexpr MessageType kType = MessageBlock::kForge + 3;
  int total_strength_level = 0;
  std::map<int, int> strength_level;
  std::map<int, int64_t> shuliandu_list;  // Proficiency.
  int is_baoji = 0;                       // The last strengthening was a critical one.
  FIELDS(total_strength_level, strength_level, shuliandu_list, is_baoji)
};

struct SCStoneSlotInfo {
  static constexpr MessageType kType = MessageBlock::kForge + 4;
  std::map<int, uint32_t> slot_open_list;  // Bit s set: slot s is open.
  FIELDS(slot_open_list)
};

struct SCSuitAllInfo {
  static constexpr MessageType kType = MessageBlock::kForge + 5;
  std::map<int, int> part_is_suit;  // Tiers forged: 0 none, 1 the first, 2 both.
  std::map<int, int> part_order;    // The order kept with the part's suit; 0 for none.
  FIELDS(part_is_suit, part_order)
};

// One part's re-rolled attributes, slot 1 to slot 4.
struct BaptizePartInfo {
  std::vector<int> attr_seq_list;  // 0: no attribute.
  std::vector<int> baptize_list;
  FIELDS(attr_seq_list, baptize_list)
};

struct SCEquipBaptizeAllInfo {
  static constexpr MessageType kType = MessageBlock::kForge + 6;
  std::map<int, BaptizePartInfo> part_info_list;
  std::map<int, uint32_t> open_flag;  // Bit i - 1 for slot i.
  int used_free_times = 0;            // Today's.
  std::map<int, uint32_t> lock_flag;
  FIELDS(part_info_list, open_flag, used_free_times, lock_flag)
};

// A finished upgrade; the new piece comes with the equipment and knapsack messages.
struct SCSpecialEquipUpGradeInfo {
  static constexpr MessageType kType = MessageBlock::kForge + 7;
  FIELDS()
};

struct CSEquipForgeOperate {
  static constexpr MessageType kType = MessageBlock::kForge + 51;
  EQUIPMENT_OPERA_TYPE operate_type = {};
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  int param4 = 0;
  FIELDS(operate_type, param1, param2, param3, param4)
};

struct CSStoneOperate {
  static constexpr MessageType kType = MessageBlock::kForge + 52;
  STONE_OPERA_TYPE operate = {};
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  int param4 = 0;
  int param5 = 0;
  FIELDS(operate, param1, param2, param3, param4, param5)
};

struct CSEquipGridStrOperaReq {
  static constexpr MessageType kType = MessageBlock::kForge + 53;
  EQUIP_GRID_STRENGTH_OPERA_TYPE opera_type = {};
  int param_1 = 0;          // Equip index.
  int is_auto_uplevel = 0;  // 1 for a step of automatic strengthening.
  int repeat_times = 1;
  FIELDS(opera_type, param_1, is_auto_uplevel, repeat_times)
};

struct CSSuitOperaReq {
  static constexpr MessageType kType = MessageBlock::kForge + 54;
  int opera_type = 0;
  int param_1 = 0;
  int param_2 = 0;
  FIELDS(opera_type, param_1, param_2)
};

// A material of 10000 + a worn grid is a worn piece; -1 is no material.
struct CSEquipComposeOperaReq {
  static constexpr MessageType kType = MessageBlock::kForge + 55;
  int opera_type = 0;
  int compose_id = 0;
  int best_attr_num = 0;
  int param_1 = -1;
  int param_2 = -1;
  int param_3 = -1;
  int param_4 = -1;
  int param_5 = -1;
  FIELDS(opera_type, compose_id, best_attr_num, param_1, param_2, param_3, param_4, param_5)
};

struct CSEquipBaptizeOperaReq {
  static constexpr MessageType kType = MessageBlock::kForge + 56;
  int opera_type = 0;
  int param_1 = 0;
  int param_2 = 0;
  int param_3 = 0;
  FIELDS(opera_type, param_1, param_2, param_3)
};

struct CSSpecialEquipUpGradeReq {
  static constexpr MessageType kType = MessageBlock::kForge + 57;
  int grid_index = 0;
  int is_bag_index = 0;  // 0: an equip index; 1: a knapsack grid.
  FIELDS(grid_index, is_bag_index)
};

}  // namespace corvanth
