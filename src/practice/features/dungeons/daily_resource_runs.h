#pragma once

#include "practice/feature.h"
#include "protocol/daily_fb.h"
#include "protocol/fuben.h"

namespace corvanth::practice {

// The resource dungeons (experience, coin, items) for the daily dungeons: the day's free
// entries, entries bought for gold within the VIP allowance, and the best times on record.
class DailyResourceRuns {
 public:
  explicit DailyResourceRuns(Server& server) : server_(server) {}

  void SendInfo(Player& player);
  // An entry of FBCT_DAILY_FB: param_1 the kind, param_2 1 to buy the entry first.
  void Enter(Player& player, const CSEnterFB& request);
  // A new day starts every count afresh.
  void StartDay(Player& player);

 private:
  Server& server_;
};

}  // namespace corvanth::practice
