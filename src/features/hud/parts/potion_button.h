#pragma once

#include <span>

#include "features/hud/parts/hud_piece.h"

namespace corvanth {

class ProgressSprite;

// The quick-use button for healing potions. It also sips tonics when hit points or mana fall below
// the player's thresholds, and warns when there are none.
class PotionButton : public HudPiece {
 public:
  PotionButton();

  void OpenCallback() override;
  void Refresh() override;

 private:
  struct Tonic {
    std::span<const int> item_ids;  // In the order of their use.
    double next_use_time = 0;

    // 0 when the bag has none that the role may use.
    int Usable() const;
    void SipIfDue();
  };

  void OnResize() override;
  // The picture and its background grow under the finger; a touch that slid sideways is no use.
  void OnTouchPotion(const Touch& touch);
  void OnClickUseDrug() const;
  void ChangeUseDrug();
  void RefreshUseDrugItem();
  void RefreshDrugHint();
  void ShowCoolDown();
  void AutoUseDrugUpdate();

  ProgressSprite& sweep_;
  int cur_item_id_ = 0;
  bool touch_slid_ = false;
  Tonic hp_tonic_;
  Tonic mp_tonic_;
  Token sweep_timer_;
};

}  // namespace corvanth
