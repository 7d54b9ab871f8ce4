/*
 * Turns items a player owns into other things: materials and coin into a product, items into their
 * table rewards, equipment into furnace experience. Each handler looks the request up in the
 * static tables, checks it against the bag, and only then changes anything through the bag and
 * role features. The furnace is the only state kept here, held per player and sent again after
 * each smelting.
 */
#include "base/maths.h"
#include "framework/tables/compose_table.h"
#include "framework/tables/workshop_tables.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/role_bag.h"

namespace corvanth::practice {
namespace {

// Bounds the factor that every need, product count and price is multiplied by; a request for
// exactly 100,000 still passes.
constexpr int64_t kMostAtOnce = 100'000;
// A token of the decomposition table's first row.
constexpr int kVeteranToken = 22051;

// Deriving from the message lets the stored state be sent as it is; OnEnter copies out just the
// message part.
struct FurnaceState : SCShenluInfo {
  static constexpr std::string_view kSaveName = "furnace";
};

// Synthesis, decomposition and smelting. A refused request takes nothing.
class Workshop : public Feature {
 public:
  explicit Workshop(Server& server) : Feature(server), bag_(Use<Bag>()) {
    // Materials for the synthesis, and tokens that break down into them.
    Use<Bag>().AddVeteranKit({{26091, 30}, {26110, 18}, {kVeteranToken, 3}});
    On(&Workshop::OnCompose);
    On(&Workshop::OnDecompose);
    On(&Workshop::OnSmelt);
  }

  void OnEnter(Player& player) override { player.Send(SCShenluInfo(player.State<FurnaceState>())); }

 private:
  void OnCompose(Player& player, const CSItemCompose& request) {
    const ComposeRow* recipe =
        FindBy(Table<ComposeTable>().compose_list, &ComposeRow::producd_seq, request.product_seq);
    if (!recipe) return;
    if (request.num > kMostAtOnce) return player.Refuse("You cannot make that many at once.");
    // A count of nothing comes from a page whose bag allows none: the player hears why.
    if (request.num <= 0) return player.Refuse("You do not have enough materials.");
    for (const auto& [item_id, needed] : recipe->Needs()) {
      if (bag_.Held(player, item_id) < needed * request.num) {
        return player.Refuse("You do not have enough materials.");
      }
    }
    // Room is checked while the materials are still in the bag, so slots they would free do not
    // count.
    const ItemDataWrapper product{recipe->product_id, recipe->product_num * request.num};
    if (!bag_.HasRoomFor(player, {product})) return player.Refuse("Make room in your bag first.");
    // The last check that can refuse for want of something, so a player short of coin keeps all
    // materials.
    if (!Use<Roles>().Spend(player, Money::kBindCoin, recipe->coin * request.num)) return;
    for (const auto& [item_id, needed] : recipe->Needs()) {
      if (!bag_.Take(player, item_id, needed * request.num)) return;
    }
    bag_.GiveOrKeep(player, {product});
  }

  void OnDecompose(Player& player, const CSItemDecompose& request) {
    const ItemDataWrapper* item = Bag::Grid(player, request.index);
    if (!item || !IsBagIndex(request.index) || request.num <= 0 || request.num > item->num) return;
    const auto* row =
        FindBy(Table<DecomposeTable>().decompose, &DecomposeRow::item_id, item->item_id);
    if (!row) return player.Refuse("That cannot be broken down.");
    // A copy, because the counts are scaled by the request and the table row must stay as loaded:
    // a reward of 2 for 3 items becomes 6.
    std::vector<ItemDataWrapper> rewards = row->reward_item;
    for (ItemDataWrapper& reward : rewards) reward.num *= request.num;
    // The items leave the grid only once the rewards are in, so a full bag costs nothing.
    if (bag_.Give(player, rewards)) bag_.TakeFromGrid(player, request.index, request.num);
  }

  void OnSmelt(Player& player, const CSShenluRonglian& request) {
    const ShenluTable& table = Table<ShenluTable>();
    FurnaceState& furnace = player.State<FurnaceState>();
    for (const int index : request.ronglian_equip_index_list) {
      // Each index is looked up afresh after the previous removal, so an index listed twice sees
      // what is left in that slot.
      const ItemDataWrapper* item = IsBagIndex(index) ? Bag::Grid(player, index) : nullptr;
      const ItemConfig* config = item ? bag_.FindItem(item->item_id) : nullptr;
      if (!config || !config->IsEquipment()) continue;
      for (const ShenluExpRow& row : table.equip_exp_cfg) {
        if (row.equip_level == config->limit_level) furnace.shenlu_exp += row.add_exp;
      }
      bag_.TakeFromGrid(player, index, 1);
    }
    // One pass can climb several levels when rows ascend. With 250 experience at level 3 and needs
    // of 100 and 120, it stops at level 5 with 30 left.
    for (const ShenluLevelRow& row : table.shenlu_level_cfg) {
      if (row.level != furnace.shenlu_level || furnace.shenlu_exp < row.need_exp) continue;
      furnace.shenlu_exp -= row.need_exp;
      ++furnace.shenlu_level;
    }
    OnEnter(player);
  }

  Bag& bag_;
};

}  // namespace

REGISTER_FEATURE(Workshop);

}  // namespace corvanth::practice
