#pragma once

#include <memory>
#include <string>

#include "engine/sound/sound_device.h"

namespace corvanth {

// The open sound hardware behind SoundDevice. A sound that cannot be loaded is logged once.
class Mixer {
 public:
  enum class Source { kContent, kFile };

  static Result<std::unique_ptr<Mixer>> Open();
  virtual ~Mixer() = default;

  // Brings the music and the volumes in line with the state. Music loads on another thread.
  virtual void Follow(const SoundState& state) = 0;
  virtual void UnloadMusic() = 0;

  virtual void PlayEffect(const std::string& path, Source source, SoundHandle handle) = 0;
  virtual void StopEffect(SoundHandle handle) = 0;
  virtual void StopAllEffects() = 0;
  virtual void UnloadEffect(const std::string& path) = 0;
};

}  // namespace corvanth
