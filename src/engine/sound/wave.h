#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace corvanth {

// Of everything that we synthesise or record, all of it mono.
inline constexpr int kWaveSampleRate = 22050;

// The bytes of a WAV file.
std::string EncodeWave(std::span<const int16_t> samples);
// Whether EncodeWave could have written these bytes.
bool IsOwnWave(std::string_view bytes);

}  // namespace corvanth
