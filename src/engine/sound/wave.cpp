/*
 * Writes 16-bit mono samples behind a fixed 44-byte WAV header, and recognises such files by
 * encoding silence of the same length and comparing the headers.
 */
#include "engine/sound/wave.h"

#include <vector>

namespace corvanth {

std::string EncodeWave(std::span<const int16_t> samples) {
  constexpr size_t kHeaderAfterSize = 36;
  constexpr size_t kFormatSize = 16;
  constexpr size_t kPlainPcm = 1;
  constexpr size_t kChannels = 1;
  constexpr size_t kSampleBytes = sizeof(int16_t);

  std::string bytes = "RIFF";
  const auto put = [&](size_t number, size_t byte_count) {
    // Lowest byte first, as RIFF wants, whatever the machine's own order: 22050 is 0x5622 and goes
    // out as 22 56 00 00.
    for (size_t i = 0; i < byte_count; ++i) bytes.push_back(static_cast<char>(number >> (8 * i)));
  };
  put(kHeaderAfterSize + samples.size_bytes(), 4);
  bytes += "WAVEfmt ";
  put(kFormatSize, 4);
  put(kPlainPcm, 2);
  put(kChannels, 2);
  put(kWaveSampleRate, 4);
  put(kWaveSampleRate * kSampleBytes, 4);
  put(kSampleBytes, 2);
  put(kSampleBytes * 8, 2);
  bytes += "data";
  put(samples.size_bytes(), 4);
  for (const int16_t sample : samples) put(static_cast<uint16_t>(sample), kSampleBytes);
  return bytes;
}

bool IsOwnWave(std::string_view bytes) {
  const size_t header_size = EncodeWave({}).size();
  if (bytes.size() < header_size) return false;
  const std::vector<int16_t> silence((bytes.size() - header_size) / sizeof(int16_t));
  const std::string model = EncodeWave(silence);
  // An odd byte is lost in the division above, so the sizes differ: 47 bytes give one sample and a
  // model of 46.
  return model.size() == bytes.size() && model.starts_with(bytes.substr(0, header_size));
}

}  // namespace corvanth
