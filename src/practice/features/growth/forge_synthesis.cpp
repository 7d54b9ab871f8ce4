// Equipment synthesis: common recipes that may fail by the number of pieces given, and special
// recipes, whose materials may be worn ornaments, that cannot. The outcome goes back as an operate
// result; a failure still takes the pieces.

#include <algorithm>
#include <set>

#include "base/maths.h"
#include "framework/tables/equip_forge_table.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/inventory/item_use.h"
#include "protocol/appearance.h"
#include "protocol/forge.h"
#include "protocol/forge_synthesis_rows.h"
#include "protocol/operate_result.h"

namespace corvanth::practice {
namespace {

// Answers a compose request by picking a recipe, checking the materials against it, taking them
// and handing out the new piece. OnCompose looks for a common recipe first and a special one
// second; both ways share Materials to read the indexes, then Consume and Give. The checks on
// pieces and stuffs run before Consume, so a refused request keeps its pieces. The feature holds
// no state of its own and works on the bag and the worn pieces.
constexpr int kNoMaterial = -1;
// An index from 10000 up names a worn piece, with the equip index added to this base; 0 to 9999
// names a bag grid, so the two ranges never overlap.
constexpr int kWornMaterialBase = 10000;
// Both ends are included; MaterialAt turns down a worn index outside them.
constexpr int kFirstWornMaterial = GameEnum::EQUIP_INDEX_XIANZHUI;
constexpr int kLastWornMaterial = GameEnum::EQUIP_INDEX_XIANZHUO;
constexpr int kSureStar = 3;
constexpr int kSureType = 4;
constexpr int kSurePieces = 3;
constexpr int kPercent = 100;

// Chance in percent by the number of pieces given.
int CommonChance(int pieces) {
  // Only 3 to 5 pieces have a chance. For 0, 1 or 2 the result is 0, which Common treats as a
  // refusal and not as a roll that fails.
  switch (pieces) {
    case 3:
      return 70;
    case 4:
      return 85;
    case 5:
      return 100;
    default:
      return 0;
  }
}

// A material as the request names it: a bag grid, or a worn grid.
struct Material {
  // Kept as the request sent it, so a worn piece still has the base added; Give subtracts it
  // again.
  int index = 0;
  // A copy and not a pointer into the bag, so its values stay as first read while Consume takes
  // pieces from the grids.
  ItemDataWrapper item;
  const ItemConfig* config = nullptr;

  bool IsWorn() const { return index >= kWornMaterialBase; }
  int Stars() const { return item.has_param ? item.param.star_level : 0; }
};

class ForgeSynthesis : public Feature {
 public:
  explicit ForgeSynthesis(Server& server) : Feature(server) {
    On(&ForgeSynthesis::OnCompose);
    // The game server counts the visits of the special synthesis; here they change nothing.
    On<CSOnOpenView>([](Player&) {});
  }

 private:
  void OnCompose(Player& player, const CSEquipComposeOperaReq& request) {
    // Other operations get no answer at all, whereas each path below ends in one Result.
    if (request.opera_type !=
        static_cast<int>(COMPOSE_EQUIP_OPERA_TYPE::EQUIP_OPERA_TYPE_COMPOSE)) {
      return;
    }
    const std::vector<int> params = {request.param_1, request.param_2, request.param_3,
                                     request.param_4, request.param_5};
    const ItemConfig* target = Use<Bag>().FindItem(request.compose_id);
    if (!target || !target->IsEquipment()) return Result(player, false);
    // When both tables match, the common recipe wins and the special one is not looked up.
    if (const EquipComposeRecipeRow* recipe =
            CommonRecipe(player, request.best_attr_num, request.compose_id)) {
      return Common(player, *recipe, *target, request.best_attr_num, params);
    }
    if (const JzSzComposeRow* recipe = SpecialRecipe(request.compose_id, request.best_attr_num)) {
      return Special(player, *recipe, *target, params);
    }
    Result(player, false);
  }

  // The later row of the pair wins, as in the client.
  const EquipComposeRecipeRow* CommonRecipe(Player& player, int stars, int item_id) const {
    // Only the last digit is compared with the recipe's limit: a prof of 23 is served by rows for
    // 3 and by rows open to any.
    const int prof = Use<Roles>().Vo(player).prof % 10;
    const EquipComposeRecipeRow* found = nullptr;
    for (const EquipComposeRecipeRow& row : Table<HechengTable>().equip_compose) {
      const bool serves = row.limit_prof == kAnyProf || row.limit_prof == prof;
      if (serves && row.compose_equip_best_attr_num == stars && row.compose_equip_id == item_id) {
        found = &row;
      }
    }
    return found;
  }

  const JzSzComposeRow* SpecialRecipe(int item_id, int stars) const {
    // Here the first match wins, unlike in CommonRecipe, so the order of the table's rows counts
    // the other way round.
    for (const JzSzComposeRow& row : Table<HechengTable>().jz_sz_compose) {
      if (row.equip_id == item_id && row.new_star_num == stars) return &row;
    }
    return nullptr;
  }

  // Each index once, and each naming a piece the player holds.
  std::optional<Material> MaterialAt(Player& player, int index) const {
    const ItemDataWrapper* item = nullptr;
    // An index of 10000 or more outside the worn range matches neither branch; item stays null and
    // the index is refused below, as is an item that is not equipment.
    if (index >= kWornMaterialBase + kFirstWornMaterial &&
        index <= kWornMaterialBase + kLastWornMaterial) {
      item = Find(player.State<BagState>().worn, index - kWornMaterialBase);
    } else if (index >= 0 && index < kWornMaterialBase) {
      item = Bag::Grid(player, index);
    }
    const ItemConfig* config = item ? Use<Bag>().FindItem(item->item_id) : nullptr;
    if (!config || !config->IsEquipment()) return std::nullopt;
    return Material{index, *item, config};
  }

  std::optional<std::vector<Material>> Materials(Player& player,
                                                 const std::vector<int>& params) const {
    std::vector<Material> materials;
    std::set<int> seen;
    for (const int index : params) {
      // Unused slots are skipped, so the result can be shorter than params. If all are unused it
      // is an empty list and not nullopt.
      if (index == kNoMaterial) continue;
      std::optional<Material> material = MaterialAt(player, index);
      // insert reports false for an index already seen. One bad or repeated index fails the whole
      // request, so a piece cannot count twice.
      if (!material || !seen.insert(index).second) return std::nullopt;
      materials.push_back(*material);
    }
    return materials;
  }

  void Common(Player& player, const EquipComposeRecipeRow& recipe, const ItemConfig& target,
              int stars, const std::vector<int>& params) {
    const std::optional<std::vector<Material>> materials = Materials(player, params);
    if (!materials) return Result(player, false);
    const int target_part = EquipIndexOfType(target.sub_type);
    for (const Material& material : *materials) {
      const int part = EquipIndexOfType(material.config->sub_type);
      // A target up to EQUIP_INDEX_WUQI accepts pieces of any part in that same range; a target
      // above it accepts only its own part.
      const bool family = target_part <= GameEnum::EQUIP_INDEX_WUQI
                              ? part <= GameEnum::EQUIP_INDEX_WUQI
                              : part == target_part;
      if (material.IsWorn() || !family || material.config->order != recipe.order ||
          material.config->color != recipe.color || material.Stars() != recipe.best_attr_count) {
        return Result(player, false);
      }
    }
    const int pieces = static_cast<int>(materials->size());
    // For a listed 3-star target, three pieces give 100 where CommonChance would give 70, and
    // fewer than three give 0.
    const bool sure = stars == kSureStar && IsSureType(recipe.compose_equip_id, stars);
    const int chance = sure ? (pieces >= kSurePieces ? kPercent : 0) : CommonChance(pieces);
    // Leaving here costs nothing, as the stuff and the pieces are taken further down.
    if (chance == 0) return Result(player, false);
    if (recipe.stuff1_id != 0 && Use<Bag>().Held(player, recipe.stuff1_id) < recipe.stuff1_num) {
      return Result(player, false);
    }
    if (recipe.stuff1_id != 0 && !Use<Bag>().Take(player, recipe.stuff1_id, recipe.stuff1_num)) {
      return Result(player, false);
    }
    // The pieces go before the roll, so they are gone whichever way it falls. A chance of 70 is
    // rolled as 0.7.
    Consume(player, *materials);
    const bool made = server_.Rng().Chance(static_cast<double>(chance) / kPercent);
    if (made) Give(player, recipe.compose_equip_id, stars, *materials);
    Result(player, made);
  }

  // The target is listed under type 4 at that star count.
  bool IsSureType(int item_id, int stars) const {
    for (const SpecialComposeShowRow& row : Table<HechengTable>().special_equip_compose_show) {
      // Held in a local so that find and end work on the same list.
      const auto targets = row.Targets();
      if (row.type == kSureType && row.compose_equip_best_attr_num == stars &&
          std::ranges::find(targets, item_id) != targets.end()) {
        return true;
      }
    }
    return false;
  }

  // The request names the materials by requirement; each must meet its own.
  void Special(Player& player, const JzSzComposeRow& recipe, const ItemConfig& target,
               const std::vector<int>& params) {
    const int count = std::clamp(recipe.consume_equip_count, 0, JzSzComposeRow::kRequirements);
    // Only the first count parameters are read; with a count of 2, param_3 to param_5 are ignored.
    std::vector<int> given(params.begin(), params.begin() + count);
    // Materials drops unused slots, which would shift later pieces to the wrong requirement.
    // Refusing a gap first keeps position number - 1 in step with requirement number.
    if (std::ranges::count(given, kNoMaterial) > 0) return Result(player, false);
    const std::optional<std::vector<Material>> materials = Materials(player, given);
    if (!materials) return Result(player, false);
    const int target_part = EquipIndexOfType(target.sub_type);
    for (int number = 1; number <= count; ++number) {
      const Material& material = (*materials)[static_cast<size_t>(number - 1)];
      const SpecialRequirement need = *recipe.Requirement(number);
      // A piece without params passes here at any star_num, while Common counts it as 0 stars.
      const bool stars_fit = !material.item.has_param || material.Stars() == need.star_num;
      if (EquipIndexOfType(material.config->sub_type) != target_part ||
          material.config->order != need.order || material.config->color != need.color ||
          !stars_fit) {
        return Result(player, false);
      }
    }
    const std::pair<int, int> stuffs[] = {{recipe.stuff1_id, recipe.stuff1_num},
                                          {recipe.stuff2_id, recipe.stuff2_num}};
    // Both stuffs are checked before either is taken, so a shortage of the second does not cost
    // the first. A slot without an id or an amount is skipped.
    for (const auto& [item_id, num] : stuffs) {
      if (item_id > 0 && num > 0 && Use<Bag>().Held(player, item_id) < num) {
        return Result(player, false);
      }
    }
    for (const auto& [item_id, num] : stuffs) {
      if (item_id > 0 && num > 0 && !Use<Bag>().Take(player, item_id, num)) {
        return Result(player, false);
      }
    }
    Consume(player, *materials);
    Give(player, recipe.equip_id, recipe.new_star_num, *materials);
    Result(player, true);
  }

  void Consume(Player& player, const std::vector<Material>& materials) {
    for (const Material& material : materials) {
      if (material.IsWorn()) continue;  // Give puts the new piece there.
      Use<Bag>().TakeFromGrid(player, material.index, material.item.num);
    }
  }

  // A piece made from a worn one is worn in its place; otherwise it goes into the bag.
  void Give(Player& player, int item_id, int stars, const std::vector<Material>& materials) {
    // has_param is set so that Stars can read the level back; without it the piece would count as
    // 0 stars.
    ItemDataWrapper made{.item_id = item_id, .num = 1, .has_param = 1};
    made.param.star_level = stars;
    // The first worn material decides the slot and passes on its binding.
    const auto worn = std::ranges::find_if(materials, &Material::IsWorn);
    if (worn != materials.end()) {
      made.is_bind = worn->item.is_bind;
      Use<ItemUse>().SetWorn(player, worn->index - kWornMaterialBase, made);
      return;
    }
    Use<Bag>().GiveOrKeep(player, {made}, PUT_REASON_TYPE::PUT_REASON_REWARD);
  }

  static void Result(Player& player, bool made) {
    player.Send(SCOperateResult{.operate = MODULE_OPERATE_TYPE::OP_EQUIP_HECHENG_SUCC,
                                .result = made ? 1 : 0});
  }
};

}  // namespace

REGISTER_FEATURE(ForgeSynthesis);

}  // namespace corvanth::practice
