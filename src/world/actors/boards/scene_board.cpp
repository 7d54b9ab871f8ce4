#include "world/actors/boards/scene_board.h"

#include "ui/screen_covers.h"

namespace corvanth {

void SceneBoard::DrawWithChildren(Canvas& canvas) const {
  if (!IsUnderCover()) Node::DrawWithChildren(canvas);
}

bool SceneBoard::IsUnderCover() const {
  const ScreenCovers* covers = ScreenCovers::TryInstance();
  return covers != nullptr && covers->CoversAnyOf(*this);
}

}  // namespace corvanth
