#pragma once

#include <map>
#include <string>

#include "features/hud/parts/hud_piece.h"

namespace corvanth {

// What the HUD says unasked: the level notices, the hints that features hang on their icons, and
// the melee's boss prompt.
class HudHints : public HudPiece {
 public:
  HudHints();

  void OpenCallback() override;
  void Refresh() override { UpdateGivingShow(); }

  void UpdateLuanDouBossPrompt(std::string_view picture, double seconds, bool visible);

 private:
  struct Hung {
    std::string record;
    Handle<Node> hint;  // Gone once its time is up.
  };

  static void ShowLevelNotices();
  void Hang(int id);
  void TakeDown(int id);
  static void UpdateGivingShow();

  Sprite& boss_prompt_;
  std::map<int, Hung> hung_;  // By the hint's entry in Hud::hints.
};

}  // namespace corvanth
