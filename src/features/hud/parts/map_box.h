#pragma once

#include <string_view>

#include "features/hud/parts/hud_piece.h"

namespace corvanth {

class MainUiIcon;

// The scene's name and the role's tile in the top right corner, and the nearby-players button.
class MapBox : public HudPiece {
 public:
  MapBox();
  void Refresh() override;
  void OnChangeScene() override;
  // On the screen, where the nearby players' list pops up: beside the nearby button, a little below
  // its middle.
  Vec2 GetMainuiImgNearPos() const;
  // Slides the box in, or up off the top edge with a sliver left on screen to show where it went.
  void SetMapState(bool shown);

 private:
  void OnResize() override;
  void OnMainRolePosChange(TilePos tile);
  void ShowSceneName(std::string_view name);
  Vec2 MapPlace() const;

  MainUiIcon& near_;
  // The role's level and the scene's rule are looked at on entering a scene only: a role that
  // reaches the level sees the button from its next scene on.
  bool near_allowed_ = false;
  Vec2 map_home_;  // Where the layout puts the box.
  bool is_map_out_ = false;
};

}  // namespace corvanth
