#include "features/guidance/guide/overlays/fun_guide_view.h"

#include "features/guidance/guide/function_guide_table.h"
#include "features/guidance/guide/overlays/guide_art.h"

namespace corvanth {
namespace {

constexpr int kAboveSiblings = 999'999;

// The list or other viewport that would cut the finger off.
Node* ClipperOf(const Node& target) {
  Node* ancestor = target.Parent();
  while (ancestor && !ancestor->ClipsChildren()) ancestor = ancestor->Parent();
  return ancestor;
}

}  // namespace

void FunGuideView::PlaceOver(Node& target, const GuideStep& step) {
  const Node* clipper = ClipperOf(target);
  Node* host = clipper ? clipper->Parent() : target.Parent();
  if (!host) return;
  if (!root_ || root_->Parent() != host) Build(*host);
  const Rect on_screen = target.BoundsOnScreen();
  const Rect bounds = host->ToScreen().Inverse().Apply(on_screen);
  root_->SetVisible(!clipper || clipper->BoundsOnScreen().Intersects(on_screen));
  root_->SetFrame({bounds.Corner() + Vec2{step.offest_x, step.offest_y}, bounds.GetSize()});
  root_->SetTouchEnabled(!step.is_add_to_parent);
  effects_->SetPosition(bounds.GetSize().Center());
  effects_->SetVisible(step.is_finger_effect);
}

void FunGuideView::Build(Node& parent) {
  Close();
  root_ = parent.AddChild(std::make_unique<Node>(), kAboveSiblings);
  root_->SetName("FunGuideView");
  root_->SetOnClick([this] { ClickHandler(); });
  effects_ = root_->Add();
  RenderUnit::CreateEffect(GuideArt::kRippleEffect, *effects_,
                           {.frame_interval = GuideArt::kFrameSeconds});
  GuideArt::AddHand(*effects_, kEndlessLoops).SetPosition(GuideArt::kHandOffset);
}

// The finger is usually closed after the callback; here it is closed first, because the callback
// may well place it again for the next step, and a close after it would take that finger away.
void FunGuideView::ClickHandler() {
  if (!is_keep_open_) Close();
  on_click_();
}

void FunGuideView::Close() {
  if (root_) root_->RemoveFromParent();
}

}  // namespace corvanth
