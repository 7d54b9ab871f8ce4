#pragma once

#include "features/hud/parts/hud_piece.h"

namespace corvanth {

// What the HUD says unasked: the level notices, the hints that hang on the offers' icons, and the
// melee's boss prompt.
class HudHints : public HudPiece {
 public:
  HudHints();

  void OpenCallback() override;
  void Refresh() override { UpdateGivingShow(); }

  void UpdateLuanDouBossPrompt(std::string_view picture, double seconds, bool visible);
  void HideFirstRechargeTips();
  void OnWelfareShowDescIcon();

 private:
  void OnLevel(int level);
  void ShowFirstRechargeTips();
  static void UpdateGivingShow();

  Sprite& boss_prompt_;
  Handle<Node> first_recharge_tips_;
  Handle<Node> welfare_bubble_;
  Token welfare_timer_;
};

}  // namespace corvanth
