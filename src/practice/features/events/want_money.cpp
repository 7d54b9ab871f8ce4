// The events hall's recharge draw and the beast hunt. A draw pays bound gold between the tier's
// least and most once the role's top-ups since it was made reach the tier, and moves the role on
// to the next tier; a request names the tier it draws for, so one sent twice pays once. The
// beast hunt's materials come by hand ("/gm additem:51211 5", "/gm additem:51212 2"), so that no
// other feature's bag counts move; the bag's synthesis makes them into the coffer.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/random.h"
#include "framework/tables/want_money_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/commerce/recharge.h"
#include "practice/features/events/activities.h"
#include "protocol/want_money.h"

namespace corvanth::practice {
namespace {

constexpr uint64_t kDrawSalt = 7;

struct WantMoneyRole {
  static constexpr std::string_view kSaveName = "want_money";
  int reward_state = 0;  // The tier drawn next; past the last, none.
  int get_gold_bind = 0;
  int draws = 0;
  FIELDS(reward_state, get_gold_bind, draws)
};

}  // namespace

class WantMoney : public Feature {
 public:
  explicit WantMoney(Server& server) : Feature(server) {
    scope_ += Use<Activities>().rand_operations.Register(
        HallDrawType::RAND_TOTAL_CHONGZHI_WANT_MONEY,
        [this](Player& player, int opera_type, int param_1) {
          if (opera_type == WANT_MONEY_OPERA_TYPE::QUERY_INFO) return SendInfo(player);
          if (opera_type == WANT_MONEY_OPERA_TYPE::FETCH_REWARD) return Draw(player, param_1);
          player.Refuse("Not here.");
        });
  }

  void OnEnter(Player& player) override { SendInfo(player); }

 private:
  const WantMoneyTierRow* TierOf(int reward_state) const {
    const std::vector<WantMoneyTierRow>& tiers = Table<WantMoneyTable>().chongzhi_want_money;
    const auto tier = std::ranges::find(tiers, reward_state, &WantMoneyTierRow::reward_state);
    return tier == tiers.end() ? nullptr : &*tier;
  }

  // The tier after this one in the table, or a key that names none.
  int NextState(int reward_state) const {
    const std::vector<WantMoneyTierRow>& tiers = Table<WantMoneyTable>().chongzhi_want_money;
    const auto tier = std::ranges::find(tiers, reward_state, &WantMoneyTierRow::reward_state);
    if (tier == tiers.end() || tier + 1 == tiers.end()) return reward_state + 1;
    return (tier + 1)->reward_state;
  }

  void SendInfo(Player& player) {
    const WantMoneyRole& state = player.State<WantMoneyRole>();
    player.Send(SCRATotalChongzhiWantMoneyInfo{.reward_state = state.reward_state,
                                               .history_chongzhi = HistoryRecharge(player),
                                               .get_gold_bind = state.get_gold_bind});
  }

  void Draw(Player& player, int reward_state) {
    if (!Use<Activities>().IsOpen(HallDrawType::RAND_TOTAL_CHONGZHI_WANT_MONEY)) {
      return player.Refuse("The event has ended.");
    }
    WantMoneyRole& state = player.State<WantMoneyRole>();
    if (reward_state != state.reward_state) return player.Refuse("That tier has been drawn.");
    const WantMoneyTierRow* tier = TierOf(state.reward_state);
    if (!tier) return player.Refuse("Every tier has been drawn.");
    if (HistoryRecharge(player) < tier->charged) return player.Refuse("Top up to reach the tier.");
    // The role's own draws, which leave the server's shared ones to those who count on them.
    Random draws(static_cast<uint64_t>(player.role.role_id) * 1'000'003ULL + kDrawSalt +
                 static_cast<uint64_t>(state.draws));
    const int won = draws.Int(tier->random_min, std::max(tier->random_min, tier->random_max));
    state.get_gold_bind = won;
    state.reward_state = NextState(state.reward_state);
    ++state.draws;
    Use<Roles>().Give(player, Money::kBindGold, won);
    SendInfo(player);
    player.Send(
        SCRATotalChongzhiWantMoneyDrawResult{.reward_state = reward_state, .get_gold_bind = won});
  }
};

REGISTER_FEATURE(WantMoney);

}  // namespace corvanth::practice
