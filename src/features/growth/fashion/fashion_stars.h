#pragma once

#include <string>
#include <vector>

namespace corvanth::FashionStars {

// The page shows ten stars for 20 levels: the stars of the current ten are lit over the tier
// below. Level 0 shows ten locked stars.
inline constexpr int kPageStars = 10;
std::vector<std::string> PagePictures(int level);

// A list row shows five stars for 20 levels, each tier of five lit over the tier below. Only the
// stars that are shown are returned: none at 0 or less, the first N from 1 to 5, all five above.
inline constexpr int kRowStars = 5;
std::vector<std::string> RowPictures(int star_level);

}  // namespace corvanth::FashionStars
