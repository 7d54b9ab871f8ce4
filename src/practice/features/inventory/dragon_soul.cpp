/*
 * Keeps a saved level and a stock of essence for a player, and trades essence for levels one at a
 * time against the grade table. A successful raise pays the price, sends the new state and then
 * has Roles recalculate, which calls back into Attributes for the bonus of the new level. Entering
 * and the GM command only send the state, since essence by itself gives no bonus.
 */
#include "protocol/dragon_soul.h"
#include "base/maths.h"
#include "framework/tables/long_hun_table.h"
#include "practice/features/character/roles.h"

namespace corvanth::practice {
namespace {

struct DragonSoulState {
  static constexpr std::string_view kSaveName = "dragon_soul";
  int level = 0;
  int64_t value = 0;
  FIELDS(level, value)

  void Init(Role& role) {
    if (role.is_veteran) *this = {.level = 13, .value = 9'000};
  }
};

class DragonSoul : public Feature {
 public:
  explicit DragonSoul(Server& server) : Feature(server) {
    On(&DragonSoul::OnRaise);
    OnGm("addlonghun", [](Player& player, const GmArguments& arguments) {
      // A negative argument counts as 0, so the command can add essence but never take it away.
      player.State<DragonSoulState>().value += std::max(0, arguments.Int(0));
      SendInfo(player, LongHunReason::kValue);
    });
    scope_ += Use<Roles>().AddBonus(CapabilityType::kDragonSoul,
                                    [this](Player& player) { return Attributes(player); });
  }

  void OnEnter(Player& player) override { SendInfo(player, LongHunReason::kValue); }

 private:
  void OnRaise(Player& player, const CSLongHunUplevel&) {
    DragonSoulState& state = player.State<DragonSoulState>();
    // The row at index `level` prices the next level, while Attributes reads index `level - 1` for
    // the level already reached. At level 13 the price comes from index 12 + 1 = 13, and after the
    // raise that same row supplies the bonus.
    const LongHunLevelRow* next = At(Table<LongHunTable>().longhun_level_grade, state.level);
    if (!next) return player.Refuse("Your dragon soul is at its peak.");
    if (state.value < next->need_longhun) return player.Refuse("You need more dragon essence.");
    state.value -= next->need_longhun;
    ++state.level;
    SendInfo(player, LongHunReason::kLevelUp);
    Use<Roles>().Recalculate(player);
  }

  Attribute Attributes(Player& player) const {
    const LongHunLevelRow* row =
        At(Table<LongHunTable>().longhun_level_grade, player.State<DragonSoulState>().level - 1);
    if (!row) return {};
    return {.max_hp = row->maxhp,
            .gong_ji = row->gongji,
            .fang_yu = row->fangyu,
            .po_jia = row->pojia,
            .bao_ji = row->baoji,
            .fa_fang_yu = row->fa_fangyu,
            .wuxing_gongji = row->wuxing_gongji,
            .wuxing_fangyu = row->wuxing_fangyu};
  }

  static void SendInfo(Player& player, LongHunReason reason) {
    const DragonSoulState& state = player.State<DragonSoulState>();
    player.Send(SCLongHunInfo{state.level, state.value, reason});
  }
};

}  // namespace

REGISTER_FEATURE(DragonSoul);

}  // namespace corvanth::practice
