/*
 * Answers questions about an item from its config, its own parameters and the role's state, and
 * keeps no state itself. The wearing and upgrade checks both build on SuitsRole, and the colour
 * and frame of a quality both go through Known.
 */
#include "features/common/items/item_facts.h"

#include "base/maths.h"
#include "framework/resources/res_path.h"
#include "player/items/equip_data.h"
#include "player/role/role_data.h"
#include "ui/text/markup.h"
#include "ui/widgets/theme.h"

namespace corvanth::ItemFacts {
namespace {

constexpr std::string_view kQualityColors[] = {"bright", "green", "blue", "purple",
                                               "orange", "red",   "pink"};

// Keeps the index inside `kQualityColors`: -1 becomes 0, and anything above ITEM_COLOR_PINK
// becomes that. A higher top quality needs another entry in the array.
int Known(int quality) { return std::clamp(quality, 0, GameEnum::ITEM_COLOR_PINK); }

}  // namespace

Color QualityColor(int quality) { return Theme::GetColor(kQualityColors[Known(quality)]); }

std::string QualityFrame(int quality) {
  return ResPath::GetCommon(Format("quality_%d", Known(quality)));
}

std::string ColoredName(int item_id) {
  const ItemConfig* config = ItemData::GetItemConfig(item_id);
  // The name is escaped before it is coloured, so that characters in it are not read as markup.
  return config ? Colored(EscapeMarkup(config->name), QualityColor(config->color)) : "";
}

bool SuitsRole(const ItemConfig& config) {
  return config.SuitsProf(RoleData::BaseProf()) &&
         (config.limit_sex == kAnySex || config.limit_sex == RoleData::Vo().sex);
}

bool CanUse(const ItemConfig& config) {
  if (!SuitsRole(config)) return false;
  // Equipment is judged by level and order together, anything else by level alone.
  return config.IsEquipment() ? EquipData::CheckCanUseEquip(config.limit_level, config.order)
                              : RoleData::Level() >= config.limit_level;
}

bool IsUpgrade(const ItemDataWrapper& item) {
  const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
  if (!config || !config->IsEquipment() || !SuitsRole(*config)) return false;
  // Index 0 is a valid place, hence the comparison with zero rather than a plain truth test.
  const bool has_place = EquipData::GetEquipIndexByType(config->sub_type) >= 0 ||
                         ItemData::GetIsJinjieEquip(config->sub_type);
  return has_place && EquipData::Instance().GetIsBetterEquip(item);
}

int Stars(const ItemDataWrapper& item) {
  // `star_level` counts only for an item with no entries in its list; otherwise the stars are
  // worked out from its attributes.
  if (item.param.xianpin_type_list.empty()) return item.param.star_level;
  return EquipData::GetLegendAttri(item).star_count;
}

bool IsStillInGrid(const ItemDataWrapper& item) {
  const ItemDataWrapper* held = ItemData::Instance().GetGridData(item.index);
  // The number is left out on purpose of the match: a stack that went from 5 to 3 is still the
  // same one, but another item in that grid is not.
  return held && held->item_id == item.item_id && held->is_bind == item.is_bind &&
         held->param == item.param;
}

}  // namespace corvanth::ItemFacts
