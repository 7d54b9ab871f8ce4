/*
 * Reads a model's placement text by position, taking the first three parts and ignoring further
 * ones.
 */
#include "protocol/mount_lines_rows.h"

#include "base/text.h"

namespace corvanth {

ModelPlacement ParseScaleXY(std::string_view text) {
  const std::vector<std::string> parts = Split(text, "|");
  const auto part = [&parts](size_t place) {
    // The bounds test comes first, so "1.5|20" gives y = 0 without reading a third part.
    return place < parts.size() ? ParseNumber(Trim(parts[place])).value_or(0) : 0.0;
  };
  return {.scale = part(0), .x = part(1), .y = part(2)};
}

}  // namespace corvanth
