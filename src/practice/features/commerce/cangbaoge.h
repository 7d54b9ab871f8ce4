#pragma once

#include "practice/feature.h"
#include "protocol/cangbaoge.h"

namespace corvanth::practice {

// The treasure pavilion: seven calendar days from the first top-up, each with a free gift and two
// purchases, each taken once that day.
class CangBaoGe : public Feature {
 public:
  explicit CangBaoGe(Server& server);

  void OnEnter(Player& player) override { SendInfo(player); }
  // After each credited top-up: the first opens the pavilion.
  void OnTopUp(Player& player);

 private:
  struct PavilionState;

  PavilionState& StateOf(Player& player);
  // 1 on the day of the first top-up; 0 before it and after the seventh day.
  int PavilionDay(const PavilionState& state) const;
  void OnFetch(Player& player, const CSFetchTreasureHouseRewardReq& request);
  void SendInfo(Player& player);
};

}  // namespace corvanth::practice
