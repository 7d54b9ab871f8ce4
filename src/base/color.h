#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvanth {

// Straight (not premultiplied) sRGB. In content files it is "#rrggbb" or "#rrggbbaa".
struct Color {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  static constexpr Color Rgb(uint32_t rgb) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
            static_cast<uint8_t>(rgb)};
  }
  // Six or eight hex digits, with or without a leading '#'.
  static std::optional<Color> FromText(std::string_view text);

  constexpr Color WithAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
  // "rrggbb", as markup takes it.
  std::string Hex() const;
  std::string ToText() const;

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(Color other) const {
    const auto scale = [](int x, int y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    return {scale(r, other.r), scale(g, other.g), scale(b, other.b), scale(a, other.a)};
  }
};

inline constexpr Color kWhite{};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

Color Lerp(Color from, Color to, double t);

}  // namespace corvanth
