/*
 * Draws a node's pictures, words and effects in three separate passes and makes the node swell
 * while pressed. The outermost layered node sets the pass on the canvas and walks its whole tree
 * once for each. Nested nodes read that pass and show only the matching layer, so the order holds
 * across parts.
 */
#include "features/hud/mainui_multi_layout.h"

#include <algorithm>

#include "engine/graphics/canvas.h"
#include "engine/nodes/shapes.h"

namespace corvanth {
namespace {

constexpr float kPressedGrowth = 0.1F;
constexpr uint8_t kBackdropAlpha = 128;
// Below anything that a part adds to its picture layer.
constexpr int kBackdropZOrder = -1000;
// The passes of layered drawing, in their order.
constexpr int kTexturePass = 1;
constexpr int kTextPass = 2;
constexpr int kEffectPass = 3;

}  // namespace

MainuiMultiLayout::MainuiMultiLayout(Size size)
    : texture_layout_(AddChild(std::make_unique<Node>(), 1)),
      text_layout_(AddChild(std::make_unique<Node>(), 2)),
      effect_layout_(AddChild(std::make_unique<Node>(), 3)) {
  // The layers are made in the initialisers above because OnResize, which follows the content
  // size, touches all three.
  SetAnchor(kAnchorCenter);
  SetContentSize(size);
}

MainuiMultiLayout& MainuiMultiLayout::CreateMultiLayout(Vec2 position, Vec2 anchor, Size size,
                                                        MainuiMultiLayout& parent, int z_order) {
  // The parent owns the new node; the returned reference lasts only as long as the parent keeps
  // it.
  auto& node = parent.TextureLayout().AddChild(std::make_unique<MainuiMultiLayout>(size), z_order);
  node.SetAnchor(anchor);
  node.SetPosition(position);
  return node;
}

void MainuiMultiLayout::AddClickEventListener(std::function<void()> on_click) {
  SetOnClick(std::move(on_click));
}

void MainuiMultiLayout::SetBgColor(Color color) {
  if (!backdrop_) {
    backdrop_ = texture_layout_.AddChild(std::make_unique<ColorRect>(), kBackdropZOrder);
    backdrop_->SetContentSize(ContentSize());
  }
  static_cast<ColorRect&>(*backdrop_).SetColor(color.WithAlpha(kBackdropAlpha));
}

bool MainuiMultiLayout::HandleTouch(const Touch& touch) {
  // Only the first finger down takes the resting scale: a second one would take the swollen one.
  if (touch.phase == TouchPhase::kBegan && open_presses_++ == 0) scale_at_rest_ = Scale().x;
  const bool is_down = touch.phase == TouchPhase::kBegan || touch.phase == TouchPhase::kMoved;
  // Kept from going below 0 by an end without a matching start, or the next first finger would not
  // be seen as the first.
  if (!is_down) open_presses_ = std::max(open_presses_ - 1, 0);
  const bool is_pressed = is_down && HitTest(ConvertFromScreen(touch.location));
  // Set from the resting scale each time, so moves do not add up: 0.9 at rest is 1.0 pressed, and
  // 0.9 again once the finger slides off.
  SetScale(scale_at_rest_ + (is_pressed ? kPressedGrowth : 0));
  return Node::HandleTouch(touch);
}

void MainuiMultiLayout::DrawWithChildren(Canvas& canvas) const {
  const int pass = canvas.LayerPass();
  // Pass 0 means that no layered node around this one is drawing, which makes this the outermost.
  if (pass != 0 && !keeps_layers_apart_) return DrawPass(canvas, pass);
  // The layer that holds it is drawn in another pass.
  if (canvas.HidesPictures()) return;
  for (const int each : {kTexturePass, kTextPass, kEffectPass}) {
    canvas.SetLayerPass(each);
    DrawPass(canvas, each);
  }
}

void MainuiMultiLayout::DrawPass(Canvas& canvas, int pass) const {
  // Children of other passes are walked too, with pictures hidden, because layered nodes may be
  // nested in them. In the text pass a nested node in the picture layer starts out hidden, then
  // its own DrawPass shows its text layer.
  for (const std::unique_ptr<Node>& child : Children()) {
    const Node* layer = child.get();
    const int drawn_in = layer == &text_layout_     ? kTextPass
                         : layer == &effect_layout_ ? kEffectPass
                                                    : kTexturePass;
    canvas.HidePictures(drawn_in != pass);
    canvas.DrawTree(*child);
  }
}

void MainuiMultiLayout::OnResize() {
  for (Node* layer : {&texture_layout_, &text_layout_, &effect_layout_}) {
    layer->SetContentSize(ContentSize());
  }
  if (backdrop_) backdrop_->SetContentSize(ContentSize());
}

}  // namespace corvanth
