/*
 * Keeps what a role holds in one map of numbered grids, bag and storage side by side, and is the
 * way other features put items in and take them out. A grant is first worked out on a copy of the
 * grids by Fitted, so it lands whole or not at all, and the result is then written back grid by
 * grid through SetGrid, which also tells the client and raises changed. Money, experience and
 * items with a bag of their own go round the grids through GiveElsewhere. GiveOrKeep queues what
 * finds no room, and OnTick retries that queue.
 */
#include "practice/features/inventory/bag.h"

#include <algorithm>

#include "practice/features/character/roles.h"
#include "protocol/common_struct.h"
#include "protocol/knapsack.h"

namespace corvanth::practice {
namespace {

// Fills the stacks that there are, and then the first free grids.
bool Fit(std::map<int, ItemDataWrapper>& grids, int bag_size, ItemDataWrapper item,
         int64_t pile_limit) {
  // With a limit of 99, a stack of 90 and 20 to place, 9 go here and 11 are left for a free grid.
  // The lower bound of 0 keeps a stack already over the limit from shrinking. The item's count
  // must not be negative, or the bounds of the clamp would cross.
  for (auto& [index, stack] : grids) {
    if (!IsBagIndex(index) || !IsSameStack(stack, item)) continue;
    const int64_t added = std::clamp<int64_t>(pile_limit - stack.num, 0, item.num);
    stack.num += added;
    item.num -= added;
  }
  for (int index = 0; index < bag_size && item.num > 0; ++index) {
    if (grids.contains(index)) continue;
    // The copy brings the binding, expiry and param along; index and count are then set for this
    // grid.
    ItemDataWrapper& stack = grids[index] = item;
    stack.index = index;
    stack.num = std::min(item.num, pile_limit);
    item.num -= stack.num;
  }
  // On false the grids are already partly filled, so the caller must throw them away.
  return item.num == 0;
}

}  // namespace

// Count and index play no part. Pieces that expire at different times stay in separate stacks.
bool IsSameStack(const ItemDataWrapper& first, const ItemDataWrapper& second) {
  return first.item_id == second.item_id && first.is_bind == second.is_bind &&
         first.invalid_time == second.invalid_time && first.param == second.param;
}

bool BagState::IsOpenGrid(int index) const {
  if (IsBagIndex(index)) return index < bag_size;
  // Storage grids are numbered after the largest possible bag, so the offset comes off before
  // comparing with storage_size.
  return IsStorageIndex(index) && index - COMMON_CONSTS::MAX_BAG_COUNT < storage_size;
}

bool BagState::LayInFreeGrid(int item_id, int num) {
  int index = 0;
  while (IsOpenGrid(index) && grids.contains(index)) ++index;
  if (!IsOpenGrid(index)) return false;
  // The count goes in as given: no stack is topped up and no pile limit is applied.
  grids[index] = {.item_id = item_id, .num = num, .index = index};
  return true;
}

Bag::Bag(Server& server) : Feature(server) {
  scope_ += Use<Roles>().info_sent.Connect([this](Player& player) { SendAll(player); });
  OnGm("additem", [this](Player& player, const GmArguments& words) {
    if (!FindItem(words.Int(0))) return player.Refuse("There is no such item.");
    GiveOrKeep(player,
               {{.item_id = words.Int(0), .num = words.Int64(1, 1), .is_bind = words.Int(2)}});
  });
  OnGm("clearbag", [this](Player& player, const GmArguments&) {
    // Erases directly instead of through SetGrid, so one full send replaces a message for each
    // grid and changed is not raised. Storage and the kept queue stay, so waiting items may move
    // in on the next tick.
    std::erase_if(player.State<BagState>().grids,
                  [](const auto& grid) { return IsBagIndex(grid.first); });
    SendAll(player);
  });
  OnGm("expandbag", [](Player& player, const GmArguments& words) {
    int& size = player.State<BagState>().bag_size;
    // The present size is the lower bound, so the bag can only grow: asking for 40 when 60 are
    // open leaves 60.
    size = std::clamp(words.Int(0), size, COMMON_CONSTS::MAX_BAG_COUNT);
    player.Send(SCKnapsackMaxGridNum{size});
  });
}

// The big type picks the table at compile time, as each type has a row type and file of its own.
template <int kBigType>
const ItemConfig* Bag::FindIn(int item_id) const {
  using Items = ItemTableOf<kBigType>;
  return Find(server_.Table<Items>({Items::kFile, TableFolder::kItem}).rows, item_id);
}

const ItemConfig* Bag::FindItem(int item_id) const {
  using namespace GameEnum;
  // The first table with the id wins, so the order matters if an id stands in more than one.
  if (const auto* item = FindIn<ITEM_BIGTYPE_EQUIPMENT>(item_id)) return item;
  if (const auto* item = FindIn<ITEM_BIGTYPE_EXPENSE>(item_id)) return item;
  if (const auto* item = FindIn<ITEM_BIGTYPE_GIF>(item_id)) return item;
  if (const auto* item = FindIn<ITEM_BIGTYPE_OTHER>(item_id)) return item;
  return FindIn<ITEM_BIGTYPE_VIRTUAL>(item_id);
}

int64_t Bag::Count(Player& player, int item_id) {
  int64_t count = 0;
  for (const auto& [index, item] : player.State<BagState>().grids) {
    // Bound and unbound pieces count alike, but those in storage do not.
    if (IsBagIndex(index) && item.item_id == item_id) count += item.num;
  }
  return count;
}

Bag::OwnBag Bag::PayingBagOf(int item_id) const {
  OwnBag paying;
  own_bags.ForEach([&](const OwnBag& bag) {
    // Bags that cannot be paid from are passed over. The walk does not stop at a match, so the
    // last one registered wins; with none, the result has empty functions, which callers test for.
    if (bag.count && bag.holds(item_id)) paying = bag;
  });
  return paying;
}

int64_t Bag::Held(Player& player, int item_id) const {
  const OwnBag bag = PayingBagOf(item_id);
  // The count of an item's own bag replaces that of the grids; the two are not added.
  return bag.count ? bag.count(player, item_id) : Count(player, item_id);
}

const ItemDataWrapper* Bag::Grid(Player& player, int index) {
  return Find(player.State<BagState>().grids, index);
}

bool Bag::GoesIntoGrids(int item_id) const {
  const ItemConfig* config = FindItem(item_id);
  // False for an unknown id as well, which therefore never takes up a grid.
  return config && config->big_type != GameEnum::ITEM_BIGTYPE_VIRTUAL &&
         !own_bags.FindIf([&](const OwnBag& bag) { return bag.holds(item_id); });
}

std::optional<Bag::Grids> Bag::Fitted(Player& player,
                                      const std::vector<ItemDataWrapper>& items) const {
  const BagState& state = player.State<BagState>();
  // All items are laid into the same copy, so they compete for room: two different new items with
  // one free grid do not fit, though either would alone.
  Grids grids = state.grids;
  for (ItemDataWrapper item : items) {
    // What does not go into the grids needs no room and cannot make a grant fail.
    if (item.num <= 0 || !GoesIntoGrids(item.item_id)) continue;
    const ItemConfig& config = *FindItem(item.item_id);
    // A limited item gets its expiry here unless it came with one. This must precede Fit, which
    // compares expiry when it looks for a stack to fill.
    if (config.time_length > 0 && item.invalid_time == 0)
      item.invalid_time = FloorToInt64(server_.Now()) + config.time_length;
    // A limit below 1 counts as 1; with 0, Fit would lay empty stacks and never finish placing the
    // item.
    if (!Fit(grids, state.bag_size, item, std::max(config.pile_limit, 1))) return std::nullopt;
  }
  return grids;
}

bool Bag::HasRoomFor(Player& player, const std::vector<ItemDataWrapper>& items) const {
  return Fitted(player, items).has_value();
}

bool Bag::Give(Player& player, const std::vector<ItemDataWrapper>& items, PUT_REASON_TYPE reason) {
  const std::optional<Grids> grids = Fitted(player, items);
  if (!grids) {
    player.Refuse("There is not enough room in your bag.");
    return false;
  }
  // A copy, since SetGrid changes the live grids during the loop. Fit only adds, so a new index or
  // a different count is enough to spot each grid to send.
  const Grids before = player.State<BagState>().grids;
  for (const auto& [index, item] : *grids) {
    if (!before.contains(index) || before.at(index).num != item.num)
      SetGrid(player, index, item, reason);
  }
  // Paid only after the room check has passed, so a refused grant hands out no money either.
  for (const ItemDataWrapper& item : items) {
    if (!GoesIntoGrids(item.item_id)) GiveElsewhere(player, item);
  }
  return true;
}

bool Bag::Give(Player& player, int item_id, int64_t num, PUT_REASON_TYPE reason) {
  return Give(player, {{.item_id = item_id, .num = num}}, reason);
}

void Bag::GiveOrKeep(Player& player, const std::vector<ItemDataWrapper>& items,
                     PUT_REASON_TYPE reason) {
  if (Fitted(player, items)) {
    [[maybe_unused]] const bool given = Give(player, items, reason);
    return;
  }
  // One item without room sends all the grid items of this grant to the queue, even those that
  // would fit, while the rest is paid at once. Expiry is not set yet, so a limited item's time
  // starts when it leaves the queue.
  std::vector<ItemDataWrapper>& kept = player.State<BagState>().kept;
  for (const ItemDataWrapper& item : items) {
    if (item.num <= 0) continue;
    if (GoesIntoGrids(item.item_id)) {
      kept.push_back(item);
    } else {
      GiveElsewhere(player, item);
    }
  }
  player.Notify("Your bag is full: what you were given waits until there is room.");
}

void Bag::GiveOrKeep(Player& player, int item_id, int64_t num, PUT_REASON_TYPE reason) {
  GiveOrKeep(player, {{.item_id = item_id, .num = num}}, reason);
}

// Oldest first, while each fits.
void Bag::HandOverKept(Player& player) {
  std::vector<ItemDataWrapper>& kept = player.State<BagState>().kept;
  size_t handed = 0;
  // An item that does not fit holds back all those behind it, even smaller ones.
  while (handed < kept.size() && Fitted(player, {kept[handed]})) {
    [[maybe_unused]] const bool given = Give(player, {kept[handed]});
    ++handed;
  }
  // Removed in one go after the loop, so the indexes used above stay valid.
  kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(handed));
}

void Bag::OnTick(double) {
  for (Player* player : server_.Players()) {
    if (!player->State<BagState>().kept.empty()) HandOverKept(*player);
  }
}

void Bag::GiveElsewhere(Player& player, const ItemDataWrapper& item) {
  if (item.item_id == COMMON_CONSTS::VIRTUAL_ITEM_EXP) return Use<Roles>().AddExp(player, item.num);
  if (Roles::IsCurrency(item.item_id)) return Use<Roles>().Give(player, item.item_id, item.num);
  // Each bag that claims the item receives it, so two bags claiming one id would both be given the
  // full count.
  own_bags.ForEach([&](const OwnBag& bag) {
    if (bag.holds(item.item_id)) bag.receive(player, item);
  });
}

bool Bag::TakeOrBuy(Player& player, int item_id, int64_t num, int64_t gold_each) {
  const int64_t held = std::min<int64_t>(Count(player, item_id), num);
  const int64_t missing = num - held;
  // Gold is checked before any piece is taken, so a shortfall leaves the bag untouched. Wanting 10
  // with 4 held at 5 gold each needs 6 * 5 = 30 gold.
  if (missing > 0 && Roles::Balance(player, Money::kGold) < missing * gold_each) return false;
  if (held > 0 && !Take(player, item_id, held)) return false;
  return missing == 0 || Use<Roles>().Spend(player, Money::kGold, missing * gold_each);
}

bool Bag::Take(Player& player, int item_id, int64_t num) {
  if (Roles::IsCurrency(item_id)) return Use<Roles>().Spend(player, item_id, num);
  if (num < 0) return false;
  // Checked in full before anything is removed, so a failed call takes nothing.
  if (const int64_t lack = num - Held(player, item_id); lack > 0) {
    player.Send(SCLeckItem{item_id, ClampToInt(lack)});
    return false;
  }
  if (const OwnBag bag = PayingBagOf(item_id); bag.take) {
    bag.take(player, item_id, num);
    return true;
  }
  // Looped over as a copy, because emptying a grid erases it from the live map.
  const Grids grids = player.State<BagState>().grids;
  for (const bool bound : {true, false}) {
    for (const auto& [index, item] : grids) {
      if (num <= 0 || !IsBagIndex(index) || item.item_id != item_id || (item.is_bind != 0) != bound)
        continue;
      TakeFromGrid(player, index, num);
      // Subtracts the whole stack, so the count may drop below 0, which ends the search. For 12
      // from a bound 5 and an unbound 10, the first leaves 7 to take and the second gives 7 and
      // keeps 3.
      num -= item.num;
    }
  }
  return true;
}

void Bag::TakeFromGrid(Player& player, int index, int64_t num) {
  if (!Grid(player, index) || num <= 0) return;
  ItemDataWrapper item = *Grid(player, index);
  item.num -= std::min(num, item.num);
  SetGrid(player, index, item);
}

void Bag::SetGrid(Player& player, int index, ItemDataWrapper item, PUT_REASON_TYPE reason) {
  Grids& grids = player.State<BagState>().grids;
  // The item may come from another grid, so its own index is not relied on.
  item.index = index;
  grids[index] = item;
  // An emptied grid leaves the map, yet the change is still sent with its count of 0. The signal
  // comes last, when listeners can already read the new grids.
  if (item.num <= 0) grids.erase(index);
  const ItemGridChange change{index,           item.item_id,      item.num,
                              item.is_bind,    item.invalid_time, item.has_param,
                              item.gold_price, item.param,        reason};
  player.Send(SCKnapsackItemChangeParam{change});
  changed.Emit(player);
}

void Bag::SendAll(Player& player) {
  const BagState& state = player.State<BagState>();
  player.Send(SCKnapsackInfoAck{state.bag_size, state.storage_size, state.grids});
}

REGISTER_FEATURE(Bag);

}  // namespace corvanth::practice
