#pragma once

#include <optional>

#include "features/hud/parts/hud_piece.h"

namespace corvanth {

class Joystick;

// Where a push of the stick leads from a tile: far ahead, or along the wall that is in the way.
std::optional<TilePos> JoystickTarget(TilePos from, Vec2 direction);

// The stick in the lower left corner, which walks the main role for as long as it is held.
class JoystickArea : public HudPiece {
 public:
  JoystickArea();

 private:
  void Steer();
  void LetGo();

  Joystick& joystick_;
  float joystick_angle_ = 0;            // Of the last order, in radians.
  std::optional<TilePos> last_target_;  // Within this push.
};

}  // namespace corvanth
