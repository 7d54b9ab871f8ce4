#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvanth {

// The game's large units count in ten thousands ("wan") and hundred millions ("yi"), while
// English reads thousands and millions. Moves the point of `digits`, a count in `unit`, one place
// for "wan" and two for "yi": 12 wan reads 120 (thousand), 1.13 wan 11.3, 2.50 yi 250 (million)
// and 0 wan 0. A sign in front stays; digits in any other unit come back as they are.
std::string InEnglishSizes(std::string digits, std::string_view unit);

// An amount and the word of its unit, as English writes them, a space between: "36 Gold",
// "120 Coins". Without a unit word the amount stands alone.
std::string AmountWithUnit(int64_t amount, std::string_view unit);

}  // namespace corvanth
