/*
 * Turns one saved rank per player into attributes, a field of the role's record and messages to
 * clients. An upgrade request pays the next rank's price, raises the rank, then refreshes the
 * record, the onlookers and the attributes. The bonus registered with Roles reads the rank anew
 * each time, so it needs no update of its own.
 */
#include "protocol/prestige.h"

#include "base/maths.h"
#include "framework/tables/prestige_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/world/world.h"

namespace corvanth::practice {
namespace {

struct PrestigeState {
  static constexpr std::string_view kSaveName = "prestige";
  int rank = 0;
  FIELDS(rank)

  void Init(Role& role) {
    if (role.is_veteran) rank = 3;
  }
};

// Prestige ranks, paid in the role's prestige. The pills are not offered.
class Prestige : public Feature {
 public:
  explicit Prestige(Server& server) : Feature(server) {
    On(&Prestige::OnOperate);
    scope_ += Use<Roles>().AddBonus(CapabilityType::kPrestige, [this](Player& player) {
      // Ranks count from 1 and table rows from 0: rank 3 reads row 2. Without a row the bonus is
      // empty.
      const auto* rank = At(Table<PrestigeTable>().xianjie, player.State<PrestigeState>().rank - 1);
      if (!rank) return Attribute{};
      return Attribute{.max_hp = rank->maxhp, .gong_ji = rank->gongji, .fang_yu = rank->fangyu};
    });
  }

  void OnEnter(Player& player) override { FillRecord(player); }

 private:
  void OnOperate(Player& player, const CSShengWangOpera& request) {
    if (request.opera_type == SHENGWANG_OPERA_XIANJIE_UPLEVEL) Raise(player);
    if (request.opera_type == SHENGWANG_OPERA_XIANDAN_UPLEVEL)
      player.Refuse("No pills are sold here.");
    // Sent after a refusal too, so the client gets the rank that really holds.
    player.Send(SCShengWangInfo{.xianjie_level = player.State<PrestigeState>().rank});
  }

  void Raise(Player& player) {
    PrestigeState& state = player.State<PrestigeState>();
    // The row at index rank belongs to the next rank: at rank 3, row 3 holds the price of rank 4.
    const auto* next = At(Table<PrestigeTable>().xianjie, state.rank);
    if (!next) return player.Refuse("There is no higher rank.");
    if (Roles::Balance(player, Money::kPrestige) < next->shengwang)
      return player.Refuse("You need more prestige.");
    if (!Use<Roles>().Spend(player, Money::kPrestige, next->shengwang)) return;
    ++state.rank;
    FillRecord(player);
    World::PlaceOf(player).Broadcast(
        SCXianJieViewChange{World::ObjectOf(player).obj_id, state.rank});
    // Must follow the raise, since the bonus reads the stored rank.
    Use<Roles>().Recalculate(player);
  }

  void FillRecord(Player& player) {
    Use<Roles>().Vo(player).xianjie_level = player.State<PrestigeState>().rank;
  }
};

}  // namespace

REGISTER_FEATURE(Prestige);

}  // namespace corvanth::practice
