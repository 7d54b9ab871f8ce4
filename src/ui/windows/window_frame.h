#pragma once

#include <string_view>

#include "engine/nodes/node.h"

namespace corvanth {

class Label;
class Sprite;

// The common frame, drawn around a window's layout: border, title and close button. Its own space
// is the layout's, so the border lies outside its bounds.
class WindowFrame : public Node {
 public:
  WindowFrame(Size content, std::string_view title);

  void SetTitle(std::string_view title);
  // Widens the frame to the left by a strip for the tabs, and returns that strip.
  Rect AddSideStrip(float width);
  // Everything that the frame draws.
  Rect OuterBounds() const;
  // The plate that carries the title.
  Sprite* TitlePlate() const { return plate_.Get(); }

 private:
  void OnResize() override { Arrange(); }
  Rect Border() const;
  void Arrange();

  float side_width_ = 0;
  Handle<Sprite> border_;
  Handle<Sprite> plate_;
  Handle<Label> title_;
  Handle<Node> close_button_;
};

}  // namespace corvanth
