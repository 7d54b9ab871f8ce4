#pragma once

#include <vector>

#include "practice/feature.h"
#include "protocol/appearance_suit.h"

namespace corvanth::practice {

// The suits' progress and the exchange of tokens for looks.
struct FashionSuitState {
  static constexpr std::string_view kSaveName = "fashion_suit";
  // The fashion pieces that the role has activated, by their items.
  std::vector<int> active_items;
  FIELDS(active_items)

  void Init(Role& role);
};

class FashionSuit : public Feature {
 public:
  explicit FashionSuit(Server& server);
  void OnEnter(Player& player) override;

  // A fashion piece was activated: every suit that holds it counts it from now on.
  void PieceActivated(Player& player, int item_id);

 private:
  void OnOpera(Player& player, const CSShiZhuangSuitOperaReq& request);
  void Exchange(Player& player, int seq);
  void SendInfo(Player& player);
};

}  // namespace corvanth::practice
