#pragma once

#include <optional>

#include "features/hud/parts/hud_piece.h"

namespace corvanth {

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

  ProgressBar& bar_;
  std::optional<double> old_set_exp_;  // In percent.
  Token pending_;
};

}  // namespace corvanth
