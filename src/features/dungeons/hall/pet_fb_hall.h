#pragma once

#include <memory>
#include <optional>

#include "base/seam.h"
#include "base/token.h"
#include "features/dungeons/hall/pet_fb_rules.h"
#include "player/vip/vip_data.h"

namespace corvanth {

class FuBenPanelData;
class PetBuyView;
class PetSaoDangView;

// What the buy dialog needs of the high team equipment dungeon, whose model answers it: the price
// of an entry, its VIP allowance row and the entries bought today.
struct HighTeamEquipBuyFacts {
  int64_t price = 0;
  VipRightRow row;
  int bought_today = 0;
};

// The pet dungeon's side of the hall: its tab, its buy and sweep dialogs, and its entry check.
// The hall's controller owns it.
class PetFbHall {
 public:
  explicit PetFbHall(FuBenPanelData& data);
  ~PetFbHall();

  // Whether an entry is left today; reads only the hall's model.
  bool CheckPetCount() const;
  void OpenPetBuy(bool is_once = false, PetFbRules::BuyKind kind = PetFbRules::BuyKind::kPet);
  void SetPetSaoDangIndex(int position);
  // A sweep's result came: a passed one closes the sweep dialog.
  void OnSweepResult(bool passed);
  // The common win's rule for the pet dungeon: after a sweep, its cost and an again button.
  [[nodiscard]] Token RegisterWinRule();
  // Sweeps the level just won once more, or buys one entry first when none is left.
  void PetAgain();

  PetBuyView& BuyView() { return *buy_; }
  PetSaoDangView& SaoDangView() { return *saodang_; }

  Seam<std::optional<HighTeamEquipBuyFacts>()> high_team_equip_buy{"high_team_equip_buy"};

 private:
  FuBenPanelData& data_;
  std::unique_ptr<PetBuyView> buy_;
  std::unique_ptr<PetSaoDangView> saodang_;
  Scope scope_;
};

}  // namespace corvanth
