/*
 * Converts colours to and from hex text and blends them channel by channel.
 */
#include "base/color.h"

#include <charconv>

#include "base/format.h"
#include "base/maths.h"

namespace corvanth {

std::optional<Color> Color::FromText(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so stopping early means bad text.
  // Eight digits just fit 32 bits.
  if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
  // For "#11223380", the shift leaves 112233 as the colour, and the low byte 80 is the alpha.
  return text.size() == 6 ? Rgb(value) : Rgb(value >> 8).WithAlpha(static_cast<uint8_t>(value));
}

std::string Color::Hex() const { return Format("%02x%02x%02x", r, g, b); }

std::string Color::ToText() const { return "#" + Hex() + (a == 255 ? "" : Format("%02x", a)); }

Color Lerp(Color from, Color to, double t) {
  const auto mix = [t](int x, int y) {
    // A `t` outside 0 to 1 would otherwise wrap round in the byte.
    return static_cast<uint8_t>(std::clamp(RoundToInt(x + (y - x) * t), 0, 255));
  };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace corvanth
