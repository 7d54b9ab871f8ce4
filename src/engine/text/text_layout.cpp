/*
 * Turns a text into measured lines and makes them fit an optional box by wrapping, cutting with an
 * ellipsis, or shrinking. All widths come from Pen, which adds up advances and kerning in ems and
 * scales them by the style's size. The constructor splits at newlines, wraps or shortens pieces,
 * measures them, then shrinks the whole if asked. Height and overflow come last, because they
 * depend on the final style.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "base/text.h"
#include "engine/text/fonts.h"

namespace corvanth {
namespace {

constexpr float kSlack = 0.01F;  // A text fits the width that it was measured at.
// The floor on shrinking: a text 200 wide in a box of 100 asks for 0.5, gets 0.65 and stays 130
// wide, so it is marked as overflowing.
constexpr float kSmallestShrink = 0.65F;
constexpr std::string_view kEllipsis = "…";
constexpr std::u32string_view kNeverStartsLine = U"，。、；：？！）》」』】”’…,.;:?!)]%";
constexpr std::u32string_view kNeverEndsLine = U"（《「『【“‘([";

// Moves along a line, a character at a time.
class Pen {
 public:
  explicit Pen(const TextStyle& style) : style_(style) {}

  float Add(char32_t character) {
    ems_ += fonts_.Kerning(previous_, character) + fonts_.Advance(character, style_.bold);
    previous_ = character;
    return ems_ * style_.size;
  }

 private:
  Fonts& fonts_ = Fonts::Instance();
  // Held by reference, so the style must outlive the pen.
  const TextStyle& style_;
  char32_t previous_ = 0;
  float ems_ = 0;
};

// Everything from this code point up counts, so kana, Hangul and full-width punctuation break like
// Chinese too.
bool IsChinese(char32_t character) { return character >= 0x2E80; }

bool MayBreakBetween(char32_t before, char32_t after) {
  if (before == ' ') return true;
  return (IsChinese(before) || IsChinese(after)) &&
         kNeverStartsLine.find(after) == std::u32string_view::npos &&
         kNeverEndsLine.find(before) == std::u32string_view::npos;
}

std::string_view WithoutTrailingSpaces(std::string_view text) {
  // For a text of spaces alone the search gives npos, and adding 1 wraps it to 0, which leaves an
  // empty view.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::vector<std::string> Wrap(const std::vector<std::string>& paragraphs, const TextStyle& style,
                              float width) {
  std::vector<std::string> lines;
  for (std::string_view rest : paragraphs) {
    // The body runs once even for an empty paragraph, which keeps blank lines. Splitting words is
    // allowed here, so every pass takes at least one character and the loop ends.
    do {
      const size_t length = FitOnLine(rest, style, width, true);
      lines.emplace_back(WithoutTrailingSpaces(rest.substr(0, length)));
      rest.remove_prefix(length);
    } while (!rest.empty());
  }
  return lines;
}

std::string Shorten(std::string_view line, const TextStyle& style, float width) {
  if (TextWidth(line, style) <= width + kSlack) return std::string(line);
  const float room = width - TextWidth(kEllipsis, style);
  Pen pen(style);
  size_t length = 0;
  // The character is popped before it is tested, so `length` only moves past those that fit. In a
  // box narrower than the ellipsis `room` is negative, and the ellipsis alone remains.
  for (std::string_view rest = line; !rest.empty() && pen.Add(PopCharacter(rest)) <= room;) {
    length = line.size() - rest.size();
  }
  return std::string(WithoutTrailingSpaces(line.substr(0, length))).append(kEllipsis);
}

}  // namespace

float TextWidth(std::string_view text, const TextStyle& style) {
  Pen pen(style);
  float width = 0;
  while (!text.empty()) width = pen.Add(PopCharacter(text));
  return width;
}

float LineHeight(const TextStyle& style) {
  return std::round(style.size * Fonts::kLineHeight) + style.line_gap;
}

// Returns a length in bytes. With letters and spaces 10 wide and no kerning, "ab cd" in 45 reaches
// 50 at the "d" and returns 3, the break before "c". Without a break that fits, it returns 0
// unless words may be split.
size_t FitOnLine(std::string_view text, const TextStyle& style, float width, bool may_split_word) {
  Pen pen(style);
  size_t last_break = 0;
  char32_t previous = 0;
  for (std::string_view rest = text; !rest.empty();) {
    const size_t start = text.size() - rest.size();
    const char32_t character = PopCharacter(rest);
    const float reach = pen.Add(character);
    // Spaces hang past the end of a line, so that the next one starts with a word.
    if (character != ' ') {
      if (MayBreakBetween(previous, character)) last_break = start;
      if (reach > width + kSlack) {
        if (last_break > 0 || !may_split_word) return last_break;
        // A first character that is too wide is taken anyway, or Wrap would never advance.
        return start > 0 ? start : text.size() - rest.size();
      }
    }
    previous = character;
  }
  return text.size();
}

TextLayout::TextLayout(std::string_view text, const TextStyle& wanted, std::optional<Size> box,
                       Label::Overflow overflow)
    : style(wanted) {
  std::vector<std::string> pieces = Split(text, "\n");
  if (box && overflow == Label::Overflow::kWrap) pieces = Wrap(pieces, style, box->width);
  for (std::string& piece : pieces) {
    if (box && overflow == Label::Overflow::kEllipsis) piece = Shorten(piece, style, box->width);
    const float width = TextWidth(piece, style);
    size.width = std::max(size.width, width);
    lines.push_back({std::move(piece), width});
  }
  // The slack keeps a box of no width from leading to a division by zero.
  if (box && overflow == Label::Overflow::kShrink && size.width > std::max(box->width, kSlack)) {
    const float shrink = std::max(box->width / size.width, kSmallestShrink);
    // Widths grow in step with the size, so scaling them saves measuring again: 125 in a box of
    // 100 gives 0.8.
    style.size *= shrink;
    size.width *= shrink;
    for (Line& line : lines) line.width *= shrink;
  }
  // The gap lies only between lines, so the last one's is taken off. No lines still count as one
  // in height.
  size.height = std::max<size_t>(lines.size(), 1) * LineHeight(style) - style.line_gap;
  if (!box || lines.empty()) return;
  // The air above and below the letters may stick out.
  const float air = style.size * (Fonts::kLineHeight - 1) + 1;
  // A box height of 0 sets no limit on height.
  overflows = size.width > box->width + 1 || (box->height > 0 && size.height > box->height + air);
}

}  // namespace corvanth
