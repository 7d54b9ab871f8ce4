#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace corvanth::titles {

// The combat power of a title's attributes; 0 for a title without a row.
int64_t TitleCapability(int title_id);
// A title's description; none for a title without a row.
std::optional<std::string> TitleDesc(int title_id);

}  // namespace corvanth::titles
