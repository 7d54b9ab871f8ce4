/*
 * Finds an item's configuration by id and derives from it names, colours, prices, scores, gift
 * contents, growth lines and recipe membership. Most lookups pass through GetItemConfig, which
 * tries the item tables by big type and then the chest shop's items. The loaded tables are kept in
 * ItemData, so each is read when first needed and shared afterwards. An id that no table knows
 * gives null there, and the methods built on it turn that into a neutral answer. Ring attributes
 * and runes are asked of other features through ItemData.
 */
#include "player/items/item_catalogue.h"

#include "base/log.h"
#include "base/maths.h"
#include "base/text.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/tables/compose_table.h"
#include "framework/tables/equipment_star_table.h"
#include "framework/util/common_data_manager.h"
#include "player/items/equip_data.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

using namespace GameEnum;

// IsDeCompose looks for this recipe type alone and IsCompose leaves it out, so no single recipe
// can satisfy both.
constexpr int kDecomposeRecipe = 4;

// Beside its named sheets, it may hold items under their ids.
struct ChestShopTable {
  static constexpr TableName kTable{"chestshop_auto"};
  // The rows stay as raw JSON because named sheets and items under ids have different shapes;
  // LoadChestShopItems picks out the items.
  std::map<std::string, Json> rows;
  FIELDS(rows)
};

struct ForgeRateTable {
  struct Quality {
    int quality = 0;
    double attr_percent = 0;
    FIELDS(quality, attr_percent)
  };
  struct Strength {
    int strength_level = 0;
    double add_percent = 0;
    FIELDS(strength_level, add_percent)
  };
  struct Dispose {
    int color = 0;
    int level = 0;
    ItemDataWrapper item;
    FIELDS(color, level, item)
  };

  static constexpr TableName kTable{.name = "equipforge_auto", .partial = true};
  std::vector<Quality> up_quality;
  std::vector<Strength> strength_base;
  std::vector<Dispose> dispose;
  FIELDS(up_quality, strength_base, dispose)
};

// Each big type has its own table type and file, chosen at compile time. LoadTable turns a number
// known only at run time into the right instance.
template <int kBigType>
std::shared_ptr<const ItemTable> LoadItems() {
  return ConfigManager::GetAutoItemConfig<ItemTableOf<kBigType>>(ItemTableOf<kBigType>::kFile);
}

std::shared_ptr<const ItemTable> LoadTable(int big_type) {
  switch (big_type) {
    case ITEM_BIGTYPE_EQUIPMENT:
      return LoadItems<ITEM_BIGTYPE_EQUIPMENT>();
    case ITEM_BIGTYPE_EXPENSE:
      return LoadItems<ITEM_BIGTYPE_EXPENSE>();
    case ITEM_BIGTYPE_GIF:
      return LoadItems<ITEM_BIGTYPE_GIF>();
    case ITEM_BIGTYPE_OTHER:
      return LoadItems<ITEM_BIGTYPE_OTHER>();
    // The virtual items have no case of their own, so a number without a case would get their
    // table as well.
    default:
      return LoadItems<ITEM_BIGTYPE_VIRTUAL>();
  }
}

ItemTable LoadChestShopItems() {
  ItemTable items;
  const auto table = ConfigManager::GetAutoConfig<ChestShopTable>();
  for (const auto& [key, row] : table->rows) {
    const std::optional<int> id = ParseInt(key);
    // A key such as "1200" becomes item 1200; one that does not parse as a number is a named sheet
    // and is skipped.
    if (!id) continue;
    ItemConfig& item = items.rows[*id];
    const Result<> read = ReadJson(row, ValueRef::Of(item), UnknownKeys::kReject);
    // A row that fails to read is logged but stays in the table, with whatever was filled in, so
    // its id still resolves.
    if (!read) ErrorLog("[ItemData] chest shop item %d: %s", *id, read.Message());
    // These two are set after the read so that they override anything the row says: the key
    // decides the id, and chest shop items count as virtual.
    item.id = *id;
    item.big_type = ITEM_BIGTYPE_VIRTUAL;
  }
  return items;
}

}  // namespace

const ItemTable& ItemCatalogue::TableOf(int big_type) {
  // This must be a reference: the assignment below then fills the slot in ItemData, and later
  // calls find the table there. The result refers to that shared table, not to a copy.
  std::shared_ptr<const ItemTable>& table = ItemData::Instance().tables_[big_type];
  if (!table) table = LoadTable(big_type);
  return *table;
}

// The first table that holds the id wins, so a chest shop row is seen only for an id that the
// ordinary tables lack. The chest shop is not even read until some id misses all of them, and that
// first miss bears the cost of loading.
const ItemConfig* ItemCatalogue::GetItemConfig(int item_id) {
  // The big types are numbered in the order in which their tables are tried.
  for (int big_type = ITEM_BIGTYPE_EQUIPMENT; big_type <= ITEM_BIGTYPE_VIRTUAL; ++big_type) {
    if (const ItemConfig* config = Find(TableOf(big_type).rows, item_id)) return config;
  }
  std::optional<ItemTable>& chest_shop = ItemData::Instance().chest_shop_items_;
  if (!chest_shop) chest_shop = LoadChestShopItems();
  return Find(chest_shop->rows, item_id);
}

const ItemConfig* ItemCatalogue::GetExpenseItemConfig(int item_id) {
  return Find(TableOf(ITEM_BIGTYPE_EXPENSE).rows, item_id);
}

// This loads every table that is not loaded yet. The chest shop's items are not among the results,
// so a search through these tables can miss an id that GetItemConfig resolves.
std::vector<const ItemTable*> ItemCatalogue::GetItemAllConfig() {
  std::vector<const ItemTable*> tables;
  for (int big_type = ITEM_BIGTYPE_EQUIPMENT; big_type <= ITEM_BIGTYPE_VIRTUAL; ++big_type) {
    tables.push_back(&TableOf(big_type));
  }
  return tables;
}

std::string ItemCatalogue::GetItemName(int item_id) {
  const ItemConfig* config = GetItemConfig(item_id);
  return config ? config->name : "error";
}

// Without a font size the result is wordcolor markup, and with one it is HTML, so the caller must
// pass it to a text that reads that form. An unknown id comes out as a white "error".
std::string ItemCatalogue::GetItemColoredName(int item_id, std::optional<int> font_size) {
  if (!font_size) {
    return Format("{wordcolor;%s;%s}", C3b2Str(GetItemColor(item_id)), GetItemName(item_id));
  }
  return HtmlTool::GetHtml(GetItemName(item_id), GetItemColor(item_id), font_size);
}

Color ItemCatalogue::GetItemColor(int item_id) {
  const ItemConfig* config = GetItemConfig(item_id);
  return config ? ITEM_COLOR[config->color] : COLOR3B::WHITE;
}

int64_t ItemCatalogue::GetItemSellPrice(int item_id) {
  const ItemConfig* config = GetItemConfig(item_id);
  return config ? config->sellprice : 0;
}

int64_t ItemCatalogue::GetItemRecycleGet(int item_id) {
  const ItemConfig* config = GetItemConfig(item_id);
  return config ? config->recyclget : 0;
}

int64_t ItemCatalogue::GetItemScore(const ItemDataWrapper& item) {
  const ItemConfig* config = GetItemConfig(item.item_id);
  if (!config) return 0;
  // A wedding ring's attributes depend on its star level, so they come from ring_attributes and
  // not from the item's own row. A ring without an answer there is scored on an empty attribute
  // set.
  if (config->sub_type != EQUIP_TYPE_HUNJIE)
    return CommonDataManager::GetCapability(config->Attributes());
  const auto ring = ItemData::Instance().ring_attributes(item.item_id, item.param.star_level);
  return CommonDataManager::GetCapability(ring.value_or(Attribute{}));
}

// The kind of gift is chosen by star_describe: 0 lists the slots of the item's own row, 1 takes
// the contents from the star gift table, and any other value gives nothing, as does a star gift
// without a row.
std::optional<GiftConfig> ItemCatalogue::GetGiftConfig(int item_id) {
  const ItemConfig* config = Find(TableOf(ITEM_BIGTYPE_GIF).rows, item_id);
  if (!config) return std::nullopt;
  GiftConfig gift{config, {}};
  if (config->star_describe == 0) {
    for (int slot = 0; slot < config->item_num; ++slot) {
      // Slots with an unknown item are left out, so item_data can be shorter than item_num: with
      // three slots and one unknown id it holds two. The profession is not looked at here, though
      // the star branch below does so.
      if (GetItemConfig(config->Slot(slot).item_id)) gift.item_data.push_back(config->Slot(slot));
    }
    return gift;
  }
  const auto table = ConfigManager::GetAutoConfig<StarGiftTable>();
  const StarGiftRow* row = Find(table->gift_equipment_star, item_id);
  if (config->star_describe != 1 || !row) return std::nullopt;
  gift.item_data = row->StarContentsFor(RoleData::BaseProf(), GetItemConfig);
  return gift;
}

std::vector<ItemDataWrapper> ItemCatalogue::GetItemListInGift(int item_id) {
  const ItemConfig* config = Find(TableOf(ITEM_BIGTYPE_GIF).rows, item_id);
  // Star gifts give an empty list here; their contents come from GetGiftConfig. For ordinary gifts
  // this list is the one chosen by the player's base profession.
  if (!config || config->star_describe != 0) return {};
  return config->ContentsFor(RoleData::BaseProf());
}

std::string ItemCatalogue::GetEquipTypeName(int sub_type) {
  // The keys must follow the order of the sub types, since the distance from EQUIP_TYPE_TOUKUI is
  // the index: two above it gives "KuZi".
  static constexpr std::string_view kKeys[] = {
      "TouKui", "YiFu",    "KuZi",     "HuWan", "XieZi",   "WuQi",     "XianZhui",
      "XianFu", "XianJie", "XianZhuo", "HuFu",  "MainJia", "XianLian", "DiaoZhui"};
  // Widening before the subtraction keeps an extreme sub type from overflowing. One outside the
  // list yields no key and so an empty name.
  const std::string_view* key = At(kKeys, int64_t{sub_type} - EQUIP_TYPE_TOUKUI);
  return key ? Lang("EquipTypeName", *key) : "";
}

std::optional<double> ItemCatalogue::GetEquipQualityPercent(int quality) {
  const auto table = ConfigManager::GetAutoConfig<ForgeRateTable>();
  const auto* row = FindBy(table->up_quality, &ForgeRateTable::Quality::quality, quality);
  return row ? std::optional(row->attr_percent) : std::nullopt;
}

std::optional<int> ItemCatalogue::GetEquipQualityAddPercent(int quality) {
  const std::optional<double> percent = GetEquipQualityPercent(quality);
  if (!percent) return std::nullopt;
  // The first row is the base that others are measured against, so its order in the sheet matters.
  // It exists, because a row was just found in the same sheet. With a base of 100, a rate of 120
  // gives 20 and the base itself gives 0.
  const double base = ConfigManager::GetAutoConfig<ForgeRateTable>()->up_quality[0].attr_percent;
  // Dividing before multiplying lets the floor cut a binary fraction short: 129 against 100
  // would give 28. Multiplying first keeps whole percents whole.
  return base > 0 ? std::optional(FloorToInt((*percent - base) * 100 / base)) : std::nullopt;
}

std::optional<double> ItemCatalogue::GetEquipStrengthPercent(int strength_level) {
  const auto table = ConfigManager::GetAutoConfig<ForgeRateTable>();
  const auto* row =
      FindBy(table->strength_base, &ForgeRateTable::Strength::strength_level, strength_level);
  return row ? std::optional(row->add_percent) : std::nullopt;
}

// The level must equal the row's level exactly; there is no falling back to a lower one. The
// amount is the count of the row's item, and 0 means that no row fits.
int64_t ItemCatalogue::GetHongItemRecycleGet(int level, int color) {
  const auto table = ConfigManager::GetAutoConfig<ForgeRateTable>();
  for (const ForgeRateTable::Dispose& row : table->dispose) {
    if (row.color == color && row.level == level) return row.item.num;
  }
  return 0;
}

std::optional<ADVANCEDDATATYPE> ItemCatalogue::GetIsJinjieEquip(int sub_type, bool want_line) {
  using enum ADVANCEDDATATYPE;
  // The bands must run from the highest first type to the lowest, because the search below stops
  // at the first one that the sub type reaches. In ascending order, the lowest band would claim
  // every sub type.
  static constexpr std::pair<int, ADVANCEDDATATYPE> kBands[] = {
      {E_TYPE_LINGYI_1, VIEW_TYPE_LINGYI},       {E_TYPE_LINGQI_1, VIEW_TYPE_LINGQI},
      {E_TYPE_LINGGONG_1, VIEW_TYPE_LINGGONG},   {E_TYPE_SHENWU_1, VIEW_TYPE_SHENWU},
      {E_TYPE_LINGCHONG_1, VIEW_TYPE_LINGCHONG}, {E_TYPE_FABAO_1, VIEW_TYPE_FABAO},
      {E_TYPE_WING_1, VIEW_TYPE_WING},           {E_TYPE_MOUNT_1, VIEW_TYPE_MOUNT}};
  if (sub_type < JINJIE_TYPE_MIN || sub_type > JINJIE_TYPE_MAX) return std::nullopt;
  if (!want_line) return VIEW_TYPE_FABAO;  // The line numbered 1 stands for "some line".
  for (const auto& [first_type, line] : kBands) {
    if (sub_type >= first_type) return line;
  }
  return std::nullopt;
}

bool ItemCatalogue::IsComposeType(int sub_type) {
  const auto table = ConfigManager::GetAutoConfig<ComposeTable>();
  return FindBy(table->compose_menu, &ComposeMenuRow::sub_type, sub_type) != nullptr;
}

// The item may be any of a recipe's materials, but the recipe must have a type other than 0 and a
// sub type that the compose menu lists. The test for 0 keeps an empty id from matching a material
// entry of 0.
bool ItemCatalogue::IsCompose(int item_id) {
  const auto table = ConfigManager::GetAutoConfig<ComposeTable>();
  return item_id != 0 && FindIf(table->compose_list, [&](const ComposeRow& recipe) {
           return recipe.type != 0 && recipe.type != kDecomposeRecipe &&
                  Contains(recipe.stuff_ids, item_id) && IsComposeType(recipe.sub_type);
         });
}

bool ItemCatalogue::IsDeCompose(int item_id) {
  const auto table = ConfigManager::GetAutoConfig<ComposeTable>();
  return FindIf(table->compose_list, [&](const ComposeRow& recipe) {
    return recipe.type == kDecomposeRecipe && recipe.stuff_ids[0] == item_id;
  });
}

// Only the first material is compared, and the first such recipe decides. For a recipe made from
// 11 and 12, the id 11 finds its type, while 12 does not, even if IsCompose accepts it.
std::optional<int> ItemCatalogue::ComposeGetTypeById(int item_id) {
  const auto table = ConfigManager::GetAutoConfig<ComposeTable>();
  for (const ComposeRow& recipe : table->compose_list) {
    if (recipe.stuff_ids[0] == item_id) return recipe.type;
  }
  return std::nullopt;
}

std::optional<ItemDataWrapper> ItemCatalogue::CreateItemBaseVo(const ItemConfig* config) {
  if (!config) return std::nullopt;
  // The count is 0, which EquipData takes for an empty part, so set it before handing the item on
  // as something worn.
  return ItemDataWrapper{.item_id = config->id, .num = 0, .is_bind = config->isbind};
}

bool ItemCatalogue::GetIsXiaogGui(int item_id) {
  const ItemConfig* config = GetItemConfig(item_id);
  return config && config->sub_type == EQUIP_TYPE_XIAOGUI;
}

bool ItemCatalogue::GetIsUseBindGold(int item_id) {
  // GetXiaoGuiCfg also resolves the free imp's item id, which it finds by imp type, so that item
  // is answered too. An item that is not an imp gives false.
  const ImpRow* imp = EquipData::GetXiaoGuiCfg(item_id);
  return imp && imp->is_bind_gold;
}

bool ItemCatalogue::GetIsFuWen(int item_id) { return ItemData::Instance().is_rune.Any(item_id); }

bool ItemCatalogue::GetIsQingyuanEquip(int item_id) {
  // Star level 1 serves only as a probe: the attributes are thrown away, and having any at that
  // level is what makes the item a ring here.
  return ItemData::Instance().ring_attributes(item_id, 1).has_value();
}

}  // namespace corvanth
