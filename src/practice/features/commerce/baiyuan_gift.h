#pragma once

#include <cstdint>
#include <optional>

#include "practice/feature.h"

namespace corvanth::practice {

// The hundred-yuan offer: a top-up of its one amount, once a day, brings its gift chest.
class BaiYuanGift : public Feature {
 public:
  explicit BaiYuanGift(Server& server);

  void OnEnter(Player& player) override { SendInfo(player); }
  // A payment of that much money buys today's offer: the gold it tops up, or nothing when it is
  // not the offer's amount or today's offer is bought.
  std::optional<int64_t> Sell(Player& player, int money);
  // A top-up of a tier that costs what the offer does buys today's offer too, whichever window
  // it was paid from: true when it did, and the chest then follows the tier's gold.
  bool TakeWithTier(Player& player, int money);
  // Whether the offer is sold at that price, on any day.
  bool IsOfferPrice(int money);
  // Gives the chest that a credited payment owes, with the payment's gold.
  void HandOver(Player& player);

 private:
  struct GiftState;

  GiftState& StateOf(Player& player);
  void SendInfo(Player& player);
};

}  // namespace corvanth::practice
