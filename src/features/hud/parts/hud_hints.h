#pragma once

#include <map>
#include <string>

#include "base/handle.h"
#include "features/hud/parts/hud_piece.h"

namespace corvanth {

// What the HUD says unasked: the level notices, the hints that features hang on their icons, and
// the prompts of scenes.
class HudHints : public HudPiece {
 public:
  HudHints();

  void OpenCallback() override;
  void Refresh() override { UpdateGivingShow(); }
  // The scenes' prompts are pictures, and lie among the HUD's pictures, above the rest of them.
  void PlacePrompt(Node& picture_layer);

 private:
  struct Hung {
    std::string record;
    Handle<Node> hint;  // Gone once its time is up.
  };

  static void ShowLevelNotices();
  void Hang(int id);
  void TakeDown(int id);
  static void UpdateGivingShow();
  void ShowPrompt(int id);
  void EndPrompt(int id);

  Handle<Sprite> prompt_;     // Null until placed.
  int prompt_id_ = 0;         // Its entry in Hud::prompts.
  std::map<int, Hung> hung_;  // By the hint's entry in Hud::hints.
};

}  // namespace corvanth
