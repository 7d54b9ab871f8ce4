#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/result.h"
#include "base/signal.h"
#include "base/singleton.h"

namespace corvanth {

class Mixer;

// Names one playing of an effect. 0 names none.
using SoundHandle = int64_t;

// What the music and the volumes are asked to be.
struct SoundState {
  std::string music;  // Empty while none plays.
  bool music_paused = false;
  double music_volume = 1;  // 0 to 1.
  double effects_volume = 1;
};

// One looping music and any number of effects, by content path. Until it is opened, and so in every
// headless run, it loads nothing and only keeps its state. Games go through AudioManager.
class SoundDevice : public Singleton<SoundDevice> {
 public:
  SoundDevice();
  ~SoundDevice();

  // Fails, in words for the player, when there is nothing to play through.
  Result<> Open();
  bool IsOpen() const { return mixer_ != nullptr; }
  // Once a frame: starts the music when it has loaded.
  void Update();

  void PlayMusic(std::string_view path);
  // Keeps its data, so the same music starts again at once.
  void StopMusic();
  void UnloadMusic();
  void SetMusicPaused(bool paused) { state_.music_paused = paused; }
  void SetMusicVolume(double volume);

  SoundHandle PlayEffect(std::string_view path);
  // A file outside the content: a voice message.
  SoundHandle PlayFile(const std::filesystem::path& file);
  void StopEffect(SoundHandle handle);
  void StopAllEffects();
  // Takes a content path or a file, and stops it if it is playing.
  void UnloadEffect(std::string_view path);
  void SetEffectsVolume(double volume);

  const SoundState& State() const { return state_; }
  // With the path of each effect that starts.
  Signal<std::string> on_effect;

 private:
  SoundState state_;
  SoundHandle last_handle_ = 0;
  std::unique_ptr<Mixer> mixer_;
};

}  // namespace corvanth
