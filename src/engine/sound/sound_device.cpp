/*
 * Keeps the wanted music and volumes in state_ and passes them to the mixer, if one is open, when
 * Update runs. Effects go to the mixer at once instead, and each playing gets a new handle whether
 * or not it can be heard.
 */
#include "engine/sound/sound_device.h"

#include <algorithm>

#include "engine/sound/mixer.h"

namespace corvanth {

SoundDevice::SoundDevice() = default;
// Mixer is a complete type only here, and unique_ptr needs that to delete it.
SoundDevice::~SoundDevice() = default;

Result<> SoundDevice::Open() {
  if (mixer_) return {};
  Result<std::unique_ptr<Mixer>> mixer = Mixer::Open();
  if (!mixer) return Fail("There is no sound device (%s), so the game is silent.", mixer.Message());
  mixer_ = std::move(*mixer);
  return {};
}

void SoundDevice::Update() {
  if (mixer_) mixer_->Follow(state_);
}

void SoundDevice::PlayMusic(std::string_view path) {
  state_.music = path;
  state_.music_paused = false;
}

void SoundDevice::StopMusic() { state_.music.clear(); }

void SoundDevice::UnloadMusic() {
  // Without this the next Update would load the same music again.
  StopMusic();
  if (mixer_) mixer_->UnloadMusic();
}

void SoundDevice::SetMusicVolume(double volume) {
  state_.music_volume = std::clamp(volume, 0.0, 1.0);
}

void SoundDevice::SetEffectsVolume(double volume) {
  state_.effects_volume = std::clamp(volume, 0.0, 1.0);
  // Applied at once, so an effect started before the next frame already has this volume.
  Update();
}

SoundHandle SoundDevice::PlayEffect(std::string_view path) {
  const SoundHandle handle = ++last_handle_;
  if (mixer_) mixer_->PlayEffect(std::string(path), Mixer::Source::kContent, handle);
  on_effect.Emit(std::string(path));
  return handle;
}

SoundHandle SoundDevice::PlayFile(const std::filesystem::path& file) {
  const SoundHandle handle = ++last_handle_;
  if (mixer_) mixer_->PlayEffect(file.string(), Mixer::Source::kFile, handle);
  on_effect.Emit(file.string());
  return handle;
}

void SoundDevice::StopEffect(SoundHandle handle) {
  if (mixer_) mixer_->StopEffect(handle);
}

void SoundDevice::StopAllEffects() {
  if (mixer_) mixer_->StopAllEffects();
}

void SoundDevice::UnloadEffect(std::string_view path) {
  if (mixer_) mixer_->UnloadEffect(std::string(path));
}

}  // namespace corvanth
