#include "world/actors/boards/scene_board.h"

#include "engine/graphics/canvas.h"
#include "engine/stage/stage.h"
#include "ui/screen_covers.h"

namespace corvanth {

void SceneBoard::DrawWithChildren(Canvas& canvas) const {
  if (!IsUnderCover(canvas)) Node::DrawWithChildren(canvas);
}

bool SceneBoard::IsUnderCover() const {
  const ScreenCovers* covers = ScreenCovers::TryInstance();
  return passes_under_hud_ && covers != nullptr && covers->CoversAnyOf(*this);
}

bool SceneBoard::IsUnderCover(const Canvas& canvas) const {
  const ScreenCovers* covers = ScreenCovers::TryInstance();
  return passes_under_hud_ && covers != nullptr &&
         covers->CoversAnyOf(*this, ScreenPlacement(canvas));
}

// The canvas places the board in the stage's pixels, so its place on the screen needs no walk
// up the tree.
Transform SceneBoard::ScreenPlacement(const Canvas& canvas) {
  const Stage& stage = Stage::Instance();
  const float density = stage.Density();
  const Transform from_pixels{
      .a = 1 / density, .d = -1 / density, .ty = stage.Viewport().height / density};
  return from_pixels * canvas.ToPixels();
}

}  // namespace corvanth
