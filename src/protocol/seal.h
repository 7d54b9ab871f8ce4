#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/maths.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

// Seals: ten slots, a bag of their own, and a score that strengthens the slots.
namespace corvanth {

inline constexpr int kSealSlotCount = 10;
inline constexpr int kSealBagSize = 200;

enum SEAL_OPERA_TYPE : int {
  SEAL_OPERA_TYPE_PUT_ON,    // The index in the seal bag.
  SEAL_OPERA_TYPE_UPLEVLE,   // The part.
  SEAL_OPERA_TYPE_USE_SOUL,  // The soul's type, 1.
};

struct CSSealReq {
  static constexpr MessageType kType = MessageBlock::kSeal + 1;
  SEAL_OPERA_TYPE req_type = SEAL_OPERA_TYPE_PUT_ON;
  int param1 = 0;
  int param2 = 0;
  FIELDS(req_type, param1, param2)
};

struct CSSealReqRecycle {
  static constexpr MessageType kType = MessageBlock::kSeal + 2;
  int recycle_num = 0;  // How many of the list count; the rest is padding.
  std::vector<int> recycle_backpack_index_list;
  FIELDS(recycle_num, recycle_backpack_index_list)
};

struct Seal {
  int item_id = 0;  // 0 for none.
  int order = 0;
  int slot_index = 0;  // The part that it fits, from 1.
  int level = 0;       // Only while it is worn.
  FIELDS(item_id, order, slot_index, level)
  bool operator==(const Seal&) const = default;
};

struct SCSealBackpackInfo {
  static constexpr MessageType kType = MessageBlock::kSeal + 3;
  std::vector<Seal> grid_list;
  FIELDS(grid_list)
};

struct SCSealSlotInfo {
  static constexpr MessageType kType = MessageBlock::kSeal + 4;
  std::array<Seal, kSealSlotCount> grid_list{};
  FIELDS(grid_list)
};

struct SCSealBaseInfo {
  static constexpr MessageType kType = MessageBlock::kSeal + 5;
  int64_t hun_score = 0;
  std::vector<int> soul_list;  // How many of each seal soul are used, in the table's order.
  FIELDS(hun_score, soul_list)
};

// ---- The rows that the client and the server read alike ----

struct SealAttr {
  std::string_view key;
  int64_t value = 0;  // Hundredths of a per cent where the key begins with "per".
  bool operator==(const SealAttr&) const = default;
};

// A row of any sheet that gives attributes. Each sheet uses some of the first six columns.
struct SealAttrRow {
  int slot_index = 0;
  int order = 0;
  int index = 0;
  int level = 0;
  int suit_type = 0;
  int same_order_num = 0;

  int64_t gongji = 0;
  int64_t pojia = 0;
  int64_t maxhp = 0;
  int64_t baoji = 0;
  int64_t fangyu = 0;
  int64_t yaolichuantou = 0;
  int64_t yaolidikang = 0;
  int64_t molichuantou = 0;
  int64_t molidikang = 0;
  int64_t shenlichuantou = 0;
  int64_t shenlidikang = 0;
  int64_t per_baoji = 0;
  int64_t per_maxhp = 0;
  int64_t per_fangyu = 0;
  int64_t per_gongji = 0;
  int64_t per_pojia = 0;
  int64_t per_baoji_jiacheng = 0;
  int64_t per_shanghaijiacheng = 0;
  int64_t per_shanghaijianshao = 0;
  int64_t per_base_attr_jiacheng = 0;
  int64_t per_strength_attr_jiacheng = 0;
  FIELDS(slot_index, order, index, level, suit_type, same_order_num, gongji, pojia, maxhp, baoji,
         fangyu, yaolichuantou, yaolidikang, molichuantou, molidikang, shenlichuantou, shenlidikang,
         per_baoji, per_maxhp, per_fangyu, per_gongji, per_pojia, per_baoji_jiacheng,
         per_shanghaijiacheng, per_shanghaijianshao, per_base_attr_jiacheng,
         per_strength_attr_jiacheng)

  // Zeros included, in the order in which windows list them.
  std::vector<SealAttr> AllAttrs() const {
    return {{"gongji", gongji},
            {"pojia", pojia},
            {"maxhp", maxhp},
            {"baoji", baoji},
            {"fangyu", fangyu},
            {"yaolichuantou", yaolichuantou},
            {"yaolidikang", yaolidikang},
            {"molichuantou", molichuantou},
            {"molidikang", molidikang},
            {"shenlichuantou", shenlichuantou},
            {"shenlidikang", shenlidikang},
            {"per_baoji", per_baoji},
            {"per_maxhp", per_maxhp},
            {"per_fangyu", per_fangyu},
            {"per_gongji", per_gongji},
            {"per_pojia", per_pojia},
            {"per_baoji_jiacheng", per_baoji_jiacheng},
            {"per_shanghaijiacheng", per_shanghaijiacheng},
            {"per_shanghaijianshao", per_shanghaijianshao},
            {"per_base_attr_jiacheng", per_base_attr_jiacheng},
            {"per_strength_attr_jiacheng", per_strength_attr_jiacheng}};
  }
  std::vector<SealAttr> Attrs() const {
    std::vector<SealAttr> attrs = AllAttrs();
    std::erase_if(attrs, [](const SealAttr& attr) { return attr.value == 0; });
    return attrs;
  }
};

struct SealSlotRow {
  int slot_index = 0;
  int role_level = 0;
  FIELDS(slot_index, role_level)
};

struct SealItemRow {
  int seal_id = 0;
  int order = 0;
  int slot_index = 0;
  FIELDS(seal_id, order, slot_index)
};

struct SealScoreRow {
  int level = 0;
  int64_t hun_score = 0;  // To reach this level.
  FIELDS(level, hun_score)
};

struct SealSuitPartRow {
  int suit_type = 0;
  int equip_order = 0;
  int equip_part = 0;
  FIELDS(suit_type, equip_order, equip_part)
};

struct SealSuitShowRow {
  int suit_type = 0;
  std::string suit_name;
  int color = 0;
  int equip_order = 0;
  std::string equip_part;  // "1|2|3"
  FIELDS(suit_type, suit_name, color, equip_order, equip_part)
};

struct SealSoulRow {
  int soul_id = 0;
  int soul_type = 0;
  int64_t gongji = 0;
  int64_t pojia = 0;
  int64_t maxhp = 0;
  int64_t fangyu = 0;
  int per_strength_attr_jiacheng = 0;
  int per_base_attr_jiacheng = 0;
  FIELDS(soul_id, soul_type, gongji, pojia, maxhp, fangyu, per_strength_attr_jiacheng,
         per_base_attr_jiacheng)
};

struct SealSoulLimitRow {
  int role_level = 0;
  int use_limit_num = 0;
  FIELDS(role_level, use_limit_num)
};

struct SealSheets {
  std::vector<SealSlotRow> slot_open;
  std::vector<SealItemRow> real_id_list;
  std::vector<SealAttrRow> initial_attr;  // By slot_index and order.
  std::vector<SealAttrRow> seal;          // What each level adds, one row for each part in turn.
  std::vector<SealScoreRow> score;
  std::vector<SealAttrRow> strength;  // By the sum of the levels, ascending.
  std::vector<SealAttrRow> suit;      // By suit_type and same_order_num.
  std::vector<SealSuitPartRow> suit_part_list;
  std::vector<SealSuitShowRow> client_show;
  std::vector<SealSoulRow> soul;
  std::vector<SealSoulLimitRow> soul_use_limit;
  FIELDS(slot_open, real_id_list, initial_attr, seal, score, strength, suit, suit_part_list,
         client_show, soul, soul_use_limit)

  const SealItemRow* FindItem(int item_id) const {
    return FindBy(real_id_list, &SealItemRow::seal_id, item_id);
  }
  const SealAttrRow* GetSealAttrData(int part, int order) const {
    return FindIf(initial_attr, [=](const SealAttrRow& row) {
      return row.slot_index == part && row.order == order;
    });
  }
  int GetSealSlotOpenLevelByIndex(int part) const {
    const SealSlotRow* row = FindBy(slot_open, &SealSlotRow::slot_index, part);
    return row ? row->role_level : 0;
  }
  const SealScoreRow* NextStep(const Seal& worn) const {
    return FindBy(score, &SealScoreRow::level, int64_t{worn.level} + 1);
  }
  int SoulLimit(int role_level) const {
    int limit = 0;
    for (const SealSoulLimitRow& row : soul_use_limit) {
      if (row.role_level <= role_level) limit = row.use_limit_num;
    }
    return limit;
  }
};

}  // namespace corvanth
