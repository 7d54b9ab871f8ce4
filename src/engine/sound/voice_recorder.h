#pragma once

#include <cstdint>
#include <string>

#include "base/result.h"

namespace corvanth {

// The microphone, which is open only while it records. It stays shut unless SoundDevice is open,
// so a headless run never listens.
class VoiceRecorder {
 public:
  VoiceRecorder() = default;
  VoiceRecorder(const VoiceRecorder&) = delete;
  VoiceRecorder& operator=(const VoiceRecorder&) = delete;
  ~VoiceRecorder() { Close(); }

  Result<> Start();
  // The bytes of a WAV file; none when nothing was recorded.
  std::string Stop();

 private:
  void Close();

  uint32_t device_ = 0;
};

}  // namespace corvanth
