/*
 * Fills printf-like patterns with typed arguments and turns numbers into short text. FormatList
 * walks the pattern from one % to the next, ParsePlace decides whether a valid place starts there,
 * and Render prints one argument for it. The place's letter and the argument's own type are
 * reconciled before fmt sees them, so a mismatch is converted.
 */
#include "base/format.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <optional>

#include "base/maths.h"

namespace corvanth {
namespace {

// Two digits each for width and precision, so that a pattern cannot ask for a huge text.
constexpr size_t kMaxDigits = 2;

struct Place {
  std::string_view options;  // From the % up to the conversion letter.
  char conversion = 0;
};

// The index after a run of `characters` that starts at `at`, at most `most` long and never past
// the end of the text.
size_t SkipAtMost(std::string_view text, size_t at, std::string_view characters, size_t most) {
  const size_t end = std::min(text.find_first_not_of(characters, at), text.size());
  return std::min(end, at + most);
}

// `text` starts with the %, hence the first index of 1. "%-08.2f" passes as flags "-0", width 8,
// precision 2 and f. "%123d" fails: after two digits comes a 3 where the letter should be.
std::optional<Place> ParsePlace(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789";
  size_t at = SkipAtMost(text, 1, "-+0", 2);
  at = SkipAtMost(text, at, kDigits, kMaxDigits);
  if (at < text.size() && text[at] == '.') at = SkipAtMost(text, at + 1, kDigits, kMaxDigits);
  if (at >= text.size() || std::string_view("sdifgxX").find(text[at]) == std::string_view::npos) {
    return std::nullopt;
  }
  return Place{text.substr(0, at), text[at]};
}

std::string Render(const Place& place, const FormatArg& arg) {
  const auto print = [&](char conversion, auto value) {
    return fmt::sprintf(std::string(place.options) + conversion, value);
  };
  if (const auto* text = std::get_if<std::string_view>(&arg.value)) {
    // A text in a number's place is printed whole, without the width or precision.
    return place.conversion == 's' ? print('s', *text) : std::string(*text);
  }
  const auto* whole = std::get_if<int64_t>(&arg.value);
  const double real = whole ? static_cast<double>(*whole) : std::get<double>(arg.value);
  switch (place.conversion) {
    case 's':
      // The number becomes text first, so that a width still applies: "%5s" with 2.5 gives "
      // 2.5".
      return print('s', whole ? std::to_string(*whole) : NumberText(real));
    case 'f':
    case 'g':
      return print(place.conversion, real);
    default:
      return print(place.conversion, whole ? *whole : FloorToInt64(real));
  }
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string result;
  size_t next_arg = 0;
  for (size_t at; (at = pattern.find('%')) != std::string_view::npos;) {
    result += pattern.substr(0, at);
    pattern.remove_prefix(at);
    if (const std::optional<Place> place = ParsePlace(pattern)) {
      // Without an argument left, nothing is printed, yet the place is still removed from the
      // pattern.
      if (next_arg < args.size()) result += Render(*place, args[next_arg++]);
      pattern.remove_prefix(place->options.size() + 1);
    } else {
      result += '%';
      // "%%" is used up whole; after a stray % the letters behind it stay as plain text.
      pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
    }
  }
  return result += pattern;
}

std::string NumberText(double number) {
  std::string text = fmt::format("{:.6f}", number);
  // Infinity and NaN have no point, and nothing to trim.
  if (text.find('.') == std::string::npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  // A tiny negative such as -0.0000001 is printed as "-0.000000" and trimmed to "-0".
  return text == "-0" ? "0" : text;
}

}  // namespace corvanth
