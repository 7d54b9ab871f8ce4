#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/signal.h"
#include "practice/feature.h"
#include "protocol/common_struct.h"

namespace corvanth::practice {

// The dungeon hall's records: the copper vault's entries, bought entries and stars by layer,
// with its buy and sweep. The runs themselves count entries and report passes here. The war-mount
// lairs are served whole: passes, purchases, sweeps and a run with a boss on a timer.
class FuBenPanel : public Feature {
 public:
  explicit FuBenPanel(Server& server);

  // Free entries and those bought today, less those used.
  int CopperEntriesLeft(Player& player);
  // Keeps the best stars of a layer won, and tells the client.
  void RecordCopperPass(Player& player, int layer, int stars);
  void SendCopperInfo(Player& player);

  // The hall's runs, each as it ends, for whoever counts them: a copper vault run or sweep, and a
  // floor of the sky pavilion that was cleared.
  enum class HallRun { kCopperVault, kSkyFloor };
  Signal<Player&, HallRun> run_done;

  void OnEnter(Player& player) override;
  void OnLeave(Player& player) override { lair_runs_.erase(&player); }
  void OnTick(double) override;

 private:
  struct LairRun {
    int level = 0;
    int key = 0;
    int boss = 0;  // Its object id; 0 until it stands.
    int64_t start = 0;
    int64_t kick_out = 0;  // Set when the run ends.
    bool passed = false;
  };

  int BoughtToday(Player& player);
  // What the role's VIP level lets it buy in a day.
  int BuysAllowed(Player& player) const;
  void BuyCopperEntry(Player& player);
  void SweepCopper(Player& player, int layer);

  void ServeFightMountLairs();
  int64_t Now() const;
  int LairBuysAllowed(Player& player) const;
  bool IsLairPassed(Player& player, int level) const;
  bool IsLairOpen(Player& player, int level) const;
  bool LairEntryLeft(Player& player);
  void SendLairInfo(Player& player, bool sweep, std::vector<ItemDataWrapper> rewards);
  void BuyLairEntry(Player& player);
  void SweepLair(Player& player, int level);
  void EnterLair(Player& player, int level);
  void StandLairBoss(LairRun& run);
  void OnLairKill(Player& player, int monster_id);
  void FinishLair(Player& player, bool passed);
  void AbandonLair(Player& player);
  void SendLairScene(Player& player, const LairRun& run);

  std::map<Player*, LairRun> lair_runs_;
};

}  // namespace corvanth::practice
