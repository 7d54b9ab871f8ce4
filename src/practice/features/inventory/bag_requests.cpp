/*
 * Answers the client's requests to move, sort, discard, sell and open grids, checking each against
 * the grids held here before acting. Moves and sales change single grids through Bag, which
 * reports each change as it happens. Sorting rebuilds one side, bag or storage, directly in the
 * shared BagState and then sends everything once. Opening grids first settles the price in keys,
 * partly in gold if the client allows it, and only then raises the size.
 */
#include "framework/tables/open_cell_cost_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/commerce/shop.h"
#include "practice/features/inventory/bag.h"
#include "protocol/common_struct.h"
#include "protocol/knapsack.h"

namespace corvanth::practice {
namespace {

using namespace COMMON_CONSTS;

// Moving, sorting, selling, and opening more grids.
class BagRequests : public Feature {
 public:
  explicit BagRequests(Server& server) : Feature(server), bag_(Use<Bag>()) {
    On(&BagRequests::OnMove);
    On(&BagRequests::OnSort);
    On(&BagRequests::OnDiscard);
    On(&BagRequests::OnSell);
    On(&BagRequests::OnExtend);
  }

 private:
  int64_t PileLimit(const ItemDataWrapper& item) const {
    const ItemConfig* config = bag_.FindItem(item.item_id);
    // An unknown item is never piled higher than 1.
    return config ? config->pile_limit : 1;
  }

  void OnMove(Player& player, const CSMoveItem& move) {
    if (!Bag::Grid(player, move.from_index) || move.from_index == move.to_index) return;
    if (!player.State<BagState>().IsOpenGrid(move.to_index))
      return player.Refuse("That grid is locked.");
    // Both stacks are copied before the first SetGrid, which may overwrite or erase the grids they
    // were read from.
    ItemDataWrapper moved = *Bag::Grid(player, move.from_index);
    const ItemDataWrapper* there = Bag::Grid(player, move.to_index);
    ItemDataWrapper left = there ? *there : ItemDataWrapper{};
    // Like stacks merge up to the pile limit and the rest stays behind: 60 moved onto 50 with a
    // limit of 99 leaves 99 there and 11 here. Unlike stacks simply change places, and an empty
    // target leaves the source empty.
    if (IsSameStack(moved, left)) {
      const int64_t total = moved.num + left.num;
      moved.num = std::min(total, PileLimit(moved));
      left.num = total - moved.num;
    }
    bag_.SetGrid(player, move.from_index, left);
    bag_.SetGrid(player, move.to_index, moved);
  }

  // Equipment first, and the best of each kind first.
  auto SortKey(const ItemDataWrapper& item) const {
    // Stands in for items without a table row, so that they still get a key and sort together.
    static const ItemConfig kUnknown;
    const ItemConfig& config =
        bag_.FindItem(item.item_id) ? *bag_.FindItem(item.item_id) : kUnknown;
    // Negated fields sort from high to low. Item id, binding and expiry follow so that stacks that
    // can merge come to lie next to each other, bound ones first.
    return std::tuple(config.big_type, -config.color, -config.order, item.item_id, -item.is_bind,
                      item.invalid_time);
  }

  std::vector<ItemDataWrapper> Merged(const std::vector<ItemDataWrapper>& sorted,
                                      bool ignore_bind) const {
    std::vector<ItemDataWrapper> merged;
    for (ItemDataWrapper item : sorted) {
      if (!merged.empty()) {
        // Only the last stack is compared, which is why the input must be sorted.
        ItemDataWrapper& last = merged.back();
        ItemDataWrapper alike = item;
        // The merged stack keeps the binding of its first piece. As bound pieces sort first,
        // joining bound and unbound ones gives a bound stack.
        if (ignore_bind) alike.is_bind = last.is_bind;
        const int64_t added = IsSameStack(last, alike)
                                  ? std::clamp<int64_t>(PileLimit(item) - last.num, 0, item.num)
                                  : 0;
        last.num += added;
        item.num -= added;
      }
      // Each stack adds at most one entry, so the result never needs more grids than the input
      // had.
      if (item.num > 0) merged.push_back(item);
    }
    return merged;
  }

  void OnSort(Player& player, const CSKnapsackStoragePutInOrder& request) {
    const bool is_storage = request.is_storage == GameEnum::STORAGER_TYPE_STORAGER;
    auto& grids = player.State<BagState>().grids;
    const auto is_inside = [&](const auto& grid) {
      // Picks the grids of the side being sorted; the other side keeps its places.
      return IsStorageIndex(grid.first) == is_storage;
    };
    std::vector<ItemDataWrapper> items;
    for (const auto& grid : grids) {
      if (is_inside(grid)) items.push_back(grid.second);
    }
    // Stable, so stacks with equal keys keep their order by grid.
    std::stable_sort(items.begin(), items.end(), [&](const auto& first, const auto& second) {
      return SortKey(first) < SortKey(second);
    });
    // The items were copied out above, so the old grids can go before the new ones are laid from
    // the side's first index on.
    std::erase_if(grids, is_inside);
    int index = is_storage ? MAX_BAG_COUNT : 0;
    for (ItemDataWrapper& item : Merged(items, request.ignore_bind == 1)) {
      item.index = index++;
      grids[item.index] = item;
    }
    // The map was changed without SetGrid, so the client needs the whole of it; changed is not
    // raised.
    bag_.SendAll(player);
  }

  // The item is taken by value because callers pass one that lies in the grid, and emptying that
  // grid would destroy it.
  void Sell(Player& player, ItemDataWrapper item, int64_t num, DiscardMethod method) {
    const ItemConfig* config = bag_.FindItem(item.item_id);
    bag_.TakeFromGrid(player, item.index, num);
    // An item without a table row is still removed, but brings nothing.
    if (!config) return;
    if (method == DiscardMethod::kRecycle) {
      Use<Roles>().Give(player, VIRTUAL_ITEM_NVWASHI, config->recyclget * num);
    } else {
      // Bound pieces sell for bound coin, so selling cannot turn them into the unbound kind.
      Use<Roles>().Give(player, item.is_bind ? Money::kBindCoin : Money::kCoin,
                        config->sellprice * num);
    }
  }

  void OnDiscard(Player& player, const CSDiscardItem& request) {
    const ItemDataWrapper* item = Bag::Grid(player, request.index);
    // The client names the item and count it sees; if the grid has changed since, the request is
    // refused rather than applied to something else.
    if (!item || item->item_id != request.item_id_in_client ||
        item->num != request.item_num_in_client) {
      return player.Refuse("That item is no longer there.");
    }
    if (request.discard_num <= 0 || request.discard_num > item->num) return;
    Sell(player, *item, request.discard_num, request.discard_medthod);
  }

  void OnSell(Player& player, const CSNPCShopSell& request) {
    for (const int index : request.index_t) {
      // Looked up afresh for each index, so one listed twice is sold once: the second time its
      // grid is empty.
      if (const ItemDataWrapper* item = Bag::Grid(player, index))
        Sell(player, *item, item->num, DiscardMethod::kSell);
    }
  }

  // Keys that are lacking are paid for at the shop's price.
  void OnExtend(Player& player, const CSKnapsackStorageExtendGridNum& request) {
    const bool is_storage = request.type == GameEnum::STORAGER_TYPE_STORAGER;
    BagState& state = player.State<BagState>();
    // A reference into the state, so raising it below changes the saved size.
    int& size = is_storage ? state.storage_size : state.bag_size;
    if (request.extend_num <= 0 ||
        request.extend_num > (is_storage ? MAX_SRORGE_COUNT : MAX_BAG_COUNT) - size) {
      return player.Refuse("There are no more grids to open.");
    }
    const int key = is_storage ? OpenStorgeItemId : OpenBagItemId;
    int64_t keys = 0;
    const OpenCellCostTable& costs = Table<OpenCellCostTable>();
    // The price depends on how many grids are open already: opening 3 at size 40 adds up the costs
    // for 40, 41 and 42.
    for (int i = 0; i < request.extend_num; ++i) keys += costs.CellOpenNeedCount(size + i);
    // Needing 5 keys with 2 in the bag, the player pays gold for 3 and the 2 are taken below.
    // Without leave to use gold the count stays at 5, and Take reports the lack and ends the
    // request.
    if (const int64_t lack = keys - Bag::Count(player, key);
        lack > 0 && request.can_use_gold == 1) {
      if (!Use<Roles>().Spend(player, Money::kGold, lack * Use<Shop>().PriceOf(key).gold)) return;
      keys -= lack;
    }
    if (!bag_.Take(player, key, keys)) return;
    // Raised only once the keys are paid, so a failed payment opens nothing.
    size += request.extend_num;
    if (is_storage) return player.Send(SCStorageMaxGridNum{size});
    player.Send(SCKnapsackMaxGridNum{size});
  }

  Bag& bag_;
};

}  // namespace

REGISTER_FEATURE(BagRequests);

}  // namespace corvanth::practice
