/*
 * Parses path patterns into a fixed prefix followed by holes, each with the fixed text after it,
 * and matches paths against them by backtracking. Parse builds the pattern; the const methods then
 * only read it, so one pattern can serve many matches. Specificity gives a way to rank patterns
 * that take the same path.
 */
#include "engine/skin/path_pattern.h"

#include "base/maths.h"
#include "base/text.h"

namespace corvanth {
namespace {

// Starts at 0, so {name:#} refuses negative numbers. Later code compares against this value to
// tell "#" from a listed range.
constexpr std::pair<int, int> kAnyNumber{0, std::numeric_limits<int>::max()};

// "3-9", or with a sign on either end, "-2-2": the dash between the ends follows a digit.
std::optional<std::pair<int, int>> RangeOf(std::string_view kind) {
  const size_t dash = kind.find('-', 1);
  if (dash == std::string_view::npos) return std::nullopt;
  const std::optional<int> low = ParseInt(kind.substr(0, dash));
  const std::optional<int> high = ParseInt(kind.substr(dash + 1));
  // Ends that are not numbers are no error: "left-right" falls through to ParseHole, which takes
  // it as a single word.
  if (!low || !high) return std::nullopt;
  return std::pair{*low, *high};
}

}  // namespace

Result<PathPattern> PathPattern::Parse(std::string_view pattern) {
  const std::vector<std::string> pieces = Split(pattern, "{");
  if (pieces.empty()) return Fail("the pattern is empty");
  PathPattern parsed;
  parsed.prefix_ = pieces[0];
  // Every piece after the first opens with the inside of a hole. "ui/{n:#}/{side:left|up}.png"
  // gives the prefix "ui/", then n with the tail "/" and side with the tail ".png".
  for (const std::string& piece : std::span(pieces).subspan(1)) {
    const size_t close = piece.find('}');
    if (close == std::string::npos) return Fail("a { is not closed");
    Hole& hole = parsed.holes_.emplace_back(ParseHole(piece.substr(0, close)));
    hole.tail = piece.substr(close + 1);
  }
  return parsed;
}

PathPattern::Hole PathPattern::ParseHole(std::string_view inside) {
  const size_t colon = inside.find(':');
  Hole hole{.name = std::string(inside.substr(0, colon))};
  if (colon == std::string_view::npos) return hole;
  const std::string_view kind = inside.substr(colon + 1);
  if (const std::optional<std::pair<int, int>> range = RangeOf(kind)) {
    hole.range = range;
  } else if (kind == "#") {
    hole.range = kAnyNumber;
  } else {
    hole.words = Split(kind, "|");
  }
  return hole;
}

// Words come before the range, as a hole has at most one of them; with neither it takes free text,
// but not an empty one. Both ends of a range are included.
bool PathPattern::Hole::Takes(std::string_view text) const {
  if (!words.empty()) return Contains(words, text);
  // Braces would be read as a formula wherever the capture is used.
  if (!range) return !text.empty() && text.find_first_of("/{}") == std::string_view::npos;
  const std::optional<int> number = ParseInt(text);
  return number && *number >= range->first && *number <= range->second;
}

std::optional<std::vector<PathPattern::Capture>> PathPattern::Match(std::string_view path) const {
  std::vector<Capture> captures;
  if (!path.starts_with(prefix_) || !MatchFrom(0, path.substr(prefix_.size()), captures)) {
    return std::nullopt;
  }
  return captures;
}

// Tries the shortest text first and lengthens it when the holes after it cannot match. For
// "{a}-{b}" and "x-y-z", a takes "x" and b grows until it holds "y-z".
bool PathPattern::MatchFrom(size_t index, std::string_view rest,
                            std::vector<Capture>& captures) const {
  // The whole path has to be used up, so a pattern never matches just the start of one.
  if (index == holes_.size()) return rest.empty();
  const Hole& hole = holes_[index];
  for (size_t length = 0; length <= rest.size(); ++length) {
    const std::string_view text = rest.substr(0, length);
    if (!rest.substr(length).starts_with(hole.tail) || !hole.Takes(text)) continue;
    captures.push_back({hole.name, std::string(text)});
    if (MatchFrom(index + 1, rest.substr(length + hole.tail.size()), captures)) return true;
    // Undoes the failed attempt, so captures hold one entry per matched hole, in pattern order.
    captures.pop_back();
  }
  return false;
}

// A pattern without holes counts as bounded.
bool PathPattern::IsBounded() const {
  return std::ranges::all_of(holes_, [](const Hole& hole) {
    return !hole.words.empty() || (hole.range && hole.range != kAnyNumber);
  });
}

// The pair compares fixed characters first. "ui/{n:#}.png" gives (7, 1) and "ui/{n}.png" gives (7,
// 0), so the number hole ranks higher.
std::pair<int, int> PathPattern::Specificity() const {
  size_t fixed = prefix_.size();
  int narrowness = holes_.empty() ? std::numeric_limits<int>::max() : 0;
  for (const Hole& hole : holes_) {
    fixed += hole.tail.size();
    if (!hole.words.empty()) {
      // Only the shortest word is certain to be there: {side:left|up} adds 2.
      fixed += std::ranges::min(hole.words, {}, &std::string::size).size();
      narrowness += 3;
    } else if (hole.range) {
      narrowness += hole.range == kAnyNumber ? 1 : 2;
    }
  }
  return {static_cast<int>(fixed), narrowness};
}

std::string PathPattern::Example() const {
  std::string path = prefix_;
  for (const Hole& hole : holes_) {
    // "1" suits both a free hole and "#"; a listed range offers its lower end.
    const int number = hole.range && hole.range != kAnyNumber ? hole.range->first : 1;
    path += hole.words.empty() ? std::to_string(number) : hole.words[0];
    path += hole.tail;
  }
  return path;
}

}  // namespace corvanth
