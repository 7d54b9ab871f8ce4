#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/maths.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

// Soul gathering: seven slots, a bag of its own, and a score that raises what is worn.
// Grids of the soul bag.
namespace corvanth::COMMON_CONSTS {

inline constexpr int MAX_JUHUN_COUNT = 200;

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

inline constexpr int kSoulSlotCount = 7;
inline constexpr int kCoreSoulSlot = 6;

enum JUHUN_REQ_TYPE : int {
  JUHUN_REQ_TYPE_ALL_INFO,
  JUHUN_REQ_TYPE_PUT_ON,     // The bag position, the slot.
  JUHUN_REQ_TYPE_TAKE_OFF,   // The slot.
  JUHUN_REQ_TYPE_UPGRADE,    // 1, the slot.
  JUHUN_REQ_TYPE_DESTROY,    // The bag position.
  JUHUN_REQ_TYPE_DECOMBINE,  // 0 and the bag position, or 1 and the slot.
  JUHUN_REQ_TYPE_COMBINE,    // The recipe's seq.
  // The setting as it was last reported, which the server turns over.
  JUHUN_REQ_TYPE_BACKPACK_FULL_AUTO_DESTROY,
};

struct CSJuhunOperaReq {
  static constexpr MessageType kType = MessageBlock::kSoulGather + 1;
  JUHUN_REQ_TYPE opera_type = JUHUN_REQ_TYPE_ALL_INFO;
  int param_1 = 0;
  int param_2 = 0;
  int param_3 = 0;
  FIELDS(opera_type, param_1, param_2, param_3)
};

struct CSJuhunReqDestroy {
  static constexpr MessageType kType = MessageBlock::kSoulGather + 2;
  int destroy_num = 0;
  std::vector<int> destroy_backpack_index_list;
  FIELDS(destroy_num, destroy_backpack_index_list)
};

struct SCJuhunScoreInfo {
  static constexpr MessageType kType = MessageBlock::kSoulGather + 3;
  int backpack_full_auto_destroy = 0;
  int64_t hun_score = 0;
  int64_t hun_stone_num = 0;
  int64_t godsoul_stone_num = 0;
  FIELDS(backpack_full_auto_destroy, hun_score, hun_stone_num, godsoul_stone_num)
};

struct WornSoul {
  int item_id = 0;  // A soul's id, not an item's.
  int level = 0;    // 0 while nothing is worn.
  FIELDS(item_id, level)
  bool operator==(const WornSoul&) const = default;
};

struct SCJuhunSlotInfo {
  static constexpr MessageType kType = MessageBlock::kSoulGather + 4;
  std::array<WornSoul, kSoulSlotCount> slot_grid_list{};
  FIELDS(slot_grid_list)
};

struct BagSoul {
  int index = 0;
  int id = 0;  // 0 empties the position.
  int level = 0;
  FIELDS(index, id, level)
  bool operator==(const BagSoul&) const = default;
};

struct SCJuhunBackpackInfo {
  static constexpr MessageType kType = MessageBlock::kSoulGather + 5;
  int is_full_backpack = 0;  // 1 for the whole bag; otherwise only what has changed.
  int grid_num = 0;
  std::vector<BagSoul> juhun_grid_list;
  FIELDS(is_full_backpack, grid_num, juhun_grid_list)
};

// A synthesis has succeeded.
struct SCJuhunChangeInfo {
  static constexpr MessageType kType = MessageBlock::kSoulGather + 6;
  int hun_id = 0;
  FIELDS(hun_id)
};

// ---- The rows that the client and the server read alike ----

struct SoulAttr {
  int type = 0;  // A seq of the ability table.
  int64_t value = 0;
};

struct SoulRow {
  static constexpr int kFirstSpecialId = 129;
  static constexpr int kFinalKind = 3;

  int hun_id = 0;
  int level = 0;
  std::string hun_name;
  int color = 0;
  int attr_count_type = 0;  // 1 has one attribute, 2 has two, and 3 cannot be promoted.
  int hun_type = 0;         // 0 for an ordinary soul.
  int is_core_hun = 0;
  int hun_effect = 0;
  int attr_type_1 = 0;
  int64_t attr_value_1 = 0;
  std::optional<int> attr_type_2;
  int64_t attr_value_2 = 0;
  int64_t contain_hun_score = 0;
  FIELDS(hun_id, level, hun_name, color, attr_count_type, hun_type, is_core_hun, hun_effect,
         attr_type_1, attr_value_1, attr_type_2, attr_value_2, contain_hun_score)

  bool IsSynthesised() const { return attr_count_type > 1; }
  bool IsSpecial() const { return hun_id >= kFirstSpecialId; }
  std::vector<SoulAttr> Attrs() const {
    if (attr_type_1 <= 0) return {};
    std::vector<SoulAttr> attrs{{attr_type_1, attr_value_1}};
    if (attr_type_2) attrs.push_back({*attr_type_2, attr_value_2});
    return attrs;
  }
  bool SharesAttrWith(const SoulRow& other) const {
    for (const SoulAttr& own : Attrs()) {
      for (const SoulAttr& theirs : other.Attrs()) {
        if (own.type == theirs.type && own.value > 0 && theirs.value > 0) return true;
      }
    }
    return false;
  }
};

struct SoulGradeRow {
  int color = 0;
  int attr_count_type = 0;
  int level = 0;
  int64_t upgrade_need_hun_score = 0;
  int64_t destroy_got_hun_score = 0;
  FIELDS(color, attr_count_type, level, upgrade_need_hun_score, destroy_got_hun_score)
};

struct SoulSlotRow {
  int slot_num = 0;  // From 1.
  int role_level = 0;
  FIELDS(slot_num, role_level)
};

struct SoulAbilityRow {
  int seq = 0;
  std::string ability_name;
  FIELDS(seq, ability_name)
};

struct SoulGroupRow {
  int sub_type = 0;
  std::string name;
  FIELDS(sub_type, name)
};

// An entry of the synthesis list.
struct SoulOfferRow {
  int sub_type = 0;
  int hun_id = 0;
  std::string compose_item;
  // An entry may also name an item that a recipe of the item synthesis makes, with that recipe's
  // number: the entry then tells how many the bag's materials allow.
  std::optional<int> product_id;
  std::optional<int> seq_id;
  FIELDS(sub_type, hun_id, compose_item, product_id, seq_id)
};

struct SoulRecipeRow {
  int seq = 0;
  int hun_id = 0;
  std::optional<int> stuff1_id;  // The items that stand for the two kinds of stone.
  std::optional<int> stuff2_id;
  int64_t hun_stone_num = 0;
  int64_t godsoul_stone_num = 0;
  std::optional<int> stuff_hun_id1;
  std::optional<int> stuff_num1;
  std::optional<int> stuff_hun_id2;
  std::optional<int> stuff_num2;
  FIELDS(seq, hun_id, stuff1_id, stuff2_id, hun_stone_num, godsoul_stone_num, stuff_hun_id1,
         stuff_num1, stuff_hun_id2, stuff_num2)

  // The ids of the two material souls; 0 for none.
  std::array<int, 2> Materials() const {
    return {stuff_num1 ? stuff_hun_id1.value_or(0) : 0, stuff_num2 ? stuff_hun_id2.value_or(0) : 0};
  }
};

// The item that stands for a soul among rewards.
struct SoulItemRow {
  int item_id = 0;
  int hun_id = 0;
  FIELDS(item_id, hun_id)
};

struct SoulOtherRow {
  int stuff1_id = 0;  // The soul stone.
  int stuff2_id = 0;  // The god-soul stone.
  FIELDS(stuff1_id, stuff2_id)
};

struct SoulSheets {
  std::vector<SoulRow> hun_cfg;
  std::vector<SoulGradeRow> hun_color_cfg;
  std::vector<SoulSlotRow> slot_open_cfg;
  std::vector<SoulAbilityRow> ability_table;
  std::vector<SoulGroupRow> compose_sub_type_name;
  std::vector<SoulOfferRow> compose_table;
  std::vector<SoulRecipeRow> combine_cfg;
  std::vector<SoulItemRow> soul_items;
  SoulOtherRow other;
  FIELDS(hun_cfg, hun_color_cfg, slot_open_cfg, ability_table, compose_sub_type_name, compose_table,
         combine_cfg, soul_items, other)

  std::map<std::pair<int, int>, size_t> row_by_id_and_level;

  Result<> AfterRead() {
    for (size_t row = 0; row < hun_cfg.size(); ++row) {
      row_by_id_and_level[{hun_cfg[row].hun_id, hun_cfg[row].level}] = row;
    }
    return {};
  }
  // Despite their names, this and SetHeChengCailiao only look a row up.
  const SoulRow* SetJuHunItemId(int id, int level) const {
    const size_t* row = Find(row_by_id_and_level, std::pair(id, level));
    return row ? &hun_cfg[*row] : nullptr;
  }
  const SoulGradeRow* GradeOf(const SoulRow& soul) const {
    return FindIf(hun_color_cfg, [&](const SoulGradeRow& row) {
      return row.level == soul.level && row.color == soul.color &&
             row.attr_count_type == soul.attr_count_type;
    });
  }
  const SoulRecipeRow* SetHeChengCailiao(int id) const {
    return FindBy(combine_cfg, &SoulRecipeRow::hun_id, id);
  }
  // Slots count from 0 here.
  std::optional<int> OpeningLevel(int slot) const {
    const SoulSlotRow* row = FindBy(slot_open_cfg, &SoulSlotRow::slot_num, int64_t{slot} + 1);
    return row ? std::optional(row->role_level) : std::nullopt;
  }
};

}  // namespace corvanth
