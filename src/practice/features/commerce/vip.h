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
  void OnTick(double elapsed) override;

  // A top-up of that much gold counts toward the VIP levels; the record follows.
  void AddExp(Player& player, int64_t gold);

 private:
  // A VIP card lends its level for its days.
  void Lend(Player& player, int level, int64_t days);
  // The level that the role's rights read now: the lasting one, or a running card's if higher.
  int LevelOf(Player& player);
  // Sets the role's level to what it is now and tells it.
  void Follow(Player& player);
  void SendInfo(Player& player);
  int Blessing();
  void OnPray(Player& player, const CSQiFuReq& request);
  void OnBuyCard(Player& player, const CSBuyVipTimeCard& request);
  void OnBuyLevelGift(Player& player, const CSFetchVipLevelReward& request);
};

}  // namespace corvanth::practice
