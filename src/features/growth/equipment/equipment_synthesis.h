#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "framework/tables/config_manager.h"
#include "framework/tables/equip_forge_table.h"
#include "framework/tables/shen_shou_table.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"
#include "protocol/forge_synthesis_rows.h"

namespace corvanth {

// A worn piece offered as a material is sent as this plus its worn grid.
inline constexpr int kWornMaterialBase = 10000;

// A target of a synthesis list, as the part grid holds it.
struct HechengTarget {
  int item_id = 0;
  int compose_equip_best_attr_num = 0;  // Its star count.
  int type = 0;
};

// A row of a target list: an order and up to eleven targets, one per part.
struct HechengRow {
  int type = 0;
  int compose_equip_best_attr_num = 0;
  int order = 0;
  std::vector<int> targets;  // In field order; 0 is none.
};

// A group of a target list: the rows of one type and star count.
struct HechengGroup {
  std::vector<HechengRow> child;
  int star_level = 0;  // Of the first row kept.
  int name_type = 0;
};

// A piece that may serve as a material: a knapsack grid, or kWornMaterialBase + a worn grid.
struct HechengMaterial {
  ItemDataWrapper item;
  // For a special recipe: the open requirements it meets, ascending, and the one it fills.
  std::vector<int> type_list;
  int type_index = 0;

  int Index() const { return item.index; }
  bool IsWorn() const { return item.index >= kWornMaterialBase; }
};

// A material placed for a special recipe, and the requirement it fills.
struct PlacedSpecial {
  int index = 0;
  int type_index = 0;
};

// The synthesis share of the forging model: the target lists, the recipes by (star count, item
// id), the success chances and the candidate materials of each recipe.
class EquipSynthesis {
 public:
  // A recipe's key. Ids pass 10000, so the two numbers are never folded into one.
  using RecipeKey = std::pair<int, int>;  // Star count, item id.

  // On every world-ready: the profession may have changed.
  void InitHechengData();

  // The largest and the smallest order that the common list shows at the role's level.
  std::pair<int, int> GetEquinHeChengShowOrder() const;
  // Highest star count first, then the larger type.
  std::vector<HechengGroup> GetEquinHeChengAccordionDataList() const;
  // Kind 1 or 2; lowest star count first, then the smaller type.
  std::vector<HechengGroup> GetSpecialHeChengAccordionDataList(int kind) const;
  // The rows up to the role's level, in table order.
  std::vector<HechengGroup> GetSSEquipHeChengAccordionDataList() const;

  const EquipComposeRecipeRow* GetEquinHechengItemData(int star, int item_id) const;
  const ShenShouComposeRow* GetSSEquinHechengItemData(int star, int item_id) const;
  // The first special recipe of that target and star count.
  const JzSzComposeRow* GetHechengSpecialCfg(int item_id, int star) const;

  // In percent, for that many placed materials.
  static int GetEquineSuccessProbability(int star, int type, int placed);
  // 3 or 5.
  static int GetEquineSuccessItemNum(int star, int type);

  // Knapsack pieces only, less those placed. Nothing without the target's item row.
  std::optional<std::vector<HechengMaterial>> GetHechengEquipmentItemList(
      const EquipComposeRecipeRow& recipe, const std::vector<int>& placed) const;
  // Knapsack pieces and worn ornaments, for the requirements not yet filled, less those placed.
  std::optional<std::vector<HechengMaterial>> GetSpecialHechengEquipmentItemList(
      const JzSzComposeRow& recipe, const std::vector<PlacedSpecial>& placed) const;
  // The beast pack's pieces of the recipe's quality and star count, less those placed.
  std::vector<ShenShouEquipItem> GetSSHechengEquipmentItemList(
      const ShenShouComposeRow& recipe, const std::vector<int>& placed) const;

 private:
  std::vector<HechengMaterial> SpecialCandidates(const SpecialRequirement& need,
                                                 int target_part) const;

  Table<HechengTable> table_;
  Table<ShenShouTable> shenshou_;
  // By type and star count, each group in its order.
  std::map<std::pair<int, int>, std::vector<HechengRow>> equip_hecheng_show_;
  std::map<int, std::map<std::pair<int, int>, std::vector<HechengRow>>> special_hecheng_show_;
  std::map<RecipeKey, const EquipComposeRecipeRow*> equip_hecheng_make_;
  std::map<RecipeKey, const ShenShouComposeRow*> equip_sshecheng_make_;
};

}  // namespace corvanth
