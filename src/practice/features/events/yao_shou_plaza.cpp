/*
 * Pays out a reward held in the player's temporary state, at one, two or three times its size. A
 * GM command writes the pending reward and notifies the client; a request then looks up the price
 * of its multiple, and Take checks, charges, pays and clears in that order. The plaza and the
 * tower differ only in the slot, the price table and the notice they use.
 */
#include "framework/tables/plaza_tower_tables.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/scene_rewards.h"
#include "protocol/daily_activity.h"

namespace corvanth::practice {
namespace {

// A single take costs 0, and so does a multiple out of range, which Take refuses before the price
// counts.
int64_t Price(const std::vector<DailyEntryOtherRow>& costs, int times) {
  if (costs.empty()) return 0;
  if (times == 2) return costs.front().reward_double_cost;
  if (times == 3) return costs.front().reward_three_cost;
  return 0;
}

}  // namespace

// The rewards of the beast plaza and the tower of demons, taken once, twice or three times over.
// A run of either that ends with a score sets one; GM commands end a run with the reward given.
class YaoShouPlaza : public Feature {
 public:
  explicit YaoShouPlaza(Server& server) : Feature(server) {
    On(&YaoShouPlaza::OnPlazaReward);
    On(&YaoShouPlaza::OnTowerReward);
    OnGm("plazaend", [](Player& player, const GmArguments& words) {
      SceneActivityReward& reward = player.Temporary<PendingSceneReward>().plaza;
      reward = {words.Int64(0, 860), words.Int64(1, 52000), words.Int64(2, 3400)};
      player.Send(SCNotifyYaoShouGuangChangReward{reward});
    });
    OnGm("towerend", [](Player& player, const GmArguments& words) {
      SceneActivityReward& reward = player.Temporary<PendingSceneReward>().tower;
      reward = {words.Int64(0, 640), words.Int64(1, 38000), words.Int64(2, 2600)};
      player.Send(SCNotifySuoYaoTaReward{reward});
    });
  }

 private:
  template <typename Notice>
  void Take(Player& player, SceneActivityReward& reward, int times, int64_t price) {
    // A cleared reward is all zeros, so one field above zero is enough to show that something is
    // pending.
    const bool offered = reward.score > 0 || reward.exp > 0 || reward.bind_coin > 0;
    if (!offered || times < 1 || times > 3) return player.Refuse("There is no reward to take.");
    // Charged before anything is given: a failed payment leaves the reward pending, so the player
    // can still take it at a lower multiple.
    if (price > 0 && !Use<Roles>().Spend(player, Money::kGold, price)) return;
    Roles& roles = Use<Roles>();
    roles.AddExp(player, reward.exp * times);
    roles.Give(player, Money::kBindCoin, reward.bind_coin * times);
    // Clears the player's pending slot through the reference, so a repeated request is refused;
    // the notice then carries zeros.
    reward = {};
    player.Send(Notice{reward});
  }

  void OnPlazaReward(Player& player, const CSGetYaoShouGuangChangReward& request) {
    Take<SCNotifyYaoShouGuangChangReward>(
        player, player.Temporary<PendingSceneReward>().plaza, request.times,
        Price(Table<YaoShouGuangChangTable>().other_cfg, request.times));
  }

  void OnTowerReward(Player& player, const CSGetSuoYaoTaReward& request) {
    Take<SCNotifySuoYaoTaReward>(player, player.Temporary<PendingSceneReward>().tower,
                                 request.times,
                                 Price(Table<SuoYaoTaTable>().other_cfg, request.times));
  }
};

REGISTER_FEATURE(YaoShouPlaza);

}  // namespace corvanth::practice
