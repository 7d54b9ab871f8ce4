/*
 * Records through SDL's capture queue: Start opens a device without a callback, so the samples
 * pile up inside SDL until Stop takes them all at once, shuts the device and encodes them as a WAV
 * file. A device_ of 0 means that nothing is open.
 */
#include "engine/sound/voice_recorder.h"

#include <SDL.h>

#include <vector>

#include "engine/sound/sound_device.h"
#include "engine/sound/wave.h"

namespace corvanth {

Result<> VoiceRecorder::Start() {
  Close();
  const SoundDevice* sound = SoundDevice::TryInstance();
  if (!sound || !sound->IsOpen()) return Fail("there is no sound device");

  SDL_AudioSpec format{};
  format.freq = kWaveSampleRate;
  format.format = AUDIO_S16SYS;
  format.channels = 1;
  format.samples = 1024;
  device_ = SDL_OpenAudioDevice(nullptr, /*iscapture=*/SDL_TRUE, &format, nullptr, 0);
  if (device_ == 0) return Fail("there is no microphone (%s)", SDL_GetError());
  SDL_PauseAudioDevice(device_, SDL_FALSE);
  return {};
}

std::string VoiceRecorder::Stop() {
  if (device_ == 0) return {};
  std::vector<int16_t> samples(SDL_GetQueuedAudioSize(device_) / sizeof(int16_t));
  // Closing the device throws away whatever is still queued, so the samples must come out first.
  SDL_DequeueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(int16_t)));
  Close();
  return samples.empty() ? std::string() : EncodeWave(samples);
}

void VoiceRecorder::Close() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
}

}  // namespace corvanth
