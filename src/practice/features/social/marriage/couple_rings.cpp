/*
 * Keeps the couple rings of a player: feeds material into them, sells the later slots and adds up
 * their attributes. A ring is stored as an item id, a star and its progress, and those first two
 * find the table row that gives its level, the exp to fill and its attributes. The methods work on
 * the player's saved state by reference, and after a change ask Roles to recalculate. Where a
 * lover's uid is taken, 0 means unmarried.
 */
#include "practice/features/social/marriage/couple_rings.h"

#include <algorithm>

#include "framework/tables/marry_ring_tables.h"
#include "practice/core/row_attributes.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/operate_result.h"

namespace corvanth::practice {
namespace {

constexpr int kSlots = 4;
constexpr int kTopStar = 10;
// What a missing piece of material costs when the client lets the server buy it.
constexpr int64_t kStuffGold = 5;

struct RingRules : RingTable {
  using Level = RingLevelRow;
  using Stuff = RingStuffRow;
  using Slot = RingSlotRow;

  // Null means that the table has no such step. Callers rely on this to pass over or refuse a slot
  // where no ring is worn.
  const Level* Row(int item_id, int star) const {
    const auto found = std::find_if(uplevel.begin(), uplevel.end(), [&](const Level& row) {
      return row.equip_id == item_id && row.star == star;
    });
    return found == uplevel.end() ? nullptr : &*found;
  }
  // The plainest ring of a slot.
  const Level* FirstOfSlot(int slot) const {
    const Level* first = nullptr;
    for (const Level& row : uplevel) {
      if (row.eq_type == slot && row.star == 0 && (!first || row.level < first->level)) {
        first = &row;
      }
    }
    return first;
  }
  const Slot* SlotRow(int slot) const {
    const auto found = std::find_if(equip_buy_puton_limit.begin(), equip_buy_puton_limit.end(),
                                    [&](const Slot& row) { return row.index == slot; });
    return found == equip_buy_puton_limit.end() ? nullptr : &*found;
  }
};

// `param1` holds the progress towards the next star, which OnUpLevel fills and spends.
ItemDataWrapper Ring(int item_id, int star, int progress) {
  ItemDataWrapper ring{.item_id = item_id, .num = 1, .is_bind = 1, .has_param = 1};
  ring.param.star_level = star;
  ring.param.param1 = progress;
  return ring;
}

// The next place of a ring that has filled its bar: the next heart, or the finer ring at 0.
const RingRules::Level* NextRow(const RingRules& rules, const RingRules::Level& row) {
  // Ring 61101 at star 3 goes to star 4, and at star 10 to ring 61102 at star 0, so the ids of
  // finer rings must follow one another. Null marks the end of the road.
  if (row.star < kTopStar) return rules.Row(row.equip_id, row.star + 1);
  return rules.Row(row.equip_id + 1, 0);
}

std::vector<ItemDataWrapper>& RingsOf(Player& player) {
  std::vector<ItemDataWrapper>& rings = player.State<CoupleRingState>().rings;
  // Makes every slot index valid whatever length was loaded. At four entries already this moves
  // nothing, so a reference to a ring outlives a further call, as when OnUpLevel calls Info.
  rings.resize(kSlots);
  return rings;
}

}  // namespace

void CoupleRingState::Init(Role& role) {
  if (!role.is_veteran) return;
  rings[0] = Ring(61101, 3, 20);
  rings[1] = Ring(61111, 1, 0);
}

SCQingyuanEquipInfo CoupleRings::Info(Player& player, int64_t lover_uid) {
  SCQingyuanEquipInfo info;
  if (lover_uid == 0) return info;
  const RingRules& rules = server_.Table<RingRules>();
  info.equip_data_list = RingsOf(player);
  const RingRules::Slot* next = nullptr;
  // The price shown is for the first empty slot that has a row: with slots 0 and 1 worn, slot 2's.
  // Slot 0 is passed over because it is not for sale.
  for (int slot = 1; slot < kSlots && !next; ++slot) {
    if (info.equip_data_list[static_cast<size_t>(slot)].item_id == 0) next = rules.SlotRow(slot);
  }
  info.need_cost_gold = next ? next->buy_gold : 0;
  // The lover wears the same rings as the player.
  for (const ItemDataWrapper& ring : info.equip_data_list) {
    info.equip_lover_data_list.push_back({ring.item_id});
  }
  return info;
}

void CoupleRings::OnUpLevel(Player& player, const CSQingyuanUpLevel& request, int64_t lover_uid) {
  const auto result = [&](int succeeded) {
    player.Send(SCOperateResult{MODULE_OPERATE_TYPE::OP_MARRY_JINJIE, succeeded});
  };
  if (lover_uid == 0) return player.Refuse("Marry first: rings come with the wedding.");
  if (request.equip_index < 0 || request.equip_index >= kSlots) return result(0);
  const RingRules& rules = server_.Table<RingRules>();
  ItemDataWrapper& ring = RingsOf(player)[static_cast<size_t>(request.equip_index)];
  const RingRules::Level* row = rules.Row(ring.item_id, ring.param.star_level);
  const auto stuff = std::find_if(
      rules.uplevel_stuff.begin(), rules.uplevel_stuff.end(),
      [&](const RingRules::Stuff& candidate) { return candidate.stuff_id == request.stuff_id; });
  // All that can rule out the step is checked before payment, so a refused step costs nothing.
  if (!row || stuff == rules.uplevel_stuff.end() || !NextRow(rules, *row)) return result(0);
  // Material in the bag goes first; gold is spent only when there is none and the client agreed to
  // buy.
  const bool paid =
      Bag::Count(player, stuff->stuff_id) > 0
          ? server_.Use<Bag>().Take(player, stuff->stuff_id, 1)
          : request.is_autobuy == 1 && server_.Use<Roles>().Spend(player, Money::kGold, kStuffGold);
  if (!paid) return result(0);
  ring.param.param1 += stuff->add_exp;
  // What overfills a bar carries on: with 90 of 100 filled, a material worth 30 lights the next
  // heart and leaves 20. One material may pass several rows.
  while (row && ring.param.param1 >= row->exp) {
    const RingRules::Level* next = NextRow(rules, *row);
    if (!next) break;
    ring.param.param1 -= std::max(row->exp, 0);
    ring.item_id = next->equip_id;
    ring.param.star_level = next->star;
    row = next;
    // A row without a bar ends the climb here, or the ring would run through it within the same
    // step.
    if (row->exp <= 0) break;
  }
  player.Send(Info(player, lover_uid));
  server_.Use<Roles>().Recalculate(player);
  // The answer tells whether a further step exists: reaching the last row gives 0, though the step
  // was paid and kept.
  result(row && NextRow(rules, *row) ? 1 : 0);
}

void CoupleRings::BuyAndPutOn(Player& player, int64_t slot, int64_t lover_uid) {
  if (lover_uid == 0) return player.Refuse("Marry first: rings come with the wedding.");
  if (slot <= 0 || slot >= kSlots) return player.Refuse("That ring cannot be bought.");
  std::vector<ItemDataWrapper>& rings = RingsOf(player);
  const RingRules& rules = server_.Table<RingRules>();
  const RingRules::Slot* price = rules.SlotRow(static_cast<int>(slot));
  const RingRules::Level* first = rules.FirstOfSlot(static_cast<int>(slot));
  if (!price || !first || rings[static_cast<size_t>(slot)].item_id != 0) {
    return player.Refuse("That ring cannot be bought.");
  }
  int level_sum = 0;
  // Slots fill in order, as an empty one before this refuses the purchase. Worn rings of levels 3
  // and 2 sum to 5, which meets a need of 5 but not of 6.
  for (int before = 0; before < slot; ++before) {
    const ItemDataWrapper& ring = rings[static_cast<size_t>(before)];
    const RingRules::Level* row = rules.Row(ring.item_id, ring.param.star_level);
    if (!row) return player.Refuse("Wear the rings before it first.");
    level_sum += row->level;
  }
  if (level_sum < price->need_level_sum) return player.Refuse("Raise the rings before it first.");
  if (!server_.Use<Roles>().Spend(player, Money::kGold, price->buy_gold)) {
    return player.Refuse("Not enough gold.");
  }
  rings[static_cast<size_t>(slot)] = Ring(first->equip_id, 0, 0);
  player.Send(Info(player, lover_uid));
  server_.Use<Roles>().Recalculate(player);
}

void CoupleRings::GiveFirstRing(Player& player) {
  ItemDataWrapper& first = RingsOf(player).front();
  // A ring already worn keeps its stars and progress.
  if (first.item_id != 0) return;
  if (const RingRules::Level* row = server_.Table<RingRules>().FirstOfSlot(0)) {
    first = Ring(row->equip_id, 0, 0);
  }
  server_.Use<Roles>().Recalculate(player);
}

Attribute CoupleRings::Attributes(Player& player, int64_t lover_uid) {
  Attribute total;
  // Unmarried, the rings stay in the state but add nothing.
  if (lover_uid == 0) return total;
  const RingRules& rules = server_.Table<RingRules>();
  for (const ItemDataWrapper& ring : RingsOf(player)) {
    if (const RingRules::Level* row = rules.Row(ring.item_id, ring.param.star_level))
      total += RowAttributes(*row);
  }
  return total;
}

}  // namespace corvanth::practice
