#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"

namespace corvanth {

// An enum that content files spell as a word. `WordsOf(E)` lists the words in the enum's order.
template <typename E>
struct Keyword {
  E value{};

  operator E() const { return value; }
  std::string ToText() const { return std::string(WordsOf(value)[static_cast<size_t>(value)]); }
  static std::optional<Keyword> FromText(std::string_view text) {
    const auto words = WordsOf(E{});
    for (size_t i = 0; i < words.size(); ++i) {
      if (words[i] == text) return Keyword{static_cast<E>(i)};
    }
    return std::nullopt;
  }
};

enum class NodeKind {
  kLayout,
  kPlaceholder,
  kImage,
  kText,
  kRich,
  kButton,
  kToggle,
  kCheck,
  kRadio,
  kSlider,
  kEdit,
  kScroll,
};

using Words = std::span<const std::string_view>;
Words WordsOf(NodeKind);
Words WordsOf(HAlign);
Words WordsOf(VAlign);
Words WordsOf(Label::Overflow);
Words WordsOf(Sprite::Fit);

// "#rrggbb", or the name of one of the theme's colours.
struct ThemeColor {
  Color value;

  operator Color() const { return value; }
  std::string ToText() const { return value.ToText(); }
  static std::optional<ThemeColor> FromText(std::string_view text);
};

// A resource path, which may be written short: "panel" is res/xui/common/panel.png, and
// "guild/flag" is res/xui/guild/flag.png.
struct PicturePath {
  std::string value;

  std::string ToText() const { return value; }
  static std::optional<PicturePath> FromText(std::string_view text);
};

// A layout's node lists these again, with its own.
#define WIDGET_STYLE_FIELDS                                                                     \
  kind, w, h, padding, picture, picture_on, picture_off, icon, fit, tint, opacity, font, color, \
      color_on, bold, underline, outline, outline_color, line_gap, align, valign, overflow
// Expands its arguments before FIELDS turns them into names.
#define EXPANDED_FIELDS(...) FIELDS(__VA_ARGS__)

// How a widget looks. The theme names these, and a layout's node may override any field.
struct WidgetStyle {
  std::optional<Keyword<NodeKind>> kind;
  Json w;  // Points, "fill", "40%", or a negative number: the parent's less that much.
  Json h;
  Json padding;  // One number, [horizontal, vertical] or [left, top, right, bottom].
  PicturePath picture;
  PicturePath picture_on;   // Pressed, switched on, or a slider's filled part.
  PicturePath picture_off;  // A disabled button's own face; without it the button turns grey.
  PicturePath icon;         // Beside a caption, a check box's mark, or a slider's thumb.
  std::optional<Keyword<Sprite::Fit>> fit;
  ThemeColor tint;
  int opacity = 255;
  float font = 20;
  ThemeColor color;
  std::optional<ThemeColor> color_on;
  bool bold = false;
  bool underline = false;
  float outline = 0;
  ThemeColor outline_color{kBlack};
  float line_gap = 0;
  std::optional<Keyword<HAlign>> align;
  std::optional<Keyword<VAlign>> valign;
  Keyword<Label::Overflow> overflow;
  EXPANDED_FIELDS(WIDGET_STYLE_FIELDS)

  TextStyle Font() const;
  Insets Padding() const;
  // The lengths that are given in points; `natural` supplies the others.
  Size SizeOr(Size natural) const;
};

}  // namespace corvanth
