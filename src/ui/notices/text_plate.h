#pragma once

#include <string_view>

#include "engine/nodes/node.h"

namespace corvanth {

class RichText;
class Sprite;

// Markup on a dark plate that is sized to it. Its anchor starts at the centre.
class TextPlate : public Node {
 public:
  // `style` is one of the theme's, which gives the font, the picture and the padding.
  explicit TextPlate(std::string_view markup = {}, std::string_view style = "toast");

  void Set(std::string_view markup);
  std::string ShownText() const override;

 private:
  Insets padding_;
  Sprite& plate_;
  RichText& text_;
};

}  // namespace corvanth
