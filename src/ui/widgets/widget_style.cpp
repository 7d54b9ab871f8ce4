/*
 * Turns what content files spell as text into values that widgets use: enum words, colours,
 * picture paths and a style's measures. The WordsOf tables serve Keyword in both directions, and
 * the FromText functions parse single fields. WidgetStyle keeps its lengths and padding as Json,
 * which its methods resolve on each call.
 */
#include "ui/widgets/widget_style.h"

#include <array>
#include <utility>

#include "framework/constants/colors.h"
#include "ui/widgets/theme.h"

namespace corvanth {

// The argument only selects the overload. Keyword casts a word's index to the enum, so the order
// must follow NodeKind: "text" at index 3 becomes kText.
Words WordsOf(NodeKind) {
  static constexpr std::string_view kWords[] = {"layout", "placeholder", "image",  "text",
                                                "rich",   "button",      "toggle", "check",
                                                "radio",  "slider",      "edit",   "scroll"};
  return kWords;
}

Words WordsOf(HAlign) {
  static constexpr std::string_view kWords[] = {"left", "center", "right"};
  return kWords;
}

Words WordsOf(VAlign) {
  static constexpr std::string_view kWords[] = {"bottom", "center", "top"};
  return kWords;
}

Words WordsOf(Label::Overflow) {
  static constexpr std::string_view kWords[] = {"shrink", "wrap", "ellipsis"};
  return kWords;
}

Words WordsOf(Sprite::Fit) {
  static constexpr std::string_view kWords[] = {"natural", "stretch", "contain", "cover"};
  return kWords;
}

namespace {

// A layout may name a colour of the game's palette as the code does: "GREY_BROWN".
std::optional<Color> PaletteColor(std::string_view name) {
  // A new entry must raise the 32 as well, or the array does not compile.
  static constexpr std::array<std::pair<std::string_view, Color>, 32> kPalette{{
      {"WHITE", COLOR3B::WHITE},
      {"GREEN", COLOR3B::GREEN},
      {"BLUE", COLOR3B::BLUE},
      {"PURPLE", COLOR3B::PURPLE},
      {"ORANGE", COLOR3B::ORANGE},
      {"RED", COLOR3B::RED},
      {"YELLOW", COLOR3B::YELLOW},
      {"G_Y", COLOR3B::G_Y},
      {"GLOD", COLOR3B::GLOD},
      {"BLACK", COLOR3B::BLACK},
      {"BROWN", COLOR3B::BROWN},
      {"GRAY", COLOR3B::GRAY},
      {"PINK", COLOR3B::PINK},
      {"DEEP_GREY", COLOR3B::DEEP_GREY},
      {"GREY_BROWN", COLOR3B::GREY_BROWN},
      {"BROWNBLACK", COLOR3B::BROWNBLACK},
      {"DARK_BROWN", COLOR3B::DARK_BROWN},
      {"DEEP_BROWN", COLOR3B::DEEP_BROWN},
      {"LIGHT_BROWN", COLOR3B::LIGHT_BROWN},
      {"SKIN_PINK", COLOR3B::SKIN_PINK},
      {"DARK_GREEN", COLOR3B::DARK_GREEN},
      {"LIGHT_GREEN", COLOR3B::LIGHT_GREEN},
      {"DARK_BLUE", COLOR3B::DARK_BLUE},
      {"DARK_PURPLE", COLOR3B::DARK_PURPLE},
      {"DARK_RED", COLOR3B::DARK_RED},
      {"DARK_YELLOW", COLOR3B::DARK_YELLOW},
      {"LEMON_YELLOW", COLOR3B::LEMON_YELLOW},
      {"LIGHT_GRAY", COLOR3B::LIGHT_GRAY},
      {"SILVER_GRAY", COLOR3B::SILVER_GRAY},
      {"DARK_ORANGE", COLOR3B::DARK_ORANGE},
      {"QUAL_PINK", COLOR3B::QUAL_PINK},
      {"Y_ORANGE", COLOR3B::Y_ORANGE},
  }};
  for (const auto& [palette_name, color] : kPalette) {
    if (palette_name == name) return color;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ThemeColor> ThemeColor::FromText(std::string_view text) {
  // A theme colour wins over a palette colour of the same name. A "#" text that does not parse
  // falls through to the palette, where no name starts with "#".
  std::optional<Color> color =
      text.starts_with('#') ? Color::FromText(text) : Theme::Instance().FindColor(text);
  if (!color) color = PaletteColor(text);
  if (!color) return std::nullopt;
  return ThemeColor{*color};
}

std::optional<PicturePath> PicturePath::FromText(std::string_view text) {
  // Empty text stays empty instead of becoming "res/xui/common/.png", and a full path passes
  // unchanged, so what ToText wrote reads back the same.
  if (text.empty() || text.starts_with("res/")) return PicturePath{std::string(text)};
  const bool has_folder = text.find('/') != std::string_view::npos;
  return PicturePath{Format(has_folder ? "res/xui/%s.png" : "res/xui/common/%s.png", text)};
}

TextStyle WidgetStyle::Font() const {
  return {.size = font,
          .color = color,
          .bold = bold,
          .outline = outline,
          .outline_color = outline_color,
          .underline = underline,
          .line_gap = line_gap};
}

Insets WidgetStyle::Padding() const {
  const Json::Array& sides = padding.Elements();
  // Indices wrap round the list: [12, 6] gives 12, 6, 12, 6, and a plain 8 gives 8 on every side.
  // The empty check also keeps the modulo from dividing by zero.
  const auto side = [&](size_t index) {
    return static_cast<float>((sides.empty() ? padding : sides[index % sides.size()]).AsNumber());
  };
  return {side(0), side(1), side(2), side(3)};
}

Size WidgetStyle::SizeOr(Size natural) const {
  const auto points = [](const Json& length, float fallback) {
    // "fill", "40%", zero and negative lengths take the fallback: w 120 and h "fill" with a
    // natural 50 by 30 give 120 by 30.
    return length.IsNumber() && length.AsNumber() > 0 ? length.AsNumber() : fallback;
  };
  return {points(w, natural.width), points(h, natural.height)};
}

}  // namespace corvanth
