#pragma once

#include "engine/nodes/node.h"

namespace corvanth {

// A board over a scene object: a name, a title, a bar or speech. It passes under the panels of
// the interface, which the player can see through, so it is not drawn where one covers it.
class SceneBoard : public Node {
 public:
  void DrawWithChildren(Canvas& canvas) const override;
  bool IsUnderCover() const;
  // A board over a figure in a window stands above the HUD, whose panels then cover nothing of it.
  void SetPassesUnderHud(bool passes) { passes_under_hud_ = passes; }

 protected:
  // The same, for the board that the canvas is drawing.
  bool IsUnderCover(const Canvas& canvas) const;
  // Where the board that the canvas is drawing lies on the screen.
  static Transform ScreenPlacement(const Canvas& canvas);

 private:
  bool passes_under_hud_ = true;
};

}  // namespace corvanth
