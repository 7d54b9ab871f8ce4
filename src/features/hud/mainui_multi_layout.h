#pragma once

#include <functional>

#include "engine/nodes/node.h"

namespace corvanth {

// The length of every fade and slide of the HUD, in seconds.
inline constexpr double PLAY_TIME = 0.3;
inline constexpr float SKILL_BTN_SCALE = 0.9F;
inline constexpr float FUNC_BTN_SCALE = 0.9F;

// A node of three layers of its own size: whatever the order in which they are added, its words lie
// above its pictures, and its effects above both. Its anchor starts at the centre.
class MainuiMultiLayout : public Node {
 public:
  explicit MainuiMultiLayout(Size size = {});
  static MainuiMultiLayout& CreateMultiLayout(Vec2 position, Vec2 anchor, Size size,
                                              MainuiMultiLayout& parent, int z_order = 0);

  Node& TextureLayout() const { return texture_layout_; }
  Node& TextLayout() const { return text_layout_; }
  Node& EffectLayout() const { return effect_layout_; }

  // The node swells under the finger.
  void AddClickEventListener(std::function<void()> on_click);
  // One that has faded away takes no taps.
  bool HitTest(Vec2 local) const override { return Opacity() > 0 && Node::HitTest(local); }
  bool HandleTouch(const Touch& touch) override;

 protected:
  void OnResize() override;

 private:
  Node& texture_layout_;
  Node& text_layout_;
  Node& effect_layout_;
  float scale_at_rest_ = 1;
  int open_presses_ = 0;
};

}  // namespace corvanth
