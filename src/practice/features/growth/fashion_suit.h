#pragma once

#include "practice/feature.h"
#include "protocol/appearance_suit.h"

namespace corvanth::practice {

// The suits' progress, counted from the fashion pieces that the role has activated, and the
// exchange of tokens for looks.
class FashionSuit : public Feature {
 public:
  explicit FashionSuit(Server& server);
  void OnEnter(Player& player) override;

  // A fashion piece was activated: the suits that hold it are told again.
  void PieceActivated(Player& player, int item_id);

 private:
  void OnOpera(Player& player, const CSShiZhuangSuitOperaReq& request);
  void Exchange(Player& player, int seq);
  void SendInfo(Player& player);
};

}  // namespace corvanth::practice
