#include "ui/widgets/widget_style.h"

#include "ui/widgets/theme.h"

namespace corvanth {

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

std::optional<ThemeColor> ThemeColor::FromText(std::string_view text) {
  const std::optional<Color> color =
      text.starts_with('#') ? Color::FromText(text) : Theme::Instance().FindColor(text);
  if (!color) return std::nullopt;
  return ThemeColor{*color};
}

std::optional<PicturePath> PicturePath::FromText(std::string_view text) {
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
  const auto side = [&](size_t index) {
    return static_cast<float>((sides.empty() ? padding : sides[index % sides.size()]).AsNumber());
  };
  return {side(0), side(1), side(2), side(3)};
}

Size WidgetStyle::SizeOr(Size natural) const {
  const auto points = [](const Json& length, float fallback) {
    return length.IsNumber() && length.AsNumber() > 0 ? length.AsNumber() : fallback;
  };
  return {points(w, natural.width), points(h, natural.height)};
}

}  // namespace corvanth
