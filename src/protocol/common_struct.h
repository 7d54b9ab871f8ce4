#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/attribute.h"

// Items that stand for an amount of a currency.
namespace corvanth::COMMON_CONSTS {

inline constexpr int VIRTUAL_ITEM_BINDGOL = 90054;
inline constexpr int VIRTUAL_ITEM_GOLD = 65534;
inline constexpr int VIRTUAL_ITEM_BIND_COIN = 65535;
inline constexpr int VIRTUAL_ITEM_COIN = 65536;
inline constexpr int VIRTUAL_ITEM_EXP = 90050;
inline constexpr int VIRTUAL_ITEM_XIANHUN = 90072;
inline constexpr int VIRTUAL_ITEM_YUANLI = 90070;
inline constexpr int VIRTUAL_ITEM_NVWASHI = 90073;
inline constexpr int VIRTUAL_ITEM_HORNOR = 90071;

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

// One gem slot of a piece of equipment.
struct ItemGemSlot {
  int item_id = 0;  // 0 for an empty slot.
  FIELDS(item_id)

  bool operator==(const ItemGemSlot&) const = default;
};

// One re-rolled attribute of a piece of equipment, ready for display.
struct ItemBaptizeAttr {
  std::string attr_name;
  int baptize_num = 0;
  bool is_per = false;
  std::string color;
  FIELDS(attr_name, baptize_num, is_per, color)

  bool operator==(const ItemBaptizeAttr&) const = default;
};

// What makes one piece of equipment differ from another of the same id.
struct ItemParamData {
  int quality = 0;
  int star_level = 0;
  int strengthen_level = 0;
  int strengthen_lucky = 0;
  int has_lucky = 0;
  int shen_level = 0;    // Divine-equipment level.
  int fuling_level = 0;  // Spirit infusion.
  int fumo_id = 0;       // Enchantment.
  int refine_level = 0;
  int gongji_refine_count = 0;
  int min_gongji_refine_count = 0;
  int fangyu_refine_count = 0;
  int maxhp_refine_count = 0;
  int suit_index = 0;
  int suit_open_num = 0;
  int stone_baptize_level = 0;
  int param1 = 0;
  int param2 = 0;
  std::vector<int> xianpin_type_list;  // Special attributes.
  std::vector<ItemGemSlot> baoshi_t;
  std::vector<ItemBaptizeAttr> baptize_list;
  FIELDS(quality, star_level, strengthen_level, strengthen_lucky, has_lucky, shen_level,
         fuling_level, fumo_id, refine_level, gongji_refine_count, min_gongji_refine_count,
         fangyu_refine_count, maxhp_refine_count, suit_index, suit_open_num, stone_baptize_level,
         param1, param2, xianpin_type_list, baoshi_t, baptize_list)

  bool operator==(const ItemParamData&) const = default;
};

// One stack of an item: in a bag, a reward or a cost. A table may write [item_id, num, is_bind].
struct ItemDataWrapper {
  int item_id = 0;
  int64_t num = 0;  // An amount of money or experience for a virtual item.
  int is_bind = 0;
  int index = 0;             // Its place in its bag or list.
  int64_t invalid_time = 0;  // Server time at which it expires; 0 for never.
  int64_t gold_price = 0;
  int has_param = 0;
  ItemParamData param;
  bool frombody = true;  // False for another player's equipment.
  FIELDS(item_id, num, is_bind, index, invalid_time, gold_price, has_param, param, frombody)

  bool operator==(const ItemDataWrapper&) const = default;
};

// An item that gains proficiency.
struct SSItemDataWrapper {
  int index = 0;
  int item_id = 0;
  int shuliandu = 0;  // Proficiency.
  int strength_level = 0;
  std::vector<int> attr_list;
  FIELDS(index, item_id, shuliandu, strength_level, attr_list)
};

// Amounts of a currency, presented as items.
namespace CommonStruct {

inline ItemDataWrapper CoinDataWrapper(int64_t amount = 0) {
  return {.item_id = COMMON_CONSTS::VIRTUAL_ITEM_BIND_COIN, .num = amount};
}
inline ItemDataWrapper BindGoldDataWrapper(int64_t amount = 0) {
  return {.item_id = COMMON_CONSTS::VIRTUAL_ITEM_BINDGOL, .num = amount};
}
inline ItemDataWrapper ExpDataWrapper(int64_t amount = 0) {
  return {.item_id = COMMON_CONSTS::VIRTUAL_ITEM_EXP, .num = amount};
}
inline ItemDataWrapper NvWaShiDataWrapper(int64_t amount = 0) {
  return {.item_id = COMMON_CONSTS::VIRTUAL_ITEM_NVWASHI, .num = amount};
}
inline ItemDataWrapper XianHunDataWrapper(int64_t amount = 0) {
  return {.item_id = COMMON_CONSTS::VIRTUAL_ITEM_XIANHUN, .num = amount};
}
inline ItemDataWrapper YuanLiDataWrapper(int64_t amount = 0) {
  return {.item_id = COMMON_CONSTS::VIRTUAL_ITEM_YUANLI, .num = amount};
}

}  // namespace CommonStruct
}  // namespace corvanth
