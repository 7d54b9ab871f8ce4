/*
 * Keeps a bag of seals, a fixed row of slots and a score, and turns them into a bonus for the
 * role. Seal items given through Bag arrive in Receive, because the entry in `own_bags` claims
 * them, and are stored here. Requests then move seals into slots, raise them for score, use souls
 * or recycle seals into score. Client requests name seals by their place in the bag, so a removed
 * seal leaves a blank that Stow fills later.
 */
#include "framework/tables/seal_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/seal.h"

namespace corvanth::practice {
namespace {

constexpr int64_t kScorePerOrder = 150;

// The item table's numbering.
Seal MakeSeal(int order, int part, int level = 0) {
  // Order 3 and part 5 give 25000 + 300 + 5 = 25305.
  return {25000 + order * 100 + part, order, part, level};
}

// Fills the first blank place and grows the bag only when there is none, so the other seals keep
// the places the client knows.
void Stow(std::vector<Seal>& bag, const Seal& seal) {
  Seal* gap = FindBy(bag, &Seal::item_id, 0);
  (gap ? *gap : bag.emplace_back()) = seal;
}

struct SealState {
  static constexpr std::string_view kSaveName = "seals";
  std::vector<Seal> bag;
  std::array<Seal, kSealSlotCount> slots{};
  SCSealBaseInfo base;
  FIELDS(bag, slots, base)

  void Init(Role& role) {
    if (!role.is_veteran) return;
    base = {.hun_score = 36'000, .soul_list = {4, 2, 0}};
    // Parts 1 to 4 get order 3 and parts 5 to 7 order 2, with levels falling from 7 for part 1 to
    // 1 for part 7.
    for (int part = 1; part <= 7; ++part)
      slots[part - 1] = MakeSeal(part <= 4 ? 3 : 2, part, 8 - part);
    bag = {MakeSeal(4, 1), MakeSeal(4, 10), MakeSeal(3, 5), MakeSeal(3, 8), MakeSeal(2, 9)};
    for (int part = 1; part <= kSealSlotCount; ++part) bag.push_back(MakeSeal(1, part));
    bag.insert(bag.end(), 2, MakeSeal(1, 1));
  }
};

// Seals. The strengthening level stays with the slot.
class Seals : public Feature {
 public:
  explicit Seals(Server& server) : Feature(server) {
    Use<Bag>().AddVeteranKit({{23224, 5}, {23225, 5}, {23226, 5}});
    On(&Seals::OnRequest);
    On(&Seals::OnRecycle);
    scope_ += Use<Roles>().AddBonus(CapabilityType::kSeal,
                                    [this](Player& player) { return Attributes(player); });
    scope_ += Use<Bag>().own_bags.Add(
        {.holds = [this](int item_id) { return Sheets().FindItem(item_id) != nullptr; },
         .receive = [this](Player& player, const ItemDataWrapper& item) { Receive(player, item); },
         .count = Count,
         .take = Take});
  }

  void OnEnter(Player& player) override { SendAll(player); }

 private:
  const SealTable& Sheets() const { return Table<SealTable>(); }

  void Receive(Player& player, const ItemDataWrapper& item) const {
    // Dereferenced without a check: `holds` has already found this item in the table, and Receive
    // relies on it.
    const SealItemRow& row = *Sheets().FindItem(item.item_id);
    for (int64_t given = 0; given < std::min<int64_t>(item.num, kSealBagSize); ++given) {
      Stow(player.State<SealState>().bag, {row.seal_id, row.order, row.slot_index});
    }
    SendAll(player);
  }

  static int64_t Count(Player& player, int item_id) {
    return std::ranges::count(player.State<SealState>().bag, item_id, &Seal::item_id);
  }

  static void Take(Player& player, int item_id, int64_t num) {
    for (Seal& seal : player.State<SealState>().bag) {
      // The count falls only on a match, because && stops at a different id. Taking 2 of 3 equal
      // seals blanks the first two and leaves the third. Blanking instead of erasing also keeps
      // the loop valid.
      if (seal.item_id == item_id && num-- > 0) seal = {};
    }
    SendAll(player);
  }

  // State is sent and bonuses are recalculated after every request, even a refused one.
  void OnRequest(Player& player, const CSSealReq& request) {
    if (request.req_type == SEAL_OPERA_TYPE_PUT_ON) PutOn(player, request.param1);
    if (request.req_type == SEAL_OPERA_TYPE_UPLEVLE) Raise(player, request.param1);
    if (request.req_type == SEAL_OPERA_TYPE_USE_SOUL) UseSoul(player, request.param1);
    SendAll(player);
    Use<Roles>().Recalculate(player);
  }

  void PutOn(Player& player, int index) const {
    SealState& state = player.State<SealState>();
    Seal* seal = At(state.bag, index);
    Seal* slot = seal ? At(state.slots, seal->slot_index - 1) : nullptr;
    if (!slot) return;
    if (player.role.level < Sheets().GetSealSlotOpenLevelByIndex(seal->slot_index)) {
      return player.Refuse("That slot is not open yet.");
    }
    std::swap(*seal, *slot);
    // The first swap moved the levels along with the seals, and this one moves them back. A level
    // 0 seal put into a slot at level 7 is worn at 7, and the seal taken off returns to the bag at
    // 0.
    std::swap(seal->level, slot->level);
  }

  void Raise(Player& player, int part) const {
    SealState& state = player.State<SealState>();
    // `part` counts from 1 and comes from the client, so it is widened before the subtraction to
    // keep the lowest int from overflowing.
    Seal* seal = At(state.slots, int64_t{part} - 1);
    if (!seal || seal->item_id == 0) return;
    const SealScoreRow* step = Sheets().NextStep(*seal);
    if (!step) return player.Refuse("That seal is at its peak.");
    if (state.base.hun_score < step->hun_score) {
      return player.Refuse("You do not have enough seal score.");
    }
    state.base.hun_score -= step->hun_score;
    ++seal->level;
  }

  void UseSoul(Player& player, int soul_type) const {
    const SealSoulRow* soul = FindBy(Sheets().soul, &SealSoulRow::soul_type, soul_type);
    if (!soul) return;
    std::vector<int>& uses = player.State<SealState>().base.soul_list;
    // Uses are stored by the soul's row position, so the list is sized to the table first. The
    // reference below must be taken after this, as a resize can move the elements.
    uses.resize(Sheets().soul.size());
    int& used = uses[soul - Sheets().soul.data()];
    if (used >= Sheets().SoulLimit(player.role.level)) {
      return player.Refuse("Your seals can take no more of that soul yet.");
    }
    if (Use<Bag>().Take(player, soul->soul_id, 1)) ++used;
  }

  void OnRecycle(Player& player, const CSSealReqRecycle& request) {
    SealState& state = player.State<SealState>();
    const std::vector<int>& indexes = request.recycle_backpack_index_list;
    for (int place = 0; place < request.recycle_num && place < std::ssize(indexes); ++place) {
      if (Seal* seal = At(state.bag, indexes[place])) {
        // A seal of order 3 pays 450. Its place is blanked, not erased, so the remaining indexes
        // of the list still point at the seals the client meant.
        state.base.hun_score += kScorePerOrder * std::exchange(*seal, {}).order;
      }
    }
    SendAll(player);
  }

  // Adds three sources: each slot's row for its seal's order once, the slot's strengthening row
  // `level + 1` times (8 times at level 7), and each soul's row once per use. A missing row adds
  // nothing.
  Attribute Attributes(Player& player) const {
    Attribute total;
    const auto add = [&total](const auto* row, int times) {
      if (!row) return;
      total += {.max_hp = row->maxhp * times,
                .gong_ji = row->gongji * times,
                .fang_yu = row->fangyu * times,
                .po_jia = row->pojia * times};
    };
    const SealState& state = player.State<SealState>();
    for (const Seal& seal : state.slots) {
      add(Sheets().GetSealAttrData(seal.slot_index, seal.order), 1);
      add(At(Sheets().seal, seal.slot_index - 1), seal.level + 1);
    }
    for (int place = 0; place < std::ssize(state.base.soul_list); ++place) {
      add(At(Sheets().soul, place), state.base.soul_list[place]);
    }
    return total;
  }

  static void SendAll(Player& player) {
    const SealState& state = player.State<SealState>();
    player.Send(SCSealBackpackInfo{state.bag});
    player.Send(SCSealSlotInfo{state.slots});
    player.Send(state.base);
  }
};

}  // namespace

REGISTER_FEATURE(Seals);

}  // namespace corvanth::practice
