#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "base/color.h"
#include "base/seam.h"
#include "protocol/item_config.h"

namespace corvanth {

// A gift with what the main role would find in it.
struct GiftConfig {
  const ItemConfig* config = nullptr;
  std::vector<ItemDataWrapper> item_data;
};

// The growth lines that have equipment of their own.
enum class ADVANCEDDATATYPE {
  VIEW_TYPE_WING = 0,
  VIEW_TYPE_FABAO = 1,
  VIEW_TYPE_SHENWU = 2,
  VIEW_TYPE_LINGGONG = 3,
  VIEW_TYPE_LINGQI = 5,
  VIEW_TYPE_LINGYI = 6,
  VIEW_TYPE_MOUNT = 11,
  VIEW_TYPE_LINGCHONG = 12,
};

// What the tables say about items. It is the half of ItemData that knows nothing of grids, and is
// called through it: ItemData::GetItemConfig(id). Rows last as long as the model.
class ItemCatalogue {
 public:
  // Null for an unknown item. The row carries its big type.
  static const ItemConfig* GetItemConfig(int item_id);
  static const ItemConfig* GetExpenseItemConfig(int item_id);
  // By big type.
  static std::vector<const ItemTable*> GetItemAllConfig();

  // "error" for an unknown item.
  static std::string GetItemName(int item_id);
  // The name as markup in its quality's colour, at a font size of its own when one is given.
  static std::string GetItemColoredName(int item_id, std::optional<int> font_size = {});
  static Color GetItemColor(int item_id);
  static int64_t GetItemSellPrice(int item_id);
  static int64_t GetItemRecycleGet(int item_id);
  // The combat power of the item's own attributes.
  static int64_t GetItemScore(const ItemDataWrapper& item);

  static std::optional<GiftConfig> GetGiftConfig(int item_id);
  // Empty for anything but a plain gift.
  static std::vector<ItemDataWrapper> GetItemListInGift(int item_id);

  static std::string GetEquipTypeName(int sub_type);
  static std::optional<double> GetEquipQualityPercent(int quality);
  static std::optional<int> GetEquipQualityAddPercent(int quality);
  static std::optional<double> GetEquipStrengthPercent(int strength_level);
  static int64_t GetHongItemRecycleGet(int level, int color);
  // The growth line that wears equipment of this sub type, if any does. Asked without wanting the
  // line, it answers the placeholder line 1 for such equipment.
  static std::optional<ADVANCEDDATATYPE> GetIsJinjieEquip(int sub_type, bool want_line = true);

  static bool IsComposeType(int sub_type);
  static bool IsCompose(int item_id);
  static bool IsDeCompose(int item_id);
  static std::optional<int> ComposeGetTypeById(int item_id);

  // A fresh item record of a row: its id, and nothing in the bag yet.
  static std::optional<ItemDataWrapper> CreateItemBaseVo(const ItemConfig* config);
  // No item is a magic treasure of the old kind any more.
  static bool GetIsFabao(int) { return false; }
  static bool GetIsXiaogGui(int item_id);
  static bool GetIsUseBindGold(int item_id);
  static bool GetIsFuWen(int item_id);
  static bool GetIsQingyuanEquip(int item_id);

  // Answered by the runes, and by marriage: a ring's attributes at a star level.
  Hooks<bool(int item_id)> is_rune{"is_rune"};
  Seam<std::optional<Attribute>(int item_id, int star_level)> ring_attributes{"ring_attributes"};

 protected:
  ItemCatalogue() = default;
  ~ItemCatalogue() = default;

 private:
  static const ItemTable& TableOf(int big_type);

  std::array<std::shared_ptr<const ItemTable>, GameEnum::ITEM_BIGTYPE_VIRTUAL + 1> tables_;
  std::optional<ItemTable> chest_shop_items_;
};

}  // namespace corvanth
