#pragma once

#include <cstdint>
#include <map>

#include "practice/feature.h"
#include "protocol/fuben.h"
#include "protocol/marry.h"
#include "protocol/marry_dungeon.h"

namespace corvanth::practice {

struct CoupleFbState;

// One couple's run of the dungeon, kept while the player is inside.
struct CoupleRun {
  int key = 0;
  int64_t start = 0;
  int wave = 0;
  int wave_left = 0;  // Monsters of the current wave still standing.
  bool boss_up = false;
  int chosen = -1;      // The player's mark; -1 before a choice.
  int bot_chosen = -1;  // The friend bot's, when no partner plays.
  // The spouse or team mate who plays the same grove; the run of the one who came first spawns
  // the waves, and the other `follows` it.
  Player* partner = nullptr;
  bool follows = false;
  int64_t bot_chooses_at = 0;
  int64_t kick_out = 0;
  SCQingyuanFBInfo info;
};

// The couple dungeon: the entries of the day, bought by the player or by the lover, the waves,
// the boss, the 15-second mark choice that the partner makes too, the reward of a finished choice
// and the way out. A spouse or team mate who enters while the other fights joins the same grove,
// where both choose; alone, the friend bot chooses with the player. The veteran's lover is the
// friend bot, who buys an entry when asked, within the same limit and for the same price as a
// lover who plays, and joins a team.
class CoupleDungeon : public Feature {
 public:
  explicit CoupleDungeon(Server& server);

  void SendCounts(Player& player);
  // One entry for gold: the player's own, or, when `answers` names the lover who asked for one,
  // the lover's.
  void Buy(Player& player, int64_t answers = 0);
  void AskLover(Player& player);
  // The asks that the role made or waits to answer; a divorce ends them.
  void ForgetAsks(int64_t role_id);

  void OnLeave(Player& player) override;
  void OnTick(double) override;

 private:
  int64_t Now() const;
  CoupleFbState& Today(Player& player);
  CoupleFbState& Today(Role& role);
  bool Pay(Player& player);
  bool LoverMayBuy(Role& role);
  void Answer(Player& player, int64_t asker);
  void BuyForLover(Player& buyer, int64_t asker);
  void Credit(Role& role);
  void Enter(Player& player);
  // The run of a spouse or team mate still fighting alone, which the player may join.
  Player* PartnerFighting(Player& player);
  // The player whose run spawns the waves and counts the kills of the player's grove.
  Player& LeadOf(Player& player);
  // The partner's run takes the grove's record and waves from this one.
  void CopyToPartner(const CoupleRun& run);
  // Sends the grove's record to the player and the partner, the partner's copy first updated.
  void SendRecord(Player& player, CoupleRun& run);
  // The partner's mark: the bot's, or the other player's; -1 while not chosen.
  int PartnerMark(const CoupleRun& run) const;
  void Forget(Player& player);
  void SpawnWave(Player& player, CoupleRun& run);
  void OnKill(Player& player, int monster_id);
  void Pass(Player& player, CoupleRun& run);
  void Choose(Player& player, int mark);
  void FinishChoice(Player& player, CoupleRun& run);
  // The choice ends for the player and the partner together.
  void Finish(Player& player, CoupleRun& run);
  void Fail(Player& player);
  void Advance(Player& player, CoupleRun& run);

  std::map<Player*, CoupleRun> runs_;
};

}  // namespace corvanth::practice
