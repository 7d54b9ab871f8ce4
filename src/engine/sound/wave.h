#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace corvanth {

// Of everything that we synthesise or record, all of it mono.
inline constexpr int kWaveSampleRate = 22050;

// The bytes of a WAV file.
std::string EncodeWave(std::span<const int16_t> samples);

}  // namespace corvanth
