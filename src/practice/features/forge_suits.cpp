// Suit forging on the worn equipment, in two tiers: the stuff of the part's order is taken, the
// tier is set and the part keeps its order with the suit.

#include "base/maths.h"
#include "practice/feature.h"
#include "practice/features/bag.h"
#include "practice/features/roles.h"
#include "protocol/forge.h"
#include "protocol/suit_rows.h"

namespace corvanth::practice {
namespace {

constexpr int kSuitPartCount = 10;
constexpr int kTierCount = 2;

struct SuitTable : SuitSheets {
  static constexpr TableName kTable{"suit_cfg_auto"};
};

struct SuitState {
  static constexpr std::string_view kSaveName = "suits";
  // Tiers forged so far on each part, 0 to 2, which is also the number of the tier that may be
  // forged next.
  std::map<int, int> part_is_suit;
  // Order of the piece worn at the last forging, 0 before the first; changing the piece later does
  // not touch it here.
  std::map<int, int> part_order;
  FIELDS(part_is_suit, part_order)

  void Init(Role&) {
    // Each part gets its entry at once, so the first message to the client already covers all ten.
    for (int part = 0; part < kSuitPartCount; ++part) {
      part_is_suit[part] = 0;
      part_order[part] = 0;
    }
  }
};

class ForgeSuits : public Feature {
 public:
  explicit ForgeSuits(Server& server) : Feature(server) { On(&ForgeSuits::OnForge); }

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
    // Both numbers come from the client and part becomes a map key below, so they are bounded
    // before the state is touched.
    if (tier < 0 || tier >= kTierCount || part < 0 || part >= kSuitPartCount) return;
    SuitState& state = player.State<SuitState>();
    if (state.part_is_suit[part] != tier) return;  // The tier below first, and each tier once.
    const ItemDataWrapper* worn = Find(player.State<BagState>().worn, part);
    const ItemConfig* config = worn ? Use<Bag>().FindItem(worn->item_id) : nullptr;
    if (!config || !MeetsLimit(*worn, *config, tier)) return;
    const SuitForgeRow* row = Recipe(player, tier, config->order, part);
    // Taking the stuff is the last test because it is the only one that changes anything; a
    // refusal before it costs nothing.
    if (!row || !TakeStuff(player, *row)) return;
    // Forging tier 0 stores 1, so a second request for tier 0 no longer matches and tier 1 does;
    // after that 2 is stored, which no valid request equals.
    state.part_is_suit[part] = tier + 1;
    state.part_order[part] = config->order;
    SendAll(player);
  }

  bool MeetsLimit(const ItemDataWrapper& worn, const ItemConfig& config, int tier) const {
    const SuitLimitRow* limit = At(Table<SuitTable>().limit, tier);
    const int stars = worn.has_param ? worn.param.star_level : 0;
    return limit && config.order >= limit->min_order && config.color >= limit->color &&
           stars >= limit->star_num;
  }

  const SuitForgeRow* Recipe(Player& player, int tier, int order, int part) const {
    // Only the last digit counts: 13 looks for the rows of 3.
    const int prof = Use<Roles>().Vo(player).prof % 10;
    // Unlike the limit, which is a minimum, the order must match a row exactly.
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
    const std::pair<int, int> stuffs[] = {{row.stuff_1_id, row.stuff_1_num},
                                          {row.stuff_2_id, row.stuff_2_num},
                                          {row.stuff_3_id, row.stuff_3_num}};
    Bag& bag = Use<Bag>();
    // An item id of 0 marks an unused place in the recipe.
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
