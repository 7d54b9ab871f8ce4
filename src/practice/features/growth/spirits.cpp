// Spirit infusion: a bag of spirits, put into the slots of worn parts, recycled for coin, combined
// into a higher level, and four suits of which one is switched on.

#include <algorithm>

#include "base/maths.h"
#include "framework/tables/equip_zhuling_table.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/server.h"
#include "protocol/equip_zhuling.h"
#include "protocol/equip_zhuling_rows.h"

namespace corvanth::practice {
namespace {

constexpr int kPartCount = 10;
constexpr int kSlotsPerPart = 6;
constexpr int kBagCapacity = 200;
constexpr int kSpiritTypes = 4;
// A bag message that names some grids only, leaving the others as they were.
constexpr int kGridsNamed = 1;

// Both attributes grow with the level: type 2 at level 3 gets attribute 3 with 30 * 3 = 90, and a
// second one whose drawn factor is multiplied by 3. The caller sets bag_index, since the grid is
// not known here.
ZhulingSpirit NewSpirit(Random& random, int type, int level) {
  ZhulingSpirit spirit{.type = type, .level = level};
  spirit.rand_attr_list.push_back({.attr_type = type + 1, .attr_value = 30 * level});
  spirit.rand_attr_list.push_back(
      {.attr_type = random.Int(5, 8), .attr_value = random.Int(10, 25) * level});
  return spirit;
}

// The handlers keep these rules: a key of `bag` equals the bag_index of the spirit under it, and a
// negative type in `slots` marks an empty slot. part_type holds the one kind a part takes while it
// is filled, or -1 while all its slots are empty.
struct SpiritState {
  static constexpr std::string_view kSaveName = "spirits";
  std::map<int, ZhulingSpirit> bag;
  std::map<int, std::vector<ZhulingSpirit>> slots;
  std::map<int, int> part_type;
  std::map<int, int> suit_level;
  int suit_open_index = -1;
  FIELDS(bag, slots, part_type, suit_level, suit_open_index)

  void Init(Role& role) {
    for (int part = 0; part < kPartCount; ++part) {
      slots[part].assign(kSlotsPerPart, ZhulingSpirit{});
      part_type[part] = -1;
    }
    if (!role.is_veteran) return;
    Random random(7);
    // Four of each type at level 1 for a synthesis, and a few of the higher levels.
    int grid = 0;
    // Five grids per type: type 0 fills 0 to 4, type 3 fills 15 to 19, and the level 3 spirit
    // after the loop lands in grid 20.
    for (int type = 0; type < kSpiritTypes; ++type) {
      for (int i = 0; i < 4; ++i) bag[grid++] = NewSpirit(random, type, 1);
      bag[grid++] = NewSpirit(random, type, 2);
    }
    bag[grid++] = NewSpirit(random, 2, 3);
    for (auto& [index, spirit] : bag) spirit.bag_index = index;
    // A red piece can take spirits; the veteran's helm holds a flame already.
    slots[0][0] = NewSpirit(random, 2, 2);
    // Has to agree with the spirit just placed: with -1 left here, PutOn would let another type in
    // beside it.
    part_type[0] = 2;
    suit_level = {{0, 24}, {1, 12}, {2, 52}, {3, 0}};
  }
};

// Each handler changes the role's SpiritState first and then sends what shows the change. Bag,
// slots and suits travel as separate messages, so a handler sends just the ones it touched.
class Spirits : public Feature {
 public:
  explicit Spirits(Server& server) : Feature(server) { On(&Spirits::OnOperate); }

  void OnEnter(Player& player) override {
    SendBag(player);
    SendSlots(player);
    SendSuits(player);
  }

 private:
  static void SendBag(Player& player) {
    SCEquipZhuLingBagInfo info;
    for (const auto& [index, spirit] : player.State<SpiritState>().bag) {
      info.bag_info_list.push_back(spirit);
    }
    player.Send(info);
  }
  static void SendSlots(Player& player) {
    const SpiritState& state = player.State<SpiritState>();
    player.Send(SCEquipZhuLingEquipGridInfo{state.slots, state.part_type});
  }
  static void SendSuits(Player& player) {
    const SpiritState& state = player.State<SpiritState>();
    player.Send(SCEquipZhuLingSuitInfo{state.suit_level, state.suit_open_index});
  }

  void OnOperate(Player& player, const CSEquipZhuLingOperaReq& request) {
    using enum EQUIP_ZHULING_OPERA_TYPE;
    SpiritState& state = player.State<SpiritState>();
    switch (request.opera_type) {
      case EQUIP_ZHULING_OPERA_TYPE_PUTON:
        return PutOn(player, state, request.param_1, request.param_2, request.param_3);
      case EQUIP_ZHULING_OPERA_TYPE_TAKEOFF:
        return TakeOff(player, state, request.param_1, request.param_2);
      case EQUIP_ZHULING_OPERA_TYPE_RECYCLE:
        return Recycle(player, state, request.param_1);
      case EQUIP_ZHULING_OPERA_TYPE_SORT_BAG:
        Sort(state);
        return SendBag(player);
      case EQUIP_ZHULING_OPERA_TYPE_COMPOSE:
        return Compose(player, state, request);
      case EQUIP_ZHULING_OPERA_TYPE_ACT_SUIT:
        return ActivateSuit(player, state, request.param_1);
    }
  }

  // A suit switches on once its first step is reached.
  void ActivateSuit(Player& player, SpiritState& state, int type) {
    if (type < 0 || type >= kSpiritTypes) return;
    int first_step = 0;
    bool has_step = false;
    // Takes the lowest role_zhuling_lv among the type's rows, whatever order the table has. With
    // rows of 20, 10 and 30, first_step goes 20, 10, 10; has_step keeps the initial 0 from winning
    // the comparison.
    for (const ZhulingSuitAttrRow& row : Table<EquipZhulingTable>().suit_attr) {
      if (row.type != type) continue;
      first_step = has_step ? std::min(first_step, row.role_zhuling_lv) : row.role_zhuling_lv;
      has_step = true;
    }
    if (!has_step || state.suit_level[type] < first_step) {
      return player.Refuse("That suit is not ready to be switched on.");
    }
    state.suit_open_index = type;
    SendSuits(player);
  }

  ZhulingSpirit* Slot(SpiritState& state, int part, int position) const {
    std::vector<ZhulingSpirit>* slots = Find(state.slots, part);
    return slots ? At(*slots, position) : nullptr;
  }

  // Scans for the lowest unused grid from 0 to 199. -1 means a full bag, and the caller has to
  // test for it, as the map would accept -1 as a key.
  static int FreeGrid(const SpiritState& state) {
    for (int grid = 0; grid < kBagCapacity; ++grid) {
      if (!state.bag.contains(grid)) return grid;
    }
    return -1;
  }

  void PutOn(Player& player, SpiritState& state, int part, int position, int grid) {
    ZhulingSpirit* slot = Slot(state, part, position);
    ZhulingSpirit* spirit = Find(state.bag, grid);
    if (!slot || !spirit) return;
    const int bound = state.part_type[part];
    // A bound part refuses other kinds even when the swap would replace its only spirit. That one
    // has to be taken off first, which sets part_type back to -1.
    if (bound >= 0 && spirit->type != bound) {
      return player.Refuse("This part takes spirits of its own kind only.");
    }
    // A copy, because the slot is overwritten next and its old content decides below whether this
    // was a swap. `spirit` points into the bag, so it is copied before its grid is erased.
    const ZhulingSpirit taken_off = *slot;
    *slot = *spirit;
    state.bag.erase(grid);
    state.part_type[part] = slot->type;
    if (taken_off.type >= 0) {
      // A swap leaves the taken-off spirit in the grid: only that grid is told again.
      const ZhulingSpirit back{.bag_index = grid,
                               .type = taken_off.type,
                               .level = taken_off.level,
                               .rand_attr_list = taken_off.rand_attr_list};
      state.bag[grid] = back;
      player.Send(SCEquipZhuLingBagInfo{.info_type = kGridsNamed, .bag_info_list = {back}});
    } else {
      SendBag(player);
    }
    SendSlots(player);
  }

  void TakeOff(Player& player, SpiritState& state, int part, int position) {
    ZhulingSpirit* slot = Slot(state, part, position);
    if (!slot || slot->type < 0) return;
    const int grid = FreeGrid(state);
    if (grid < 0) return player.Refuse("The spirit bag is full.");
    ZhulingSpirit spirit = *slot;
    // The slot's copy may still carry the grid it had before PutOn, so the number is set anew.
    spirit.bag_index = grid;
    state.bag[grid] = spirit;
    *slot = ZhulingSpirit{};
    const std::vector<ZhulingSpirit>& slots = state.slots[part];
    // With two spirits in the part, taking one off keeps its kind bound, and taking the second off
    // opens it to any kind again.
    if (std::none_of(slots.begin(), slots.end(), [](const auto& s) { return s.type >= 0; })) {
      state.part_type[part] = -1;
    }
    player.Send(SCEquipZhuLingBagSingleInfo{spirit});
    SendSlots(player);
  }

  void Recycle(Player& player, SpiritState& state, int grid) {
    const ZhulingSpirit* spirit = Find(state.bag, grid);
    if (!spirit) return;
    // The search reads `spirit`, which points into the bag, so the erase has to come after it. A
    // spirit with no row for its type and level brings 0 coin.
    const ZhulingRecycleRow* row =
        FindIf(Table<EquipZhulingTable>().recycle, [&](const ZhulingRecycleRow& recycle) {
          return recycle.type == spirit->type && recycle.level == spirit->level;
        });
    Use<Roles>().Give(player, Money::kCoin, row ? row->coin : 0);
    state.bag.erase(grid);
    SendBag(player);
  }

  static void Sort(SpiritState& state) {
    std::vector<ZhulingSpirit> spirits;
    for (const auto& [index, spirit] : state.bag) spirits.push_back(spirit);
    // Swapping the levels between the two pairs sorts them downwards while types go upwards:
    // (level 1, type 0), (level 2, type 1), (level 2, type 0) becomes (2, 0), (2, 1), (1, 0).
    // Equal spirits keep their grid order, since the map is read by rising grid and the sort is
    // stable.
    std::stable_sort(spirits.begin(), spirits.end(), [](const auto& a, const auto& b) {
      return std::pair(b.level, a.type) < std::pair(a.level, b.type);
    });
    state.bag.clear();
    for (int grid = 0; grid < std::ssize(spirits); ++grid) {
      spirits[grid].bag_index = grid;
      state.bag[grid] = spirits[grid];
    }
  }

  // Only the first `need_num` materials count; the rest of the fields are 0 by default.
  void Compose(Player& player, SpiritState& state, const CSEquipZhuLingOperaReq& request) {
    const ZhulingComposeRow* recipe =
        FindIf(Table<EquipZhulingTable>().zhuling_stuff_compose, [&](const ZhulingComposeRow& row) {
          return row.type == request.param_1 && row.compose_level == request.param_2;
        });
    if (!recipe || recipe->need_num <= 0) return;
    const int fields[] = {request.param_3, request.param_4, request.param_5, request.param_6};
    std::vector<int> grids(fields, fields + std::clamp(recipe->need_num, 0, 4));
    std::sort(grids.begin(), grids.end());
    // Sorting has put equal grids side by side. Without this test one spirit named twice would
    // count as two materials, since the loop below looks each grid up on its own.
    if (std::adjacent_find(grids.begin(), grids.end()) != grids.end()) return;
    for (const int grid : grids) {
      const ZhulingSpirit* spirit = Find(state.bag, grid);
      if (!spirit || spirit->type != recipe->type || spirit->level != recipe->need_level) {
        return player.Refuse("Those spirits do not fit the recipe.");
      }
    }
    for (const int grid : grids) state.bag.erase(grid);
    ZhulingSpirit made = NewSpirit(server_.Rng(), recipe->type, recipe->compose_level);
    // The lowest material grid has just been freed, so the result needs no search for room:
    // materials in 7, 3 and 5 put it in grid 3.
    made.bag_index = grids.front();
    state.bag[made.bag_index] = made;
    SendBag(player);
  }
};

}  // namespace

REGISTER_FEATURE(Spirits);

}  // namespace corvanth::practice
