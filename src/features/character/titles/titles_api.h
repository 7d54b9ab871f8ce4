#pragma once

#include <cstdint>

namespace corvanth::titles {

// The combat power of a title's attributes; 0 for a title without a row.
int64_t TitleCapability(int title_id);

}  // namespace corvanth::titles
