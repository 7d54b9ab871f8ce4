// Re-rolling and suit forging on the worn equipment. Re-rolls: slots opened for gold, locks, and
// three free rolls a day before the table's stuff. Suits: two tiers, each for its embers and
// whetstones.

#include <bit>

#include "base/maths.h"
#include "framework/tables/baptize_table.h"
#include "framework/tables/suit_table.h"
#include "practice/core/row_attributes.h"
#include "practice/feature.h"
#include "practice/features/character/day_counters.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/baptize_rows.h"
#include "protocol/forge.h"
#include "protocol/suit_rows.h"

namespace corvanth::practice {
namespace {

constexpr int kSlotCount = 4;
constexpr int kPartCount = 10;
// One bit for each slot: 1 << 4 is 16, less one is 15, which sets bits 0 to 3.
constexpr uint32_t kAllSlots = (1u << kSlotCount) - 1;

// What the veteran has rolled already: a blue, a purple, an orange and a red roll on the weapon.
struct VeteranSlot {
  int seq;
  int value;
};
// The index is the slot, so slot 2 starts with seq 4 and value 8700.
constexpr VeteranSlot kVeteranWeapon[kSlotCount] = {{1, 520}, {2, 400}, {4, 8700}, {8, 470}};

// Everything is keyed by part, 0 to 9. In both flags bit n stands for slot n, and the two lists of
// a part run in parallel: the same index gives a slot's attribute and its value.
struct BaptizeState {
  static constexpr std::string_view kSaveName = "baptize";
  std::map<int, BaptizePartInfo> parts;
  std::map<int, uint32_t> open_flag;
  std::map<int, uint32_t> lock_flag;
  FIELDS(parts, open_flag, lock_flag)

  void Init(Role& role) {
    for (int part = 0; part < kPartCount; ++part) {
      // Both lists get their full length here, because the rolls and locks index them by slot
      // without resizing. A seq of 0 means that nothing has been rolled.
      parts[part] = {std::vector<int>(kSlotCount, 0), std::vector<int>(kSlotCount, 0)};
      open_flag[part] = 1;  // The first slot comes open.
      lock_flag[part] = 0;
    }
    if (!role.is_veteran) return;
    constexpr int kWeapon = 5;
    for (int slot = 0; slot < kSlotCount; ++slot) {
      parts[kWeapon].attr_seq_list[slot] = kVeteranWeapon[slot].seq;
      parts[kWeapon].baptize_list[slot] = kVeteranWeapon[slot].value;
    }
    open_flag[kWeapon] = kAllSlots;
  }
};

class ForgeBaptize : public Feature {
 public:
  explicit ForgeBaptize(Server& server) : Feature(server) { On(&ForgeBaptize::OnOperate); }

  void OnEnter(Player& player) override { SendAll(player); }

 private:
  void SendAll(Player& player) {
    // The free rolls used today come from the day counters; the rest is this feature's own state.
    const BaptizeState& state = player.State<BaptizeState>();
    player.Send(SCEquipBaptizeAllInfo{
        .part_info_list = state.parts,
        .open_flag = state.open_flag,
        .used_free_times = Use<DayCounters>().Get(player, DAYCOUNT_ID_EQUIP_BAPTIZE_FREE_TIMES),
        .lock_flag = state.lock_flag});
  }

  // A bad part gets no answer. After that check the full state goes out whatever happened, so a
  // refused action shows the client the unchanged slots.
  void OnOperate(Player& player, const CSEquipBaptizeOperaReq& request) {
    const int part = request.param_1;
    if (part < 0 || part >= kPartCount) return;
    switch (request.opera_type) {
      case EQUIP_BAPTIZE_OPERA_TYPE_OPEN_SLOT:
        OpenSlot(player, part, request.param_2);
        break;
      case EQUIP_BAPTIZE_OPERA_TYPE_LOCK_OR_UNLOCK:
        ToggleLock(player, part, request.param_2);
        break;
      case EQUIP_BAPTIZE_OPERA_TYPE_BEGIN_BAPTIZE:
        // Here the second parameter is no slot: 1 chooses gold over stuff, and other values mean
        // stuff.
        Roll(player, part, request.param_2 == 1);
        break;
      default:
        break;
    }
    SendAll(player);
  }

  void OpenSlot(Player& player, int part, int slot) {
    if (slot < 0 || slot >= kSlotCount) return;
    uint32_t& open = player.State<BaptizeState>().open_flag[part];
    // The shift binds before the mask: with open at 5, slot 2 gives 5 >> 2 = 1 and counts as open,
    // slot 1 gives 2 & 1 = 0. Leaving here keeps an open slot from being charged again.
    if (open >> slot & 1u) return;
    const BaptizeConsumeRow* cost =
        FindBy(Table<BaptizeTable>().baptize_consume, &BaptizeConsumeRow::index, slot);
    // Spending comes last of the checks, so the bit is set only once the gold is paid. A slot
    // without a cost row stays shut.
    if (!cost || !Use<Roles>().Spend(player, Money::kGold, cost->consume_gold)) return;
    open |= 1u << slot;
  }

  // One open slot always stays unlocked.
  void ToggleLock(Player& player, int part, int slot) {
    if (slot < 0 || slot >= kSlotCount) return;
    BaptizeState& state = player.State<BaptizeState>();
    const uint32_t open = state.open_flag[part];
    uint32_t& lock = state.lock_flag[part];
    // Unlocking is free of the conditions below, which guard only the setting of a lock.
    if (lock >> slot & 1u) {
      lock &= ~(1u << slot);
      return;
    }
    const bool has_attr = state.parts[part].attr_seq_list.at(static_cast<size_t>(slot)) != 0;
    if (!(open >> slot & 1u) || !has_attr) return;
    // Counts the new lock in: with three slots open and one locked, 2 < 3 lets it pass; with two
    // locked, 3 >= 3 refuses. A part with a single open slot can therefore lock none.
    if (std::popcount(lock) + 1 >= std::popcount(open)) return;
    lock |= 1u << slot;
  }

  void Roll(Player& player, int part, bool pays_gold) {
    BaptizeState& state = player.State<BaptizeState>();
    const uint32_t open = state.open_flag[part];
    const uint32_t lock = state.lock_flag[part];
    // The test for a slot to roll must stand before Pay, which spends at once. Open 0111 with lock
    // 0010 leaves 0101, so slots 0 and 2 are rolled and slot 1 keeps what it has.
    if ((open & ~lock) == 0 || !Pay(player, std::popcount(lock), pays_gold)) return;
    const auto& attrs = Table<BaptizeTable>().baptize_attr;
    if (attrs.empty()) return;
    BaptizePartInfo& info = state.parts[part];
    for (int slot = 0; slot < kSlotCount; ++slot) {
      if (!(open >> slot & 1u) || (lock >> slot & 1u)) continue;
      // Each slot picks for itself, so two slots of a part may get the same attribute. Seq and
      // value are written together, as the value's range belongs to the picked row.
      const BaptizeAttrRow& attr = server_.Rng().Pick(attrs);
      info.attr_seq_list[static_cast<size_t>(slot)] = attr.seq;
      info.baptize_list[static_cast<size_t>(slot)] =
          server_.Rng().Int(attr.white_value_low, attr.red_value_high);
    }
  }

  // A free roll while today's last; then, for the locks set, the stuff or, when the player chose
  // it, the row's gold.
  bool Pay(Player& player, int lock_count, bool pays_gold) {
    DayCounters& counters = Use<DayCounters>();
    const int used = counters.Get(player, DAYCOUNT_ID_EQUIP_BAPTIZE_FREE_TIMES);
    // The count starts at 0, so with three free times the rolls at 0, 1 and 2 are free and the one
    // at 3 pays. Locks do not matter to a free roll.
    if (used < Table<BaptizeTable>().other.everyday_free_times) {
      counters.Add(player, DAYCOUNT_ID_EQUIP_BAPTIZE_FREE_TIMES);
      return true;
    }
    // The match is exact, so a roll without locks also needs its row, for 0. No row means no roll.
    const BaptizeLockConsumeRow* cost =
        FindBy(Table<BaptizeTable>().lock_consume, &BaptizeLockConsumeRow::lock_num, lock_count);
    if (!cost) return false;
    if (pays_gold) return Use<Roles>().Spend(player, Money::kGold, cost->has_purple_use_gold);
    return Use<Bag>().Take(player, cost->consume_stuff_id, cost->consume_stuff_num);
  }
};

}  // namespace

REGISTER_FEATURE(ForgeBaptize);

}  // namespace corvanth::practice

namespace corvanth::practice {
namespace {

constexpr int kSuitPartCount = 10;
constexpr int kTierCount = 2;

struct SuitState {
  static constexpr std::string_view kSaveName = "suits";
  // How many tiers the part has been forged through: 0 for none, 1 for the first, 2 for both.
  std::map<int, int> part_is_suit;
  // The order of the piece worn when the part was last forged. The bonuses go by this record and
  // do not look at the piece worn now.
  std::map<int, int> part_order;
  FIELDS(part_is_suit, part_order)

  void Init(Role&) {
    for (int part = 0; part < kSuitPartCount; ++part) {
      part_is_suit[part] = 0;
      part_order[part] = 0;
    }
  }
};

// A forge passes its checks, takes the stuff, records the tier and then has the power worked out
// again; Attributes reads nothing but that record, the role's profession and the table.
class ForgeSuits : public Feature {
 public:
  explicit ForgeSuits(Server& server) : Feature(server) {
    Use<Bag>().AddVeteranKit({{26420, 30}});
    On(&ForgeSuits::OnForge);
    scope_ += Use<Roles>().AddPowerBonus(CapabilityType::kForge,
                                         [this](Player& player) { return Attributes(player); });
  }

  void OnEnter(Player& player) override { SendAll(player); }

 private:
  void SendAll(Player& player) {
    const SuitState& state = player.State<SuitState>();
    player.Send(SCSuitAllInfo{state.part_is_suit, state.part_order});
  }

  void OnForge(Player& player, const CSSuitOperaReq& request) {
    const int tier = request.param_1;
    const int part = request.param_2;
    if (request.opera_type != SUIT_OPERA_TYPE_SUIT_FORGE) return;
    if (tier < 0 || tier >= kTierCount || part < 0 || part >= kSuitPartCount) return;
    SuitState& state = player.State<SuitState>();
    if (state.part_is_suit[part] != tier) return;  // The tier below first, and each tier once.
    const ItemDataWrapper* worn = Find(player.State<BagState>().worn, part);
    const ItemConfig* config = worn ? Use<Bag>().FindItem(worn->item_id) : nullptr;
    // A config exists only if a piece is worn, so testing it first makes it valid to follow both
    // pointers.
    if (!config || !MeetsLimit(*worn, *config, tier)) return;
    const SuitForgeRow* row = Recipe(player, tier, config->order, part);
    if (!row || !TakeStuff(player, *row)) return;
    // This is the value that the next tier's check looks for: tier 0 stores 1, tier 1 then finds 1
    // and stores 2, and after that no tier matches.
    state.part_is_suit[part] = tier + 1;
    state.part_order[part] = config->order;
    SendAll(player);
    // Must follow the two writes above, since the bonus is computed from them.
    Use<Roles>().Recalculate(player);
  }

  // Every bonus of the role's profession whose number of pieces of one order a tier has reached.
  Attribute Attributes(Player& player) {
    const SuitState& state = player.State<SuitState>();
    // Only the last decimal digit is compared with the rows: 23 counts as 3. Recipe reduces the
    // profession in the same way.
    const int prof = player.role.prof % 10;
    Attribute total;
    for (const SuitAttrRow& row : Table<SuitTable>().suit_stone_attr) {
      if (row.role_prof != prof) continue;
      const auto pieces = std::ranges::count_if(state.part_is_suit, [&](const auto& part) {
        const int* order = Find(state.part_order, part.first);
        // A part at 2 counts for the rows of tiers 0 and 1, a part at 1 only for those of tier 0.
        return part.second > row.suit_index && order && *order == row.equip_order;
      });
      // Rows add up and do not replace each other: if one asks for two pieces and another for
      // four, four matching pieces earn both.
      if (pieces >= row.same_order_num) total += RowAttributes(row);
    }
    return total;
  }

  bool MeetsLimit(const ItemDataWrapper& worn, const ItemConfig& config, int tier) const {
    const SuitLimitRow* limit = At(Table<SuitTable>().limit, tier);
    // A piece without parameters counts as having no stars. A tier without a limit row cannot be
    // forged.
    const int stars = worn.has_param ? worn.param.star_level : 0;
    return limit && config.order >= limit->min_order && config.color >= limit->color &&
           stars >= limit->star_num;
  }

  const SuitForgeRow* Recipe(Player& player, int tier, int order, int part) const {
    const int prof = Use<Roles>().Vo(player).prof % 10;
    for (const SuitForgeRow& row : Table<SuitTable>().one_equip_act) {
      if (row.role_prof == prof && row.suit_index == tier && row.equip_order == order &&
          row.equip_part == part) {
        return &row;
      }
    }
    return nullptr;
  }

  // All of it or none: the counts are checked before anything is taken.
  bool TakeStuff(Player& player, const SuitForgeRow& row) {
    // An id of 0 marks an unused place, which both loops skip, so a recipe may ask for fewer than
    // three stuffs.
    const std::pair<int, int> stuffs[] = {{row.stuff_1_id, row.stuff_1_num},
                                          {row.stuff_2_id, row.stuff_2_num},
                                          {row.stuff_3_id, row.stuff_3_num}};
    Bag& bag = Use<Bag>();
    for (const auto& [item_id, num] : stuffs) {
      if (item_id != 0 && bag.Held(player, item_id) < num) return false;
    }
    for (const auto& [item_id, num] : stuffs) {
      if (item_id != 0 && !bag.Take(player, item_id, num)) return false;
    }
    return true;
  }
};

}  // namespace

REGISTER_FEATURE(ForgeSuits);

}  // namespace corvanth::practice
