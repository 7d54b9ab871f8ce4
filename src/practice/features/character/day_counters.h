#pragma once

#include "practice/feature.h"
#include "protocol/day_counter.h"

namespace corvanth::practice {

// What each role has done today: entries, buys, rewards. All start again at the server's
// midnight; a role that was away finds them cleared when it enters.
class DayCounters : public Feature {
 public:
  explicit DayCounters(Server& server);

  void OnEnter(Player& player) override;

  int Get(Player& player, DAY_COUNT counter_id);
  // Both tell the client the new value.
  void Set(Player& player, DAY_COUNT counter_id, int value);
  void Add(Player& player, DAY_COUNT counter_id, int amount = 1);

 private:
  // True when the counts have just been cleared.
  bool StartDayIfDue(Player& player);
  void SendAll(Player& player);
};

}  // namespace corvanth::practice
