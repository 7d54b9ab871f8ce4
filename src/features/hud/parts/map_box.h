#pragma once

#include "features/hud/parts/hud_piece.h"

namespace corvanth {

class MainUiIcon;

// The scene's name and the role's tile in the top right corner, and the nearby-players button.
class MapBox : public HudPiece {
 public:
  MapBox();
  void Refresh() override;

 private:
  void OnResize() override;
  void OnMainRolePosChange(TilePos tile);

  MainUiIcon& near_;
};

}  // namespace corvanth
