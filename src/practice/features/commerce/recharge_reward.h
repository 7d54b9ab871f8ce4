#pragma once

#include <cstdint>

#include "practice/feature.h"
#include "protocol/recharge.h"
#include "protocol/recharge_reward.h"

namespace corvanth::practice {

// The rewards that topping up leads to: the first-recharge tiers, the repeat and third rewards,
// today's tiers, the days with a top-up and the weekday's stages. Each claim is checked here and
// pays once; the top-up record that follows carries its mark.
class RechargeReward : public Feature {
 public:
  explicit RechargeReward(Server& server);

  // At six in the morning the stages start again, and everyone hears of it.
  void OnTick(double elapsed) override;

  // Writes the rewards' marks and states into the role's record.
  void Fill(Player& player, SCChongZhiInfo& record);
  // A top-up of that much gold counts toward the weekday's stages.
  void OnTopUp(Player& player, int64_t gold);

 private:
  void OnFetch(Player& player, const CSChongzhiFetchReward& request);
  void OnFetchAgain(Player& player, const CSZaiChongzhiFetchReward& request);
  bool FetchFirst(Player& player, const SCChongZhiInfo& record, int tier);
  bool FetchDailyTier(Player& player, const SCChongZhiInfo& record, int seq);
  bool FetchDayCount(Player& player, const SCChongZhiInfo& record, int place);
  bool FetchStage(Player& player, int stage);
  // The stages' day: the local calendar day of the server time less six hours.
  int StageDay() const;
  int Weekday() const;

  int stage_day_ = 0;
};

}  // namespace corvanth::practice
