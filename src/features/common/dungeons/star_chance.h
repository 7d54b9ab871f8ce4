#pragma once

#include <optional>

namespace corvanth {

// The chance a dungeon's row gives for a finish of 0 to 3 stars, the rows naming them alike;
// none for any other count.
template <typename Row>
auto ChanceOfStars(const Row& row, int stars) -> std::optional<decltype(row.zero_star_Prob)> {
  switch (stars) {
    case 0:
      return row.zero_star_Prob;
    case 1:
      return row.one_star_Prob;
    case 2:
      return row.two_star_Prob;
    case 3:
      return row.three_star_Prob;
    default:
      return std::nullopt;
  }
}

}  // namespace corvanth
