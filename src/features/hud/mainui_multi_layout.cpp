#include "features/hud/mainui_multi_layout.h"

#include <algorithm>

namespace corvanth {
namespace {

constexpr float kPressedGrowth = 0.1F;

}  // namespace

MainuiMultiLayout::MainuiMultiLayout(Size size)
    : texture_layout_(AddChild(std::make_unique<Node>(), 1)),
      text_layout_(AddChild(std::make_unique<Node>(), 2)),
      effect_layout_(AddChild(std::make_unique<Node>(), 3)) {
  SetAnchor(kAnchorCenter);
  SetContentSize(size);
}

MainuiMultiLayout& MainuiMultiLayout::CreateMultiLayout(Vec2 position, Vec2 anchor, Size size,
                                                        MainuiMultiLayout& parent, int z_order) {
  auto& node = parent.TextureLayout().AddChild(std::make_unique<MainuiMultiLayout>(size), z_order);
  node.SetAnchor(anchor);
  node.SetPosition(position);
  return node;
}

void MainuiMultiLayout::AddClickEventListener(std::function<void()> on_click) {
  SetOnClick(std::move(on_click));
}

bool MainuiMultiLayout::HandleTouch(const Touch& touch) {
  // Only the first finger down takes the resting scale: a second one would take the swollen one.
  if (touch.phase == TouchPhase::kBegan && open_presses_++ == 0) scale_at_rest_ = Scale().x;
  const bool is_down = touch.phase == TouchPhase::kBegan || touch.phase == TouchPhase::kMoved;
  if (!is_down) open_presses_ = std::max(open_presses_ - 1, 0);
  const bool is_pressed = is_down && HitTest(ConvertFromScreen(touch.location));
  SetScale(scale_at_rest_ + (is_pressed ? kPressedGrowth : 0));
  return Node::HandleTouch(touch);
}

void MainuiMultiLayout::OnResize() {
  for (Node* layer : {&texture_layout_, &text_layout_, &effect_layout_}) {
    layer->SetContentSize(ContentSize());
  }
}

}  // namespace corvanth
