#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/marry_ring_tables.h"
#include "framework/util/common_data_manager.h"
#include "protocol/common_struct.h"
#include "protocol/marry.h"

namespace corvanth {

// Whether a slot's ring may be bought, and the notice that says why not.
struct RingPurchase {
  bool allowed = false;
  std::optional<std::string> notice;
};

// The rules of the couple rings: the rows a ring stands at, the love bonus, the level sums that
// open the slots and the pace of the automatic star-up.
class MarryRingData {
 public:
  static constexpr int kSlots = 4;
  // A slot without a row costs this much gold and level sum, more than anyone has.
  static constexpr int kNoSlotRow = 1000000;
  static constexpr double kLeastStepSeconds = 0.1;

  explicit MarryRingData(const Mirror<SCQingyuanEquipInfo>& rings) : rings_(rings) {}

  const Mirror<SCQingyuanEquipInfo>& Records() const { return rings_; }
  // The empty record for a slot the server has not named.
  const ItemDataWrapper& GetRingInfo(int slot) const;
  // The rings worn, by slot; empty slots included.
  std::vector<ItemDataWrapper> WornRings() const;
  int WornCount() const;
  // Whether the slot holds a ring: the player's own, or the lover's; false for no such slot.
  bool CheckHasEquipBySlot(int slot) const;
  bool CheckLoverHasEquipBySlot(int slot) const;
  // A ring may go into the slot once the slot before it is filled, or has no record at all.
  bool IsCanPutOnRing(int slot) const;
  // A ring from the bag beats an empty slot and a worn ring of a lower order in the slot it goes
  // to; an item without a ring row at the first star is no couple ring.
  bool GetIsBetterEquip(const ItemDataWrapper& ring) const;

  const RingLevelRow* GetEquipCfgById(int item_id, int star) const;
  // The first row, in table order, of that slot and level.
  const RingLevelRow* GetEquipCfgByIndex(int slot, int level) const;
  // The slot's ring is at its last level: no row has the next one.
  bool GetEquipIsMax(int slot) const;
  // Per cent, fractions kept: the worn rings' bonuses summed.
  double GetMarryAllLoveAttr() const;
  // The levels of the rings in the slots up to and including this one.
  int GetQingYuannEquipmentAllLevel(int slot) const;
  int BuyGold(int slot) const;
  int NeedLevelSum(int slot) const;
  // The ring of the next slot to buy once the rings so far reach its level sum; none otherwise.
  std::optional<int> NextBuyableSlot() const;
  RingPurchase IsCanBuy(int slot) const;
  // 1 when the next slot may be bought: the last slot filled holds a ring on both sides, both of
  // order 6 or more, and the role's gold and bound gold cover its price.
  int RemindHunJie() const;
  // The rings' dot: the first ring can reach its next level from the bag, or the next slot may be
  // bought. Nothing without a first ring.
  int CanLevelUpRemind() const;

  const RingStuffRow* GetStuff() const;
  // The ring material, whose count in the bag moves the rings' dot; empty without a material row.
  std::vector<int> GetHunJieItemList() const;
  // The pace of the automatic star-up: one step every 1 / (pack_num x 10) s, never faster than
  // 0.1 s, and at that floor for a pack number of 0 or less.
  double StepDelay() const;
  // Per cent; a row needing no progress shows a full bar.
  static double BarPercent(int64_t progress, int exp);

  // A ring's attributes at a star, before the love bonus; none for an item with no row.
  std::optional<Attribute> RingAttributes(int item_id, int star) const;
  // The named attributes that the ring's first star raises, in the order of the attribute names;
  // none for an item with no row.
  std::optional<std::vector<std::pair<std::string, int>>> GetRquipAttr(int equip_id) const;
  // The couple rings in the bag, as a list from 0.
  static std::vector<ItemDataWrapper> GetAllRing();

 private:
  const RingSlotRow* SlotRow(int slot) const;

  const Mirror<SCQingyuanEquipInfo>& rings_;
  Table<RingTable> table_;
};

}  // namespace corvanth
