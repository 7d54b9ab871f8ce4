// The forge's upgrades of special pieces, and legends applied to worn pieces.

#include "base/maths.h"
#include "framework/tables/equip_forge_table.h"
#include "practice/feature.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/inventory/item_use.h"
#include "protocol/forge.h"
#include "protocol/forge_rows.h"

namespace corvanth::practice {
namespace {

// Legends are applied to the weapon.
constexpr int kLegendPart = 0;
// The script whose use asks for a legend; the veteran carries a few.
constexpr int kLegendScript = 26922;
constexpr int kVeteranLegendScripts = 3;

class ForgeUpgrade : public Feature {
 public:
  explicit ForgeUpgrade(Server& server) : Feature(server) {
    On(&ForgeUpgrade::OnUpgrade);
    On(&ForgeUpgrade::OnForgeOperate);
    Use<Bag>().AddVeteranKit({{kLegendScript, kVeteranLegendScripts}});
  }

 private:
  // The piece, worn or in a bag grid, becomes its upgraded self for the row's material.
  void OnUpgrade(Player& player, const CSSpecialEquipUpGradeReq& request) {
    const bool is_worn = request.is_bag_index == 0;
    BagState& state = player.State<BagState>();
    const ItemDataWrapper* piece =
        is_worn ? Find(state.worn, request.grid_index) : Bag::Grid(player, request.grid_index);
    const SpecialEquipUpgradeRow* row =
        piece ? FindBy(Table<EquipForgeTable>().special_equip_upgrade,
                       &SpecialEquipUpgradeRow::old_equip_id, piece->item_id)
              : nullptr;
    if (!row) return player.Refuse("That piece cannot be upgraded.");
    if (!Use<Bag>().Take(player, row->consume_stuff_id, row->consume_stuff_num)) return;
    ItemDataWrapper upgraded = *piece;
    upgraded.item_id = row->new_equip_id;
    if (is_worn) {
      Use<ItemUse>().SetWorn(player, request.grid_index, upgraded);
    } else {
      Use<Bag>().SetGrid(player, request.grid_index, upgraded);
    }
    player.Send(SCSpecialEquipUpGradeInfo{});
  }

  void OnForgeOperate(Player& player, const CSEquipForgeOperate& request) {
    if (request.operate_type != EQUIPMENT_OPERA_TYPE::LEGEND) return;
    if (!Use<Bag>().Take(player, request.param1, 1)) return;
    player.Send(SCEquipForgeLegendAck{.equip_index = kLegendPart});
  }
};

}  // namespace

REGISTER_FEATURE(ForgeUpgrade);

}  // namespace corvanth::practice
