#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace corvanth {

// A path with holes: {name} takes any text without a slash, {name:#} a whole number,
// {name:3-9} one in a range (its ends may be negative: {name:-2-2}), and {name:a|b} one of some
// words.
class PathPattern {
 public:
  struct Capture {
    std::string_view name;  // Borrowed from the pattern.
    std::string text;
  };

  static Result<PathPattern> Parse(std::string_view pattern);

  std::optional<std::vector<Capture>> Match(std::string_view path) const;
  // What every matching path begins with.
  const std::string& Prefix() const { return prefix_; }
  // Greater for a pattern that fixes more characters, and then for one with narrower holes.
  std::pair<int, int> Specificity() const;
  // One path that matches.
  std::string Example() const;
  // Whether every hole takes a listed set: words or a range of numbers, not any text or number.
  bool IsBounded() const;

 private:
  // A hole and the fixed text after it.
  struct Hole {
    std::string name;
    std::vector<std::string> words;
    std::optional<std::pair<int, int>> range;
    std::string tail;

    bool Takes(std::string_view text) const;
  };

  static Hole ParseHole(std::string_view inside);
  bool MatchFrom(size_t index, std::string_view rest, std::vector<Capture>& captures) const;

  std::string prefix_;
  std::vector<Hole> holes_;
};

}  // namespace corvanth
