/*
 * Turns a level into the picture names for a run of stars, first star first. Levels light the
 * stars one by one, and when all are lit the next level starts again with the next tier's picture.
 * Past the last tier the picture stays the same while the count goes on cycling.
 */
#include "features/growth/fashion/fashion_stars.h"

#include <algorithm>
#include <array>

namespace corvanth {
namespace {

constexpr const char* kPageLocked = "start_100_lock";
// The lit picture of each page tier; the stars left unlit show the tier below.
constexpr std::array<const char*, 3> kPageTiers{kPageLocked, "start_100_select",
                                                "start_101_select"};
// Index 0 is not read: tier 1 returns only its lit stars, so no star falls back to tier 0.
constexpr std::array<const char*, 5> kRowTiers{"", "start_2_select", "start_3_select",
                                               "start_102_select", "start_101_select"};

struct Lit {
  int count = 0;
  int tier = 0;
};

// count = level mod stars, or all of them when that is 0; tier = level / stars, rounded up.
Lit LitOf(int level, int stars) {
  // With ten stars, level 10 gives count 10 and tier (10 + 9) / 10 = 1; level 13 gives count 3 and
  // tier 2. The level must be above 0.
  const int count = level % stars == 0 ? stars : level % stars;
  return {count, (level + stars - 1) / stars};
}

}  // namespace

std::vector<std::string> FashionStars::PagePictures(int level) {
  std::vector<std::string> pictures(kPageStars, kPageLocked);
  const int top_tier = static_cast<int>(kPageTiers.size()) - 1;
  if (level <= 0) return pictures;
  const Lit lit = LitOf(level, kPageStars);
  const int tier = std::min(lit.tier, top_tier);
  // At level 13 the first three stars take tier 2 and the other seven tier 1.
  for (int star = 0; star < kPageStars; ++star) {
    pictures[static_cast<size_t>(star)] =
        kPageTiers[static_cast<size_t>(star < lit.count ? tier : tier - 1)];
  }
  return pictures;
}

std::vector<std::string> FashionStars::RowPictures(int star_level) {
  if (star_level <= 0) return {};
  const int top_tier = static_cast<int>(kRowTiers.size()) - 1;
  const Lit lit = LitOf(star_level, kRowStars);
  const int tier = std::min(lit.tier, top_tier);
  if (tier == 1) return std::vector<std::string>(static_cast<size_t>(lit.count), kRowTiers[1]);
  std::vector<std::string> pictures;
  // Level 7 gives two stars of tier 2, then three of tier 1.
  for (int star = 0; star < kRowStars; ++star) {
    pictures.emplace_back(kRowTiers[static_cast<size_t>(star < lit.count ? tier : tier - 1)]);
  }
  return pictures;
}

}  // namespace corvanth
