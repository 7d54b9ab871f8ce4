#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "base/handle.h"
#include "base/token.h"
#include "features/hud/hud.h"
#include "features/hud/mainui_multi_layout.h"

namespace corvanth {

class PushButton;

// The size of every follow panel's show and hide buttons, whatever the size of their pictures.
inline constexpr Size kFollowShowButtonSize{40, 40};

// The button at the screen's edge that brings a slid-out panel back. It starts hidden.
struct FollowShowButton {
  std::string name;
  std::string picture;
  std::optional<Size> size = kFollowShowButtonSize;  // Empty: the picture's own.
};

// Slides a scene's follow panel out of sight to the left and back. Once the slide out is over the
// panel hides and the button that brings it back shows; bringing it back, or letting go of the
// panel, ends a slide that is still under way.
//
// It can also put the panel up: in the HUD's place for a scene's own panel, whose fold tab then
// gives way to the panel's own buttons, and take it down again with its show button.
class FollowSlide {
 public:
  // What slides: the panel's three layers inside it, or the panel itself from where it stands.
  enum class Moves { kLayers, kPanel };

  FollowSlide(float width, double seconds, Moves moves = Moves::kLayers)
      : width_(width), seconds_(seconds), moves_(moves) {}
  ~FollowSlide() { Release(); }
  FollowSlide(const FollowSlide&) = delete;
  FollowSlide& operator=(const FollowSlide&) = delete;

  // Makes the panel in the HUD's follow slot and attaches to it. Before the world is ready the
  // panel stands where the slot would put it: its top-left corner `from_top` below the top. Null
  // while the HUD is not loaded.
  MainuiMultiLayout* Build(std::string_view name, Size size, float from_top);
  // Adds the show button to `parent`, its top-left corner at `corner`, and attaches to it.
  PushButton& AddShowButton(Node& parent, Vec2 corner, const FollowShowButton& button);
  // The same on the HUD's own layer, which Build made: `corner` is in the HUD's pixels from its
  // bottom-left corner.
  PushButton& AddShowButton(Vec2 corner, const FollowShowButton& button);
  // Where the attached panel's top-left corner lies in `holder`, an ancestor of it.
  Vec2 PanelCornerIn(const Node& holder) const;
  // The same in the HUD's pixels.
  Vec2 PanelCornerOnHud() const;
  // Removes the show button and the panel, and ends a pending hide. Safe when nothing is built.
  void Release();

  void Attach(MainuiMultiLayout& panel, Node& show_button);
  // Cancels a pending hide and forgets both nodes, which stay where they are.
  void Detach();

  void SlideOut();
  void SlideIn();
  void SetVisible(bool visible);
  bool GetVisible() const;

  MainuiMultiLayout* Panel() const { return panel_.Get(); }
  Node* ShowButton() const { return show_button_.Get(); }

 private:
  void Move(float x);
  void MoveNode(Node& node, float x) const;

  float width_;
  double seconds_;
  Moves moves_;
  Handle<MainuiMultiLayout> panel_;
  Handle<Node> show_button_;
  float rest_x_ = 0;  // Where the panel itself stands while shown.
  Handle<Node> hud_layer_;
  Scope built_;
  Token hide_step_;
};

}  // namespace corvanth
