/*
 * Shows or hides one arrow per mark: the first call that shows it builds the sprite and its
 * endless bobbing, and later calls only switch its visibility.
 */
#include "features/common/items/can_up_mark.h"

#include "engine/actions/actions.h"
#include "engine/nodes/sprite.h"
#include "framework/resources/ui_folders.h"
#include "ui/lists/base_render.h"

namespace corvanth {
namespace {

using namespace actions;

constexpr float kBobHeight = 15;
constexpr double kBobSeconds = 0.5;

}  // namespace

void CanUpMark::Set(RenderNode& row, bool shown, float x_offset) {
  // `x_offset` counts only in the call that creates the arrow.
  if (!mark_ && !shown) return;
  if (!mark_) {
    Node* place = row.FindNode("img_canup_place");
    // Without the placeholder `mark_` stays empty, so the next show looks again.
    if (!place) return;
    Sprite& arrow = place->AddChild(std::make_unique<Sprite>(ResPath::GetEquipment("img_canup")));
    arrow.SetPosition({x_offset, 0});
    arrow.RunAction(RepeatForever(
        Sequence({MoveBy(kBobSeconds, {0, kBobHeight}), MoveBy(kBobSeconds, {0, -kBobHeight})})));
    mark_ = arrow;
  }
  mark_->SetVisible(shown);
}

}  // namespace corvanth
