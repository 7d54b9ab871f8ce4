#pragma once

#include "practice/feature.h"

namespace corvanth::practice {

// The dungeon hall's records: the copper vault's entries, bought entries and stars by layer,
// with its buy and sweep. The runs themselves count entries and report passes here.
class FuBenPanel : public Feature {
 public:
  explicit FuBenPanel(Server& server);

  // Free entries and those bought today, less those used.
  int CopperEntriesLeft(Player& player);
  // Keeps the best stars of a layer won, and tells the client.
  void RecordCopperPass(Player& player, int layer, int stars);
  void SendCopperInfo(Player& player);

 private:
  int BoughtToday(Player& player);
  // What the role's VIP level lets it buy in a day.
  int BuysAllowed(Player& player) const;
  void BuyCopperEntry(Player& player);
  void SweepCopper(Player& player, int layer);
};

}  // namespace corvanth::practice
