#pragma once

#include <optional>

#include "features/hud/parts/hud_piece.h"

namespace corvanth {

class AnimateSprite;
class ProgressBar;

// The experience along the bottom edge, marked in tenths.
class ExpBar : public HudPiece {
 public:
  ExpBar();

  void OpenCallback() override;
  void Refresh() override;

 private:
  void OnResize() override;
  void SetExpProgValue();
  // The tail rides on the filled end, each step of a filling included.
  void PlaceTail();

  ProgressBar& bar_;
  AnimateSprite& tail_;
  std::optional<double> old_set_exp_;  // In percent.
  Token pending_;
};

}  // namespace corvanth
