#pragma once

#include <map>
#include <vector>

#include "base/seam.h"
#include "base/signal.h"
#include "practice/feature.h"
#include "protocol/equip.h"
#include "protocol/item_config.h"
#include "protocol/knapsack.h"

namespace corvanth::practice {

// All that a role owns and wears. Change it through Bag, which tells the client.
struct BagState {
  static constexpr std::string_view kSaveName = "bag";
  int bag_size = 0;
  int storage_size = 0;
  std::map<int, ItemDataWrapper> grids;
  std::map<int, ItemDataWrapper> worn;  // By equip index.
  ImpGuardInfo imp;
  FabaoInfo treasure;
  // What was owed while the bag was full, oldest first; it comes as room appears.
  std::vector<ItemDataWrapper> kept;
  FIELDS(bag_size, storage_size, grids, worn, imp, treasure, kept)

  void Init(Role& role, Server& server);
  bool IsOpenGrid(int index) const;
  // Into the first free grid, quietly: the bag's own message carries it. False for a full bag.
  bool LayInFreeGrid(int item_id, int num);
};

// The knapsack and the storage: how every other feature gives and takes items.
class Bag : public Feature {
 public:
  explicit Bag(Server& server);

  void OnTick(double elapsed) override;

  // Null for an unknown item.
  const ItemConfig* FindItem(int item_id) const;

  static int64_t Count(Player& player, int item_id);
  // The same, but also of an item that is kept in a bag of its own.
  int64_t Held(Player& player, int item_id) const;
  static const ItemDataWrapper* Grid(Player& player, int index);

  // Gives all of them, or refuses for lack of room. Money and experience go where they belong.
  // Whatever was paid for them waits on the answer.
  [[nodiscard]] bool Give(Player& player, const std::vector<ItemDataWrapper>& items,
                          PUT_REASON_TYPE reason = PUT_REASON_TYPE::PUT_REASON_REWARD);
  [[nodiscard]] bool Give(Player& player, int item_id, int64_t num,
                          PUT_REASON_TYPE reason = PUT_REASON_TYPE::PUT_REASON_REWARD);
  // For what is owed however full the bag is, such as a run's rewards: what has no room now is
  // kept, and handed over between requests once there is room.
  void GiveOrKeep(Player& player, const std::vector<ItemDataWrapper>& items,
                  PUT_REASON_TYPE reason = PUT_REASON_TYPE::PUT_REASON_REWARD);
  void GiveOrKeep(Player& player, int item_id, int64_t num,
                  PUT_REASON_TYPE reason = PUT_REASON_TYPE::PUT_REASON_REWARD);
  bool HasRoomFor(Player& player, const std::vector<ItemDataWrapper>& items) const;
  // Takes all of it, bound pieces first, or tells the client what is lacking.
  [[nodiscard]] bool Take(Player& player, int item_id, int64_t num);
  // Takes what the bag holds of num and buys the rest at gold_each, or nothing when the gold falls
  // short.
  [[nodiscard]] bool TakeOrBuy(Player& player, int item_id, int64_t num, int64_t gold_each);
  // At most what the grid holds.
  void TakeFromGrid(Player& player, int index, int64_t num);

  // Replaces what the grid holds. A count of 0 empties the grid.
  void SetGrid(Player& player, int index, ItemDataWrapper item,
               PUT_REASON_TYPE reason = PUT_REASON_TYPE::PUT_REASON_NO_NOTICE);
  void SendAll(Player& player);

  // For items that have a bag of their own.
  struct OwnBag {
    std::function<bool(int item_id)> holds;
    std::function<void(Player&, const ItemDataWrapper&)> receive;
    // Both or neither: for items that can be paid with.
    std::function<int64_t(Player&, int item_id)> count = {};
    std::function<void(Player&, int item_id, int64_t num)> take = {};
  };
  SeamList<OwnBag> own_bags{"own_bags"};

  // What a feature gives the veteran when the role is made, from the feature's constructor. The
  // parts go into the bag in the order of the feature table, after the bag's own.
  void AddVeteranKit(const std::vector<ItemDataWrapper>& items) {
    veteran_kit_.insert(veteran_kit_.end(), items.begin(), items.end());
  }
  const std::vector<ItemDataWrapper>& VeteranKit() const { return veteran_kit_; }
  // After any grid has changed.
  Signal<Player&> changed;

 private:
  using Grids = std::map<int, ItemDataWrapper>;

  template <int kBigType>
  const ItemConfig* FindIn(int item_id) const;
  // Empty unless a bag of its own lets the item be paid with.
  OwnBag PayingBagOf(int item_id) const;
  bool GoesIntoGrids(int item_id) const;
  void GiveElsewhere(Player& player, const ItemDataWrapper& item);
  void HandOverKept(Player& player);
  // The grids as they would be with the items added; nothing if they do not fit.
  std::optional<Grids> Fitted(Player& player, const std::vector<ItemDataWrapper>& items) const;

  std::vector<ItemDataWrapper> veteran_kit_;
};

// Whether two stacks may be merged.
bool IsSameStack(const ItemDataWrapper& first, const ItemDataWrapper& second);

}  // namespace corvanth::practice
