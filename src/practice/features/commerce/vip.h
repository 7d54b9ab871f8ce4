#pragma once

#include <cstdint>

#include "practice/feature.h"
#include "protocol/qifu.h"
#include "protocol/vip.h"

namespace corvanth::practice {

// The VIP level: raised by the gold topped up and by VIP cards, which also extend its time; the
// gift bag of each level reached, sold once for gold. The VIP record also carries prayer.
class Vip : public Feature {
 public:
  static constexpr int kMaxVipLevel = 24;

  explicit Vip(Server& server);

  void OnEnter(Player& player) override;

  // A top-up of that much gold counts toward the VIP levels; the record follows.
  void AddExp(Player& player, int64_t gold);

 private:
  void Grant(Player& player, int level, int64_t days);
  void SendInfo(Player& player);
  int Blessing();
  void OnPray(Player& player, const CSQiFuReq& request);
  void OnBuyCard(Player& player, const CSBuyVipTimeCard& request);
  void OnBuyLevelGift(Player& player, const CSFetchVipLevelReward& request);
  // The level that a lifetime top-up reaches.
  int LevelOfExp(int64_t exp);
};

}  // namespace corvanth::practice
