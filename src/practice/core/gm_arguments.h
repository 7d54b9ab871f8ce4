/*
 * Splits the text once, then gives its words by index, as text or as numbers with a fallback.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/maths.h"
#include "base/text.h"

namespace corvanth::practice {

// The words of a GM command's text, counted from 0.
class GmArguments {
 public:
  // Repeated spaces leave empty words; without them "add  5" has its 5 at index 1.
  explicit GmArguments(std::string_view text) : words_(Split(text, " ")) { std::erase(words_, ""); }

  std::string Word(int index) const { return At(words_, index) ? words_[index] : ""; }
  int64_t Int64(int index, int64_t fallback = 0) const {
    return ParseInt64(Word(index)).value_or(fallback);
  }
  int Int(int index, int fallback = 0) const { return ClampToInt(Int64(index, fallback)); }

 private:
  std::vector<std::string> words_;
};

}  // namespace corvanth::practice
