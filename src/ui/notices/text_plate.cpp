/*
 * Measures the markup first and then fits the picture behind it: the node's size follows the words
 * plus the style's padding, and the constructor's text goes through Set as well.
 */
#include "ui/notices/text_plate.h"

#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr float kWidestText = 760;

}  // namespace

TextPlate::TextPlate(std::string_view markup, std::string_view style)
    : padding_(Theme::Style(style).Padding()),
      plate_(Add<Sprite>(Theme::Style(style).picture.value, Size{})),
      text_(Add<RichText>("", Theme::Font(style))) {
  SetAnchor(kAnchorCenter);
  text_.SetAnchor(kAnchorBottomLeft);
  text_.SetPosition({padding_.left, padding_.bottom});
  text_.SetHAlign(HAlign::kCenter);
  Set(markup);
}

void TextPlate::Set(std::string_view markup) {
  // Drops an earlier text's box, so that the width tested is that of the unwrapped words: 900 gets
  // a box of 760, 300 gets none.
  text_.SetBox({});
  text_.Set(markup);
  if (text_.TextSize().width > kWidestText) text_.SetBox({kWidestText, 0});
  const Size words = text_.ContentSize();
  SetContentSize({padding_.left + words.width + padding_.right,
                  padding_.bottom + words.height + padding_.top});
  plate_.SetFrame(LocalBounds());
}

std::string TextPlate::ShownText() const { return text_.ShownText(); }

}  // namespace corvanth
