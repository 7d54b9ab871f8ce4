/*
 * Runs fades and sideways moves on the panel's root, and keeps the shared hiding flag in step: it
 * changes when a move ends.
 */
#include "ui/windows/activity_base_view.h"

#include "engine/actions/actions.h"

namespace corvanth {
namespace {

using namespace actions;

constexpr double kSeconds = 0.5;

}  // namespace

void ActivityBaseView::ShowAction(bool hide) {
  if (hide) {
    if (IsLoaded())
      GetRootNode()->RunAction(Sequence({FadeOut(kSeconds), Call([this] { Close(); })}));
    return;
  }
  Open();
  if (GetRootNode()) GetRootNode()->RunAction(FadeIn(kSeconds));
}

void ActivityBaseView::HideTaskHandler() {
  if (!IsLoaded()) {
    // With no loaded nodes to move, the flag flips at once.
    task_info_.is_hiding = !task_info_.is_hiding;
    return;
  }
  if (task_info_.is_moveing) return;
  const float half_width = GetRootNodeSize().width / 2;
  // For a root 800 wide, x goes to -400 to hide and to 400 to show.
  StartMove(task_info_.is_hiding ? half_width : -half_width, !task_info_.is_hiding);
}

void ActivityBaseView::StartMove(float x, bool hiding) {
  Node* root = GetRootNode();
  if (!root) return;
  root->RunAction(Sequence(
      {MoveTo(kSeconds, {x, root->Position().y}), Call([this, hiding] { MoveComplete(hiding); })}));
}

}  // namespace corvanth
