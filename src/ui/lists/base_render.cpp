/*
 * Carries a list row or grid cell from its layout through redraws until its list sets it aside.
 * Redrawing and a change of mark both go through Prepare, so CreateChild has run before either.
 * Flush leads to Redraw, directly or through one pending step. Park hides the row and ends its
 * step and count-downs, so that it can be bound to another item.
 */
#include "ui/lists/base_render.h"

#include "framework/util/step_pool.h"
#include "ui/layout/layout_node.h"

namespace corvanth {
namespace {

constexpr int kSelectEffectZOrder = 999;

}  // namespace

void RenderNode::SetUiConfig(const LayoutRef& layout) {
  if (layout) Build(layout);
  Prepare();
}

void RenderNode::OnPlaced(const LayoutRef& placeholder) {
  if (!placeholder || placeholder->children.empty()) return Prepare();
  SetContentSize(Parent()->ContentSize());
  SetUiConfig({placeholder, &placeholder->children.front()});
}

void RenderNode::Prepare() {
  if (std::exchange(prepared_, true)) return;
  // A removed row lingers until the frame ends; its count-downs end with the removal.
  GetScope() += Token::OnEnd([this] { flush_scope_.Clear(); });
  CreateChild();
}

void RenderNode::SetSelect(bool selected) {
  if (MarkSelected(selected)) OnSelectChange(selected);
}

bool RenderNode::MarkSelected(bool selected) {
  if (selected == selected_) return false;
  Prepare();
  selected_ = selected;
  if (selected && !select_effect_) select_effect_ = CreateSelectEffect();
  if (select_effect_) select_effect_->SetVisible(selected);
  return true;
}

Node* RenderNode::CreateSelectEffect() {
  if (Node* own = FindNode("img_select")) return own;
  Sprite& frame = Add<Sprite>(Theme::Style("selection").picture.value, ContentSize());
  frame.SetPosition(ContentSize().Center());
  frame.SetZOrder(kSelectEffectZOrder);
  return &frame;
}

void RenderNode::AddClickEventListener(std::function<void()> on_click) {
  on_click_ = std::move(on_click);
  TakeTaps();
}

void RenderNode::TakeTaps() {
  SetOnClick([this] {
    // OnTap or the listener may remove this row, so the handle is checked before each further
    // call. The listener is copied in case it is replaced while it runs.
    const Handle<RenderNode> self = this;
    OnTap();
    if (const auto on_click = on_click_; self && on_click) on_click();
    if (self && after_tap_) after_tap_();
  });
}

void RenderNode::Flush() {
  if (!uses_steps_) return Redraw();
  // The pending step will draw the newest data, so further calls before it runs add nothing.
  if (step_.Active()) return;
  step_ = StepPool::AddStep(
      [self = Handle(this)] {
        if (self) self->Redraw();
      },
      step_group_);
}

void RenderNode::Redraw() {
  Prepare();
  flush_scope_.Clear();
  OnFlush();
  if (after_flush_) after_flush_();
}

void RenderNode::Park() {
  SetVisible(false);
  SetName({});
  step_.Reset();
  flush_scope_.Clear();
}

}  // namespace corvanth
