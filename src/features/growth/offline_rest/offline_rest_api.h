#pragma once

#include <cstdint>
#include <string>

namespace corvanth::offline_rest {

// An offline rest time as the rest windows write it ("20h0m0s").
std::string TimeText(int64_t seconds);

}  // namespace corvanth::offline_rest
