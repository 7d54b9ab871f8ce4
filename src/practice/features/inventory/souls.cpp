/*
 * Keeps souls in numbered slots and a bag, with a purse of score and stones, and turns the worn
 * souls into a bonus for the role. Operations follow one pattern: copy the state, let a method
 * change or refuse, then have SendChanges compare the two and send what differs. The bonus is
 * recalculated only when the slots differ. Soul items and both kinds of stone arrive through
 * entries in Bag's `own_bags`. The full state is sent only when the client asks for it.
 */
#include "framework/tables/soul_table.h"
#include "practice/core/row_attributes.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/soul.h"

namespace corvanth::practice {
namespace {

constexpr int kBagSize = COMMON_CONSTS::MAX_JUHUN_COUNT;

// By attribute type. The rates of defence and dodge have no counterpart here.
constexpr TypedAttribute kAttributes[] = {
    {1, &Attribute::gong_ji},
    {2, &Attribute::per_gongji},
    {3, &Attribute::fang_yu},
    {5, &Attribute::max_hp},
    {6, &Attribute::per_maxhp},
    {7, &Attribute::po_jia},
    {8, &Attribute::per_pojia_jiacheng},
    {9, &Attribute::per_baoji},
    {10, &Attribute::ming_zhong},
    {11, &Attribute::shan_bi},
    {13, &Attribute::bao_ji},
    {14, &Attribute::jian_ren},
    {15, &Attribute::per_shanghai_add},
    {16, &Attribute::per_shanghai_reduce},
};

// A free place in the bag is an index missing from the map, while an empty slot is a soul with
// `item_id` 0. Code that empties a bag entry must therefore also erase it, or the place counts as
// taken.
struct SoulState {
  static constexpr std::string_view kSaveName = "souls";
  SCJuhunScoreInfo purse;
  std::array<WornSoul, kSoulSlotCount> slots{};
  std::map<int, WornSoul> bag;
  FIELDS(purse, slots, bag)

  void Init(Role& role) {
    if (!role.is_veteran) return;
    purse = {.hun_score = 48'000, .hun_stone_num = 120, .godsoul_stone_num = 45};
    slots = {{{3, 6}, {7, 4}, {12, 8}, {42, 3}}};
    for (const int id :
         {20, 4, 16, 15, 11, 19, 23, 27, 31, 41, 51, 2, 6, 10, 18, 22, 1, 5, 9, 25, 29, 129, 130}) {
      // The size before insertion is the new key, so the 23 souls get indexes 0 to 22 without
      // gaps.
      bag[static_cast<int>(bag.size())] = {id, 1};
    }
  }
};

// Soul gathering. A soul that finds the bag full becomes score, if the player has asked for that.
class Souls : public Feature {
 public:
  explicit Souls(Server& server) : Feature(server) {
    On(&Souls::OnOperate);
    On(&Souls::OnDestroy);
    scope_ += Use<Roles>().AddBonus(CapabilityType::kSoul,
                                    [this](Player& player) { return Attributes(player); });
    scope_ += Use<Bag>().own_bags.Add(
        {.holds = [this](int item_id) { return SoulOfItem(item_id) != nullptr; },
         .receive = [this](Player& player,
                           const ItemDataWrapper& item) { Receive(player, item); }});
    AddStones(Sheets().other.stuff1_id, &SCJuhunScoreInfo::hun_stone_num);
    AddStones(Sheets().other.stuff2_id, &SCJuhunScoreInfo::godsoul_stone_num);
  }

 private:
  const SoulTable& Sheets() const { return Table<SoulTable>(); }
  // Null means that the table has no row for that id at that level. Callers use this to pass over
  // empty slots, and Raise to recognise the highest level.
  const SoulRow* RowOf(WornSoul soul) const {
    return Sheets().SetJuHunItemId(soul.item_id, soul.level);
  }
  const SoulItemRow* SoulOfItem(int item_id) const {
    return FindBy(Sheets().soul_items, &SoulItemRow::item_id, item_id);
  }

  // One method serves both stones: the member pointer picks the purse counter that receiving,
  // counting and taking work on. The lambdas capture by value because they outlive this call.
  // Taking is adding a negative number.
  void AddStones(int stone_id, int64_t SCJuhunScoreInfo::*count) {
    const auto add = [count](Player& player, int64_t num) {
      player.State<SoulState>().purse.*count += num;
      player.Send(player.State<SoulState>().purse);
    };
    scope_ += Use<Bag>().own_bags.Add(
        {.holds = [stone_id](int item_id) { return item_id == stone_id; },
         .receive = [add](Player& player, const ItemDataWrapper& item) { add(player, item.num); },
         .count = [count](Player& player, int) { return player.State<SoulState>().purse.*count; },
         .take = [add](Player& player, int, int64_t num) { add(player, -num); }});
  }

  void Receive(Player& player, const ItemDataWrapper& item) {
    // A full copy, not a reference, since SendChanges needs the state as it was before the souls
    // were stowed.
    const SoulState before = player.State<SoulState>();
    for (int64_t given = 0; given < std::min<int64_t>(item.num, kBagSize); ++given) {
      Stow(player.State<SoulState>(), {SoulOfItem(item.item_id)->hun_id, 1});
    }
    SendChanges(player, before);
  }

  // A refused operation has changed nothing, so SendChanges then sends just the purse. Upgrading
  // reads its slot from `param_2`, while taking off reads it from `param_1`.
  void OnOperate(Player& player, const CSJuhunOperaReq& request) {
    SoulState& state = player.State<SoulState>();
    const SoulState before = state;
    switch (request.opera_type) {
      case JUHUN_REQ_TYPE_ALL_INFO:
        return SendAll(player);
      case JUHUN_REQ_TYPE_PUT_ON:
        PutOn(player, request.param_1, request.param_2);
        break;
      case JUHUN_REQ_TYPE_TAKE_OFF:
        TakeOff(player, request.param_1);
        break;
      case JUHUN_REQ_TYPE_UPGRADE:
        Raise(player, request.param_2);
        break;
      case JUHUN_REQ_TYPE_DESTROY:
        Destroy(state, request.param_1);
        break;
      case JUHUN_REQ_TYPE_DECOMBINE:
        Split(player, request.param_1 == 1, request.param_2);
        break;
      case JUHUN_REQ_TYPE_COMBINE:
        Combine(player, request.param_1);
        break;
      case JUHUN_REQ_TYPE_BACKPACK_FULL_AUTO_DESTROY:
        // The request is inverted: 0 switches the automatic destruction on, any other value
        // switches it off.
        state.purse.backpack_full_auto_destroy = request.param_1 == 0 ? 1 : 0;
        break;
    }
    SendChanges(player, before);
  }

  void OnDestroy(Player& player, const CSJuhunReqDestroy& request) {
    const SoulState before = player.State<SoulState>();
    // Erasing from the map does not shift other indexes, so the list stays valid throughout. An
    // index named twice is gone the second time and is ignored by Destroy.
    for (const int index : request.destroy_backpack_index_list) {
      Destroy(player.State<SoulState>(), index);
    }
    SendChanges(player, before);
  }

  void PutOn(Player& player, int index, int slot) {
    SoulState& state = player.State<SoulState>();
    // `contains` comes first because operator[] would create an empty entry for an unknown index.
    const SoulRow* soul = state.bag.contains(index) ? RowOf(state.bag[index]) : nullptr;
    if (!soul || soul->Attrs().empty() || !At(state.slots, slot)) return;
    if (player.role.level < Sheets().OpeningLevel(slot)) {
      return player.Refuse("That slot is not open yet.");
    }
    if ((soul->is_core_hun != 0) != (slot == kCoreSoulSlot)) {
      return player.Refuse("The core slot takes core souls, and they go nowhere else.");
    }
    for (int other = 0; other < kSoulSlotCount; ++other) {
      const SoulRow* worn = RowOf(state.slots[other]);
      // The target slot is left out of the comparison, as its soul is about to leave in the swap.
      if (other != slot && worn && worn->SharesAttrWith(*soul)) {
        return player.Refuse("You wear a soul with that attribute already.");
      }
    }
    std::swap(state.bag[index], state.slots[slot]);
    // If the slot was empty, the swap has put an empty soul into the bag, and it must go to free
    // the index. Otherwise the old soul now lies where the new one was, which is why no room is
    // checked.
    if (state.bag[index].item_id == 0) state.bag.erase(index);
  }

  // Tells the player itself when there is no room, so callers just return. It counts entries, so a
  // bag already above its size is refused too.
  static bool HasRoom(Player& player, size_t souls) {
    if (player.State<SoulState>().bag.size() + souls <= kBagSize) return true;
    player.Refuse("Make room in your soul bag first.");
    return false;
  }

  void TakeOff(Player& player, int slot) {
    SoulState& state = player.State<SoulState>();
    WornSoul* worn = At(state.slots, slot);
    if (worn && worn->item_id != 0 && HasRoom(player, 1)) Stow(state, std::exchange(*worn, {}));
  }

  void Raise(Player& player, int slot) {
    SoulState& state = player.State<SoulState>();
    WornSoul* worn = At(state.slots, slot);
    const SoulRow* soul = worn ? RowOf(*worn) : nullptr;
    const SoulGradeRow* grade = soul ? Sheets().GradeOf(*soul) : nullptr;
    if (!grade) return;
    // A missing row for the next level marks the peak, and it is tested before any score is taken.
    if (!RowOf({soul->hun_id, soul->level + 1})) return player.Refuse("That soul is at its peak.");
    if (state.purse.hun_score < grade->upgrade_need_hun_score) {
      return player.Refuse("You do not have enough soul score.");
    }
    state.purse.hun_score -= grade->upgrade_need_hun_score;
    ++worn->level;
  }

  // Pays out the score held by the soul at its level and frees the index. Synthesised souls are
  // left alone; Split takes those apart by their recipe. The state is a parameter so that this
  // also works on the copy that Combine prepares.
  void Destroy(SoulState& state, int index) const {
    const SoulRow* soul = state.bag.contains(index) ? RowOf(state.bag[index]) : nullptr;
    if (!soul || soul->IsSynthesised()) return;
    state.purse.hun_score += soul->contain_hun_score;
    state.bag.erase(index);
  }

  void Split(Player& player, bool is_worn, int position) {
    SoulState& state = player.State<SoulState>();
    WornSoul* held = is_worn ? At(state.slots, position) : Find(state.bag, position);
    const SoulRow* soul = held ? RowOf(*held) : nullptr;
    const SoulRecipeRow* recipe = soul ? Sheets().SetHeChengCailiao(soul->hun_id) : nullptr;
    // Room is needed for the whole material list, including ids of 0, and the place that a bag
    // soul is about to free is not counted in.
    if (!recipe || !HasRoom(player, recipe->Materials().size())) return;
    *held = {};
    if (!is_worn) state.bag.erase(position);
    // Score and stones come back in full, and the materials below return at level 1, since the
    // score already covers the levels.
    state.purse.hun_score += soul->contain_hun_score;
    state.purse.hun_stone_num += recipe->hun_stone_num;
    state.purse.godsoul_stone_num += recipe->godsoul_stone_num;
    for (const int id : recipe->Materials()) {
      if (id != 0) Stow(state, {id, 1});
    }
  }

  // The lowest of the bag, and a worn one only if the bag has none.
  static WornSoul* FindMaterial(SoulState& state, int id) {
    WornSoul* lowest = nullptr;
    for (auto& [index, soul] : state.bag) {
      // The map runs by ascending index and the comparison is strict, so among equal levels the
      // lowest index is taken.
      if (soul.item_id == id && (!lowest || soul.level < lowest->level)) lowest = &soul;
    }
    return lowest ? lowest : FindBy(state.slots, &WornSoul::item_id, id);
  }

  // The score that went into the materials' levels comes back.
  void Combine(Player& player, int seq) {
    const SoulRecipeRow* recipe = FindBy(Sheets().combine_cfg, &SoulRecipeRow::seq, seq);
    if (!recipe || !HasRoom(player, 1)) return;
    // All work is done on a copy that replaces the state only at the end. A refusal halfway
    // through the materials thus leaves souls, score and stones as they were.
    SoulState after = player.State<SoulState>();
    after.purse.hun_stone_num -= recipe->hun_stone_num;
    after.purse.godsoul_stone_num -= recipe->godsoul_stone_num;
    if (after.purse.hun_stone_num < 0 || after.purse.godsoul_stone_num < 0) {
      return player.Refuse("You do not have enough stones.");
    }
    for (const int id : recipe->Materials()) {
      if (id == 0) continue;
      WornSoul* material = FindMaterial(after, id);
      if (!material || !RowOf(*material)) return player.Refuse("You lack a soul for that.");
      // Only the score above level 1 returns: if the soul holds 900 at its level and 100 at level
      // 1, the purse gains 800. The material is then blanked, so a recipe that names the same id
      // twice needs two souls.
      after.purse.hun_score +=
          RowOf(*material)->contain_hun_score - RowOf({id, 1})->contain_hun_score;
      *material = {};
    }
    // Blanked souls are erased before the new one is stowed, so that it can take a freed index.
    std::erase_if(after.bag, [](const auto& entry) { return entry.second.item_id == 0; });
    Stow(after, {recipe->hun_id, 1});
    player.State<SoulState>() = after;
    player.Send(SCJuhunChangeInfo{recipe->hun_id});
  }

  // Uses the lowest free index. If that lies past the bag's size and the player has switched
  // automatic destruction on, Destroy turns the soul into score at once. With it off, or for a
  // synthesised soul, the soul stays there.
  void Stow(SoulState& state, WornSoul soul) const {
    int index = 0;
    while (state.bag.contains(index)) ++index;
    state.bag[index] = soul;
    if (index >= kBagSize && state.purse.backpack_full_auto_destroy != 0) Destroy(state, index);
  }

  Attribute Attributes(Player& player) const {
    Attribute total;
    for (const WornSoul& worn : player.State<SoulState>().slots) {
      const SoulRow* soul = worn.item_id != 0 ? RowOf(worn) : nullptr;
      if (!soul) continue;
      for (const SoulAttr& attr : soul->Attrs()) {
        AddTyped(total, kAttributes, attr.type, attr.value);
      }
    }
    return total;
  }

  static void SendAll(Player& player) {
    const SoulState& state = player.State<SoulState>();
    SCJuhunBackpackInfo bag{.is_full_backpack = 1, .grid_num = kBagSize};
    for (const auto& [index, soul] : state.bag) {
      bag.juhun_grid_list.push_back({index, soul.item_id, soul.level});
    }
    player.Send(state.purse);
    player.Send(SCJuhunSlotInfo{state.slots});
    player.Send(bag);
  }

  // Sends the bag as differences: an index that disappeared goes out with nothing but its number,
  // and new or altered souls go out in full. Unlike SendAll it does not set `is_full_backpack`.
  // The purse is sent each time.
  void SendChanges(Player& player, const SoulState& before) {
    const SoulState& state = player.State<SoulState>();
    SCJuhunBackpackInfo bag{.grid_num = kBagSize};
    for (const auto& [index, soul] : before.bag) {
      if (!state.bag.contains(index)) bag.juhun_grid_list.push_back({.index = index});
    }
    for (const auto& [index, soul] : state.bag) {
      const WornSoul* was = Find(before.bag, index);
      if (!was || *was != soul) bag.juhun_grid_list.push_back({index, soul.item_id, soul.level});
    }
    if (!bag.juhun_grid_list.empty()) player.Send(bag);
    player.Send(state.purse);
    // Bonuses come from worn souls alone, so changes to the bag or purse end here without a
    // recalculation. A raised soul changes its slot's level and so does pass.
    if (state.slots == before.slots) return;
    player.Send(SCJuhunSlotInfo{state.slots});
    Use<Roles>().Recalculate(player);
  }
};

}  // namespace

REGISTER_FEATURE(Souls);

}  // namespace corvanth::practice
