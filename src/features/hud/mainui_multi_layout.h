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
//
// Layered nodes nested in one another join their layers: the outermost draws every picture layer
// below it first, then every text layer, then every effect layer, so that any label of the HUD lies
// above every picture of it, and any effect above every label, whichever part they belong to.
// Whatever else a layered node holds is drawn with its pictures.
//
// All three layers are made with the node, also where a caller only needs the picture layer: an
// empty layer draws nothing and takes no taps, and a layer that may be missing would turn every
// TextLayout() and EffectLayout() of the HUD into a check that could be forgotten. Nor does it keep
// an untyped slot for its owner's record: owners keep theirs in typed members of their own, which
// no cast can misread.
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
  // A half-clear backdrop behind its pictures, to see where a part lies while laying the HUD out.
  void SetBgColor(Color color = kBlue);
  // One that has faded away takes no taps.
  bool HitTest(Vec2 local) const override { return Opacity() > 0 && Node::HitTest(local); }
  bool HandleTouch(const Touch& touch) override;
  void DrawWithChildren(Canvas& canvas) const override;

  // Keeps its three layers in their order inside the layer that holds it, rather than joining the
  // layers around it: a panel that must lie above the rest of the HUD sits so in its effect layer.
  void KeepLayersApart() { keeps_layers_apart_ = true; }

 protected:
  void OnResize() override;

 private:
  Node& texture_layout_;
  Node& text_layout_;
  Node& effect_layout_;
  void DrawPass(Canvas& canvas, int pass) const;

  static constexpr Color kBlue{0, 0, 255};

  Handle<Node> backdrop_;
  float scale_at_rest_ = 1;
  int open_presses_ = 0;
  bool keeps_layers_apart_ = false;
};

}  // namespace corvanth
