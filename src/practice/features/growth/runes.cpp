// Runes: nine slots and a bag of runes, hunts for items, gold or the free hunt, levels for
// essence, exchange for fragments, compose, decompose and the awakening wheel.

#include <algorithm>

#include "base/maths.h"
#include "framework/tables/fu_wen_table.h"
#include "practice/core/row_attributes.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/features/dungeons/dungeon_hall.h"
#include "practice/features/dungeons/sky_tower_state.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/inventory/item_use.h"
#include "protocol/fu_wen.h"
#include "protocol/fu_wen_rows.h"
#include "protocol/item_config.h"

namespace corvanth::practice {
namespace {

using enum RUNE_SYSTEM_REQ_TYPE;
using enum RUNE_SYSTEM_INFO_TYPE;

// Answers a player's rune requests against one saved FuWenState, which holds the worn runes, the
// awakening gains, the rune bag and the currencies. Hunts, caskets, exchange and composing add
// runes through Put, inlaying swaps a bag rune with a slot, and decomposing leaves holes in the
// bag. Changes to the worn runes go out through SendSlots, which also makes Roles recalculate, and
// Attributes is registered there as the rune bonus. On entry Init must run before FollowTower,
// because Init rewrites the record that FollowTower then fills in.
constexpr int kSlots = 9;
constexpr int kSpecialSlot = 8;
// Awakening covers slots 0 to 7. The special slot, number 8, has no awakening record, so this is
// also the bound for indexes into the awaken list.
constexpr int kAwakenSlots = 8;
constexpr int kBagSize = 200;
constexpr int kTenHunts = 10;
constexpr int kFreeHuntWait = 6 * 3600;
constexpr int kVeteranFreeHuntIn = 60;
// (1 << 9) - 1 is 511, nine low bits set. Bit i stands for slot i, the same layout that
// FollowTower sets and Inlay tests.
constexpr uint32_t kAllSlotsOpen = (1U << kSlots) - 1;
constexpr int kHighestHuntQuality = 3;
// The use types of the caskets: param1 runes (of essence for the second) and param2 magic
// crystals each. The item table holds the same numbers.
constexpr int kRuneBoxUse = ItemUseType::kRuneCasket;
constexpr int kEssenceBoxUse = ItemUseType::kEssenceCasket;

// What a rune row's attribute types raise. The rates (Damage Reduction and the like) are in
// ten-thousandths, as the role's rates are; the types that no role attribute stands for (Magic
// Defence, Hit Rate and Move Speed given as shares) raise nothing here.
constexpr TypedAttribute kRuneAttributes[] = {
    {0, &Attribute::max_hp},
    {1, &Attribute::gong_ji},
    {2, &Attribute::fang_yu},
    {3, &Attribute::bao_ji},
    {5, &Attribute::shan_bi},
    {8, &Attribute::per_baoshang_jiacheng},
    {9, &Attribute::per_fujia_shanghai},
    {10, &Attribute::per_mianshang},
    {11, &Attribute::per_pofang},
    {14, &Attribute::per_pojia_jiacheng},
    {15, &Attribute::per_add_exp},
};

// An empty slots list marks a state that Init has not filled yet. Awakening gains belong to the
// slot number and not to the rune in it, so changing runes keeps them. The bag list does not
// shrink when a rune leaves: the record stays as a hole, which keeps the later indexes equal to
// their places.
struct FuWenState {
  static constexpr std::string_view kSaveName = "fu_wen";
  std::vector<RuneGridRecord> slots;
  std::vector<RuneAwakenRecord> awaken;
  std::vector<RuneBagRecord> bag;  // A record's index is its place; type -1 is a hole.
  SCRuneSystemOtherInfo other;
  FIELDS(slots, awaken, bag, other)
};

class FuWen : public Feature {
 public:
  explicit FuWen(Server& server) : Feature(server) {
    On(&FuWen::OnRequest);
    On(&FuWen::OnDispose);
    // Roles gets the rune share of the role's attributes through this callback. Attributes reads
    // the current state on each call, so a change must be stored before Recalculate is asked for.
    scope_ += Use<Roles>().AddPowerBonus(CapabilityType::kRune,
                                         [this](Player& player) { return Attributes(player); });
    ItemUse& use = Use<ItemUse>();
    // Both caskets share OpenBox. The info type passed in picks the pool the runes are drawn from
    // and also labels the answer to the client.
    scope_ += use.effects.Register(
        kRuneBoxUse, [this](Player& player, const ItemConfig& config, int64_t num) {
          return OpenBox(player, config, num, RUNE_SYSTEM_INFO_TYPE_OPEN_BOX_INFO);
        });
    scope_ += use.effects.Register(
        kEssenceBoxUse, [this](Player& player, const ItemConfig& config, int64_t num) {
          return OpenBox(player, config, num, RUNE_SYSTEM_INFO_TYPE_OPEN_JINGHUA_BOX_INFO);
        });
    // The floor passed is the sky pavilion's: a floor cleared there opens slots and recipes here.
    scope_ += Use<FuBenPanel>().run_done.Connect([this](Player& player, FuBenPanel::HallRun run) {
      // Other halls do not touch the runes. FollowTower reads the floor from TowerState, so that
      // state must already hold the new floor when the signal fires. Opening a slot alters no worn
      // rune, so sending the other info is enough and no recalculation is needed.
      if (run != FuBenPanel::HallRun::kSkyFloor) return;
      FuWenState& state = player.State<FuWenState>();
      FollowTower(player, state);
      player.Send(state.other);
    });
  }

  void OnEnter(Player& player) override {
    FuWenState& state = player.State<FuWenState>();
    // Only a state without slots is set up, so a saved one keeps its runes. The floor is followed
    // on every entry, which also picks up floors that were passed before this state existed.
    if (state.slots.empty()) Init(player, state);
    FollowTower(player, state);
    SendAll(player, state);
  }

 private:
  const FuWenSheets& Rows() const { return Table<FuWenTable>(); }
  const FuWenOtherRow& Other() const {
    // The fallback row is returned by reference, so it must outlive the call, hence the static.
    static const FuWenOtherRow kNone{};
    const FuWenOtherRow* row = At(Rows().other, 0);
    return row ? *row : kNone;
  }
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }

  // Finds the row by type, level and quality together. Null means the table has no such rune at
  // that level, which LevelUp uses to recognise the top level.
  const RuneAttrRow* Attr(int type, int level, int quality) const {
    for (const RuneAttrRow& row : Rows().rune_attr) {
      if (row.types == type && row.level == level && row.quality == quality) return &row;
    }
    return nullptr;
  }
  int TopLevel(int type, int quality) const {
    // The search starts at 1, so a type and quality without rows still gives a valid level to
    // store in a rune.
    int top = 1;
    for (const RuneAttrRow& row : Rows().rune_attr) {
      if (row.types == type && row.quality == quality) top = std::max(top, row.level);
    }
    return top;
  }
  const RuneRealIdRow* Real(int rune_id) const {
    return FindBy(Rows().real_id_list, &RuneRealIdRow::rune_id, rune_id);
  }

  // The floor passed, and the slots it opens: slot i opens at the floor of the table's row i.
  // A slot once open stays open.
  void FollowTower(Player& player, FuWenState& state) const {
    state.other.pass_layer = player.State<TowerState>().level;
    const std::vector<RuneSlotOpenRow>& opens = Rows().rune_slot_open;
    for (size_t slot = 0; slot < opens.size() && slot < static_cast<size_t>(kSlots); ++slot) {
      // Bits are only ever added. With need_pass_layer values of 0, 0 and 10 and floor 12 passed,
      // bits 0 to 2 are set, giving 0b111, and a lower floor later clears none of them.
      if (opens[slot].need_pass_layer <= state.other.pass_layer)
        state.other.rune_slot_open_flag |= 1U << slot;
    }
  }

  // The veteran has eight slots filled, the special slot empty, and a bag worth sorting.
  void Init(Player& player, FuWenState& state) {
    state.slots.assign(kSlots, RuneGridRecord{});
    state.awaken.assign(kAwakenSlots, RuneAwakenRecord{});
    // The first free hunt is due at once, since Hunt accepts a time that is not later than now.
    state.other.next_free_xunbao_timestamp = Now();
    // A new player starts with slots 0 and 1 open, whatever floors the table asks for them.
    state.other.rune_slot_open_flag = 0b11;
    if (!player.role.is_veteran) return;
    const int types[kAwakenSlots] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int slot = 0; slot < kAwakenSlots; ++slot) {
      // Levels run 4, 6, 8 and so on, while qualities repeat 0, 1, 2. Slot 3, for example, gets
      // type 4, quality 0 and level 10. The types are all different, which keeps the rule that
      // Inlay enforces.
      state.slots[slot] = {.type = types[slot], .quality = slot % 3, .level = 4 + slot * 2};
      state.awaken[slot] = {.gongji = 40 * slot, .fangyu = 25 * slot, .maxhp = 300 * slot};
    }
    // The last filled slot holds a rune at its top level, so that the panel's top-level look is
    // there to see.
    RuneGridRecord& top = state.slots[kAwakenSlots - 1];
    top.level = TopLevel(top.type, top.quality);
    const RuneBagRecord bag[] = {
        {.type = 1, .quality = 2, .level = 1},  {.type = 2, .quality = 0, .level = 1},
        {.type = 2, .quality = 1, .level = 2},  {.type = 3, .quality = 0, .level = 1},
        {.type = 5, .quality = 0, .level = 1},  {.type = 5, .quality = 1, .level = 1},
        {.type = 9, .quality = 0, .level = 1},  {.type = 9, .quality = 1, .level = 1},
        {.type = 10, .quality = 0, .level = 1}, {.type = 10, .quality = 0, .level = 1},
        {.type = 11, .quality = 1, .level = 3}, {.type = 12, .quality = 0, .level = 1},
        {.type = 4, .quality = 3, .level = 1},  {.type = 6, .quality = 2, .level = 1},
        {.type = 7, .quality = 0, .level = 1},  {.type = 8, .quality = 1, .level = 1},
        {.type = 1, .quality = 0, .level = 1},  {.type = 3, .quality = 1, .level = 1}};
    // Going through Put gives the runes their indexes, 0 to 17 in an empty bag.
    for (const RuneBagRecord& rune : bag) Put(state, rune);
    // This replaces the whole record, including the start values set above and the floor passed.
    // FollowTower has to run afterwards to put the floor back.
    state.other = {.rune_jinghua = 6000,
                   .rune_suipian = 900,
                   .magic_crystal = 1500,
                   .suipian = {120, 80},
                   .next_free_xunbao_timestamp = Now() + kVeteranFreeHuntIn,
                   .rune_slot_open_flag = kAllSlotsOpen,
                   .rune_awaken_times = 12};
  }

  // Into the first hole, else at the end; false when the bag is full.
  static bool Put(FuWenState& state, RuneBagRecord rune) {
    // A reused hole passes its own index on to the new rune, so index and place stay equal. A rune
    // added at the end takes the old size as its index. That push_back can move the whole list, so
    // pointers from BagAt must not be used after a call to Put.
    for (RuneBagRecord& place : state.bag) {
      if (place.type >= 0) continue;
      rune.index = place.index;
      place = rune;
      return true;
    }
    // The limit counts holes too, but it is reached only after the loop has found none, so here
    // the size equals the number of runes held.
    if (std::ssize(state.bag) >= kBagSize) return false;
    rune.index = static_cast<int>(state.bag.size());
    state.bag.push_back(rune);
    return true;
  }

  static int FreeRoom(const FuWenState& state) {
    const auto holes = std::count_if(state.bag.begin(), state.bag.end(),
                                     [](const RuneBagRecord& rune) { return rune.type < 0; });
    // Room is what the list can still grow by plus its holes. With 18 records of which 3 are
    // holes, that is 200 - 18 + 3 = 185.
    return static_cast<int>(kBagSize - std::ssize(state.bag) + holes);
  }

  // The runes set in the slots at their levels, and what awakening has added to each slot.
  Attribute Attributes(Player& player) const {
    const FuWenState& state = player.State<FuWenState>();
    Attribute total;
    for (const RuneGridRecord& rune : state.slots) {
      // An empty slot, or a rune that the table does not list, adds nothing. A row carries two
      // typed attributes, and both are added.
      const RuneAttrRow* row = rune.type >= 0 ? Attr(rune.type, rune.level, rune.quality) : nullptr;
      if (!row) continue;
      AddTyped(total, kRuneAttributes, row->attr_type_0, row->add_attributes_0);
      AddTyped(total, kRuneAttributes, row->attr_type_1, row->add_attributes_1);
    }
    // Awakening gains count for every slot record, whether or not a rune sits in the slot at the
    // moment.
    for (const RuneAwakenRecord& awakened : state.awaken) total += RowAttributes(awakened);
    return total;
  }

  // ---- What goes to the client ----

  // Each change of the slots changes the role's attributes too.
  void SendSlots(Player& player, const FuWenState& state) {
    player.Send(
        SCRuneSystemRuneGridInfo{.rune_grid = state.slots, .rune_grid_awaken = state.awaken});
    Use<Roles>().Recalculate(player);
  }
  static void SendBag(Player& player, const FuWenState& state) {
    player.Send(SCRuneSystemBagInfo{.info_type = RUNE_SYSTEM_INFO_TYPE_ALL_BAG_INFO,
                                    .bag_list = state.bag});
  }
  void SendAll(Player& player, const FuWenState& state) {
    SendSlots(player, state);
    player.Send(state.other);
    SendBag(player, state);
  }

  // ---- Requests ----

  void OnRequest(Player& player, const CSRuneSystemReq& request) {
    // Routes by request type, and the meaning of the params depends on it. For hunts param1 == 1
    // means gold may be paid, for awakening param2 == 1 does. A type without a case here gets no
    // answer.
    FuWenState& state = player.State<FuWenState>();
    switch (request.req_type) {
      case RUNE_SYSTEM_REQ_TYPE_ALL_INFO:
        return SendAll(player, state);
      case RUNE_SYSTEM_REQ_TYPE_BAG_ALL_INFO:
        return SendBag(player, state);
      case RUNE_SYSTEM_REQ_TYPE_XUNBAO_ONE:
        return Hunt(player, state, 1, request.param1 == 1);
      case RUNE_SYSTEM_REQ_TYPE_XUNBAO_TEN:
        return Hunt(player, state, kTenHunts, request.param1 == 1);
      case RUNE_SYSTEM_REQ_TYPE_SET_RUAN:
        return Inlay(player, state, request.param1, request.param2);
      case RUNE_SYSTEM_REQ_TYPE_UPLEVEL:
        return LevelUp(player, state, request.param1);
      case RUNE_SYSTEM_REQ_TYPE_CONVERT:
        return Convert(player, state, request.param1);
      case RUNE_SYSTEM_REQ_TYPE_COMPOSE:
        return Compose(player, state, request);
      case RUNE_SYSTEM_REQ_TYPE_AWAKEN:
        return Awaken(player, state, request.param1, request.param2 == 1);
      // Awaken stores its gain without recalculating the role. This request does that through
      // SendSlots, so the gain then shows in the attributes.
      case RUNE_SYSTEM_REQ_TYPE_AWAKEN_CALC_REQ:
        return SendSlots(player, state);
    }
  }

  // Free first, then hunt items, then gold when the player agreed to pay it.
  void Hunt(Player& player, FuWenState& state, int times, bool pays_gold) {
    // Room is checked for the full count before anything is paid, so a ten-hunt with nine free
    // places is refused at no cost.
    if (FreeRoom(state) < times) return player.Refuse("The rune bag is full.");
    const FuWenOtherRow& other = Other();
    // Only a single hunt can be free, and then neither items nor gold are touched. The next one is
    // due 6 * 3600 = 21600 seconds after this hunt, not after the time it became due.
    if (times == 1 && state.other.next_free_xunbao_timestamp <= Now()) {
      state.other.next_free_xunbao_timestamp = Now() + kFreeHuntWait;
    } else {
      const int cost = times == 1 ? other.xunbao_one_consume_num : other.xunbao_ten_consume_num;
      const int64_t held = Bag::Count(player, other.xunbao_consume_itemid);
      // Gold covers just the shortfall. With a cost of 10 and 4 held, missing is 6, so the gold
      // paid is 6 times the unit price and the 4 items are taken. With 15 held, missing is 0 and
      // 10 are taken.
      const int64_t missing = std::max<int64_t>(0, cost - held);
      if (missing > 0 && !pays_gold) return player.Refuse("Not enough rune compasses.");
      if (missing > 0 && !Use<Roles>().Spend(player, Money::kGold, missing * other.xunbao_gold))
        return;
      if (held > 0 &&
          !Use<Bag>().Take(player, other.xunbao_consume_itemid, std::min<int64_t>(held, cost))) {
        return;
      }
    }
    SCRuneSystemBagInfo result{.info_type = RUNE_SYSTEM_INFO_TYPE_RUNE_XUNBAO_INFO};
    const std::vector<RuneRealIdRow> pool = HuntPool(state);
    for (int hunt = 0; hunt < times && !pool.empty(); ++hunt) {
      // Each draw gives every pool entry the same chance and leaves it in the pool, so one batch
      // can win the same rune more than once.
      const RuneRealIdRow& rune =
          pool[static_cast<size_t>(server_.Rng().Int(0, static_cast<int>(pool.size()) - 1))];
      RuneBagRecord won{.type = rune.type, .quality = rune.quality, .level = 1};
      if (Put(state, won)) result.bag_list.push_back(won);
    }
    Random& rng = server_.Rng();
    // The fragments are rolled once and multiplied, so a ten-hunt that rolls 3 gives 30 and not
    // the sum of ten rolls. A free hunt earns them as well.
    const int64_t fragments =
        rng.Int(other.rune_suipian_num_low, other.rune_suipian_num_high) * int64_t{times};
    state.other.rune_suipian += fragments;
    // Holds the gain of this hunt alone, beside the running total in rune_suipian.
    state.other.suipian = {fragments};
    state.other.magic_crystal += other.xunbao_one_magic_crystal * times;
    player.Send(result);
    SendBag(player, state);
    player.Send(state.other);
  }

  // A rune casket holds hunted runes, an essence casket essence runes; both hold magic crystals.
  // The runes go to the rune bag, so a bag without room for all of them refuses.
  bool OpenBox(Player& player, const ItemConfig& config, int64_t num, RUNE_SYSTEM_INFO_TYPE kind) {
    FuWenState& state = player.State<FuWenState>();
    // A negative param1 counts as zero. A casket with param1 of 2, opened 5 times, needs room for
    // 10 runes. A refusal returns false before anything in the state has changed.
    const int64_t runes = std::max<int64_t>(0, config.param1) * num;
    if (runes > FreeRoom(state)) {
      player.Refuse("The rune bag is full.");
      return false;
    }
    std::vector<RuneRealIdRow> pool;
    if (kind == RUNE_SYSTEM_INFO_TYPE_OPEN_BOX_INFO) {
      pool = HuntPool(state);
    } else {
      for (const RuneRealIdRow& real : Rows().real_id_list) {
        if (real.type == Other().rune_jinghua_types) pool.push_back(real);
      }
    }
    // The magic crystals do not depend on the draw. They are granted even when the casket holds no
    // runes or its pool is empty.
    SCRuneSystemBagInfo result{.info_type = kind,
                               .hunjing_num = std::max<int64_t>(0, config.param2) * num,
                               .item_id = config.id};
    for (int64_t rune = 0; rune < runes && !pool.empty(); ++rune) {
      const RuneRealIdRow& drawn =
          pool[static_cast<size_t>(server_.Rng().Int(0, static_cast<int>(pool.size()) - 1))];
      RuneBagRecord won{.type = drawn.type, .quality = drawn.quality, .level = 1};
      if (Put(state, won)) result.bag_list.push_back(won);
    }
    state.other.magic_crystal += result.hunjing_num;
    player.Send(result);
    SendBag(player, state);
    player.Send(state.other);
    return true;
  }

  // The runes unlocked up to the floor passed, of the lower qualities.
  std::vector<RuneRealIdRow> HuntPool(const FuWenState& state) const {
    std::vector<RuneRealIdRow> pool;
    // The config layer caps the floor. With floor 50 passed and a cap of 30, entries opening above
    // 30 stay out of the pool.
    const int floor = std::min(state.other.pass_layer, Other().rune_open_need_layer);
    for (const RuneFetchCfgRow& fetch : Rows().rune_fetch) {
      const RuneRealIdRow* real = Real(fetch.rune_id);
      if (fetch.pandect >= 1 && fetch.in_layer_open <= floor && real &&
          real->quality <= kHighestHuntQuality) {
        pool.push_back(*real);
      }
    }
    // Essence runes join whatever the floor or quality. The pool is drawn from evenly by entry, so
    // a rune that both loops add would have twice the chance of the others.
    for (const RuneRealIdRow& real : Rows().real_id_list) {
      if (real.type == Other().rune_jinghua_types) pool.push_back(real);
    }
    return pool;
  }

  // A hole counts as no rune, so callers need a single null check. The pointer leads into the bag
  // itself, and writing through it changes the state.
  RuneBagRecord* BagAt(FuWenState& state, int position) {
    RuneBagRecord* rune = At(state.bag, position);
    return rune && rune->type >= 0 ? rune : nullptr;
  }

  // The slot's old rune takes the place the new one left.
  void Inlay(Player& player, FuWenState& state, int position, int slot) {
    RuneBagRecord* rune = BagAt(state, position);
    if (!rune || slot < 0 || slot >= kSlots) return;
    if (((state.other.rune_slot_open_flag >> slot) & 1U) == 0)
      return player.Refuse("That slot is locked.");
    const bool special = rune->type == Other().rune_special;
    // The special rune and the special slot must go together. A special rune for slot 3 compares
    // true with false and is refused, and so is an ordinary rune for slot 8. Essence runes fit no
    // slot and serve only to be decomposed or composed.
    if (special != (slot == kSpecialSlot) || rune->type == Other().rune_jinghua_types) {
      return player.Refuse("That rune does not fit that slot.");
    }
    for (int other = 0; other < kSlots; ++other) {
      // The target slot is left out of the comparison, so a rune may replace one of its own kind,
      // for instance with a better quality.
      if (other != slot && state.slots[other].type == rune->type) {
        return player.Refuse("A rune of that kind is set already.");
      }
    }
    // The copy is needed because the slot is overwritten before the old rune goes to the bag. The
    // bag record keeps its index. If the slot was empty, its negative type goes over too and turns
    // the place into a hole.
    const RuneGridRecord old = state.slots[slot];
    state.slots[slot] = {.type = rune->type, .quality = rune->quality, .level = rune->level};
    *rune = {.index = rune->index, .type = old.type, .quality = old.quality, .level = old.level};
    SendSlots(player, state);
    SendBag(player, state);
    player.Send(state.other);
  }

  void LevelUp(Player& player, FuWenState& state, int slot) {
    RuneGridRecord* rune = At(state.slots, slot);
    if (!rune || rune->type < 0) return;
    const RuneAttrRow* row = Attr(rune->type, rune->level, rune->quality);
    // The price stands in the row of the current level, while the next level's row only has to
    // exist. Going from 4 to 5 costs what row 4 says, and a rune without a row 5 is at its top.
    if (!row || !Attr(rune->type, rune->level + 1, rune->quality))
      return player.Refuse("That rune is at its top level.");
    if (state.other.rune_jinghua < row->uplevel_need_jinghua)
      return player.Refuse("Not enough rune essence.");
    state.other.rune_jinghua -= row->uplevel_need_jinghua;
    ++rune->level;
    SendSlots(player, state);
    player.Send(state.other);
  }

  void Convert(Player& player, FuWenState& state, int rune_id) {
    const RuneFetchCfgRow* fetch = FindBy(Rows().rune_fetch, &RuneFetchCfgRow::rune_id, rune_id);
    const RuneRealIdRow* real = Real(rune_id);
    // A price of 1 or less marks a rune that cannot be had by exchange, and the request is dropped
    // without a message.
    if (!fetch || !real || fetch->convert_consume_rune_suipian <= 1) return;
    if (fetch->in_layer_open > state.other.pass_layer) return player.Refuse("Climb higher first.");
    if (state.other.rune_suipian < fetch->convert_consume_rune_suipian)
      return player.Refuse("Not enough rune fragments.");
    const RuneBagRecord rune{.type = real->type, .quality = real->quality, .level = 1};
    // Put comes before the payment, so a full bag costs no fragments.
    if (!Put(state, rune)) return player.Refuse("The rune bag is full.");
    state.other.rune_suipian -= fetch->convert_consume_rune_suipian;
    player.Send(
        SCRuneSystemBagInfo{.info_type = RUNE_SYSTEM_INFO_TYPE_CONVERT_INFO, .bag_list = {rune}});
    SendBag(player, state);
    player.Send(state.other);
  }

  // The rune at a place: a slot (flag 0) or a bag position (flag 1).
  std::optional<int> RuneIdAt(FuWenState& state, int position, int place) {
    int type = -1;
    int quality = 0;
    if (place == 0) {
      const RuneGridRecord* slot = At(state.slots, position);
      if (!slot || slot->type < 0) return std::nullopt;
      type = slot->type;
      quality = slot->quality;
    } else {
      const RuneBagRecord* rune = BagAt(state, position);
      if (!rune) return std::nullopt;
      type = rune->type;
      quality = rune->quality;
    }
    // Turns type and quality back into the rune id that recipes use. The level plays no part, so a
    // rune at level 10 matches a recipe just as one at level 1 does.
    for (const RuneRealIdRow& row : Rows().real_id_list) {
      if (row.type == type && row.quality == quality) return row.rune_id;
    }
    return std::nullopt;
  }

  void Compose(Player& player, FuWenState& state, const CSRuneSystemReq& request) {
    if (request.param1 == request.param3 && request.param2 == request.param4) {
      return player.Refuse("A rune cannot be used twice.");
    }
    const std::optional<int> first = RuneIdAt(state, request.param1, request.param2);
    const std::optional<int> second = RuneIdAt(state, request.param3, request.param4);
    if (!first || !second) return player.Refuse("A rune of the recipe is missing.");
    const auto recipe = std::find_if(Rows().rune_compose.begin(), Rows().rune_compose.end(),
                                     [&](const RuneComposeRow& row) {
                                       // The order of the two runes does not matter: a recipe for
                                       // 5 and 7 also accepts 7 and 5.
                                       return (row.rune1_id == *first && row.rune2_id == *second) ||
                                              (row.rune1_id == *second && row.rune2_id == *first);
                                     });
    // Null covers both a missing recipe and a product without an id row. Past the check below,
    // recipe is known to point at a real row.
    const RuneRealIdRow* product =
        recipe == Rows().rune_compose.end() ? nullptr : Real(recipe->get_rune_id);
    if (!product) return player.Refuse("Those runes make nothing.");
    if (state.other.magic_crystal < recipe->magic_crystal_num)
      return player.Refuse("Not enough magic crystal.");
    // Two worn runes free no place in the bag for what they make.
    const bool frees_bag = request.param2 != 0 || request.param4 != 0;
    if (!frees_bag && FreeRoom(state) == 0) return player.Refuse("The rune bag is full.");
    state.other.magic_crystal -= recipe->magic_crystal_num;
    // The ingredients go before the product is put in. With all 200 places taken and one
    // ingredient from the bag, its hole is where the product lands. The product starts at level 1,
    // and essence spent on the ingredients is not returned.
    for (const auto& [position, place] :
         {std::pair{request.param1, request.param2}, std::pair{request.param3, request.param4}}) {
      if (place == 0) {
        state.slots[position] = RuneGridRecord{};
      } else {
        state.bag[position].type = -1;
      }
    }
    if (!Put(state, {.type = product->type, .quality = product->quality, .level = 1})) return;
    SendSlots(player, state);
    SendBag(player, state);
    player.Send(state.other);
  }

  // Each batch is decomposed at once; the last one's answer shows it all.
  void OnDispose(Player& player, const CSRuneSystemOneKeyDisposeReq& request) {
    FuWenState& state = player.State<FuWenState>();
    for (const int index : request.index_list) {
      RuneBagRecord* rune = BagAt(state, index);
      // A rune already decomposed is a hole by now, so an index repeated in the list pays out
      // once.
      if (!rune) continue;
      if (const RuneAttrRow* row = Attr(rune->type, rune->level, rune->quality)) {
        state.other.rune_jinghua += row->dispose_fetch_jinghua;
        state.other.magic_crystal += row->dispose_fetch_mojing;
      }
      rune->type = -1;
      rune->level = 0;
    }
    // A non-zero flag means that more batches follow, so the client gets nothing yet. The gains
    // are already stored, and the batch with zero sends the totals.
    if (request.is_need_dispose != 0) return;
    SendBag(player, state);
    player.Send(state.other);
  }

  // The wheel the client draws: its stage follows the sky pavilion's floor passed, as the
  // client's does, so that the drawn place names the kind the player sees there.
  std::vector<RuneAwakenTypeRow> Wheel(Player& player) const {
    const int floor = player.State<TowerState>().level;
    const int stage = floor >= Other().rune_awaken_need_layer ? 1 : 0;
    std::vector<RuneAwakenTypeRow> rows;
    std::optional<int> layer;
    for (const RuneAwakenTypeRow& row : Rows().awaken_type) {
      // The first row at or above the stage fixes the layer, and then the rows of that layer alone
      // are taken, in table order. If the table holds only layer 1, stage 0 uses it as well. A
      // table without a layer that high gives an empty wheel.
      if (!layer && row.layer >= stage) layer = row.layer;
      if (layer && row.layer == *layer) rows.push_back(row);
    }
    return rows;
  }

  void Awaken(Player& player, FuWenState& state, int slot, bool pays_gold) {
    if (slot < 0 || slot >= kAwakenSlots || state.slots[slot].type < 0) return;
    // The price row is found by the awakenings done so far over all slots, with both ends
    // included. A row from 0 to 9 thus prices the first ten.
    const auto cost =
        std::find_if(Rows().awaken_cost.begin(), Rows().awaken_cost.end(), [&](const auto& row) {
          return row.min_times <= state.other.rune_awaken_times &&
                 state.other.rune_awaken_times <= row.max_times;
        });
    const std::vector<RuneAwakenTypeRow> wheel = Wheel(player);
    // An awakening that does not happen is answered with the no-draw value, which stops the
    // client's wheel where it stands.
    const auto no_draw = [&player] {
      player.Send(SCRuneSystemRuneGridAwakenInfo{.awaken_seq = kRuneNoAwakenDraw});
    };
    if (cost == Rows().awaken_cost.end() || wheel.empty()) {
      player.Refuse("Awakening is at its end.");
      return no_draw();
    }
    const bool paid = pays_gold ? Use<Roles>().Spend(player, Money::kGold, cost->gold_cost)
                                : Use<Bag>().Take(player, cost->common_awaken_item.item_id,
                                                  cost->common_awaken_item.num);
    // The count rises only after payment, so a failed payment does not move the player into a
    // dearer row.
    if (!paid) return no_draw();
    ++state.other.rune_awaken_times;
    // The draw counts from 1 for the client, so the row is at seq - 1: a draw of 3 reads wheel[2].
    // The wheel must keep its table order for the number to name the right place.
    const int seq = server_.Rng().Int(1, static_cast<int>(wheel.size()));
    RuneAwakenRecord& grown = state.awaken[slot];
    switch (wheel[static_cast<size_t>(seq - 1)].awaken_type) {
      case 1:
        grown.gongji += 30;
        break;
      case 2:
        grown.fangyu += 20;
        break;
      case 3:
        grown.maxhp += 250;
        break;
      case 4:
        grown.add_per += 50;
        break;
      case 8:
        grown.fa_fangyu += 20;
        break;
      case 9:
        grown.po_jia += 15;
        break;
      default:
        break;
    }
    player.Send(SCRuneSystemRuneGridAwakenInfo{.awaken_seq = seq, .is_need_recalc = 1});
    player.Send(state.other);
  }
};

}  // namespace

REGISTER_FEATURE(FuWen);

}  // namespace corvanth::practice
