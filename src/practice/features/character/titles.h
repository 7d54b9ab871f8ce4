#pragma once

#include "practice/feature.h"
#include "protocol/attribute.h"
#include "protocol/title.h"

namespace corvanth::practice {

// Owning and wearing titles. A few come with levels; other features grant the rest.
class Titles : public Feature {
 public:
  explicit Titles(Server& server);

  void OnEnter(Player& player) override { ShowWorn(player); }
  // Does nothing for a title that is unknown or owned already.
  void Grant(Player& player, int title_id);
  bool Owns(Player& player, int title_id) const;

 private:
  void GrantForLevel(Player& player);
  void OnOperate(Player& player, const CSTitleOperate& request);
  void Wear(Player& player, const std::vector<int>& title_ids);
  void ShowWorn(Player& player);
  Attribute Bonus(Player& player) const;
};

}  // namespace corvanth::practice
