#pragma once

#include "practice/feature.h"
#include "protocol/attribute.h"
#include "protocol/fashion.h"
#include "protocol/title.h"

namespace corvanth::practice {

// Owning and wearing titles. A few come with levels; other features grant the rest.
class Titles : public Feature {
 public:
  explicit Titles(Server& server);

  void OnEnter(Player& player) override;
  // Does nothing for a title that is unknown or owned already.
  void Grant(Player& player, int title_id);
  bool Owns(Player& player, int title_id) const;
  // The owned titles that run out, with the server second at which each does.
  std::vector<SavedTitle> SavedTitles(Player& player) const;

 private:
  void GrantForLevel(Player& player);
  void OnOperate(Player& player, const CSTitleOperate& request);
  void Wear(Player& player, const std::vector<int>& title_ids);
  void ShowWorn(Player& player);
  // Titles past their time are no longer owned, nor worn.
  void DropExpired(Player& player);
  Attribute Bonus(Player& player) const;
};

}  // namespace corvanth::practice
