/*
 * Plays effects and streamed music through SDL_mixer, bringing them in line with a requested state
 * whenever Follow is called. Music is read by a worker, and a later Follow collects the bytes,
 * opens them and starts playback. Effects are loaded at their first playing, on the calling
 * thread, and kept by path.
 */
#include "engine/sound/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <chrono>
#include <future>
#include <map>

#include "base/files.h"
#include "base/log.h"
#include "base/maths.h"
#include "engine/sound/sound_library.h"

namespace corvanth {
namespace {

constexpr int kOutputRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 24;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;
constexpr int kFadeInMilliseconds = 800;

struct Free {
  void operator()(SDL_RWops* reader) const { SDL_RWclose(reader); }
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  void operator()(Mix_Music* music) const {
    Mix_HaltMusic();
    Mix_FreeMusic(music);
  }
};

int ToMixVolume(double volume) { return RoundToInt(volume * MIX_MAX_VOLUME); }

// The reader stays ours, because the library fails to free one whose bytes it does not recognise.
std::unique_ptr<SDL_RWops, Free> ReaderOf(const std::string& bytes) {
  // The reader does not copy, so the bytes must outlive it. For an effect that means only the
  // loading call, which decodes the whole sound.
  return std::unique_ptr<SDL_RWops, Free>(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

void ReportFailure(const std::string& path, const Result<std::string>& bytes) {
  WarningLog("[Sound] %s", bytes ? Format("%s: %s", path, Mix_GetError()) : bytes.Message());
}

class SdlMixer : public Mixer {
 public:
  SdlMixer() : library_(Content::Instance()) { Mix_AllocateChannels(kChannelCount); }

  ~SdlMixer() override {
    // Chunks and music have to go while SDL_mixer is still open; the members' own destructors run
    // only after it has closed.
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Follow(const SoundState& state) override {
    Mix_VolumeMusic(ToMixVolume(state.music_volume));
    Mix_Volume(kAnyChannel, ToMixVolume(state.effects_volume));
    FinishLoadingMusic();

    if (state.music.empty() || state.music != music_path_) {
      Mix_HaltMusic();
      // Nothing new starts while another path is loading. If A is loading when B is asked for, A
      // is collected first, found to differ from the state, and B starts loading in that same
      // call.
      if (!state.music.empty() && !loading_.valid()) StartLoadingMusic(state.music);
    } else if (state.music_paused) {
      Mix_PauseMusic();
    } else if (music_) {
      // Paused music still counts as playing here, so it goes on where it was, and only new or
      // halted music fades in from the start.
      if (!Mix_PlayingMusic()) Mix_FadeInMusic(music_.get(), kForever, kFadeInMilliseconds);
      Mix_ResumeMusic();
    }
  }

  void UnloadMusic() override {
    music_.reset();
    music_bytes_ = {};
    music_path_.clear();
  }

  void PlayEffect(const std::string& path, Source source, SoundHandle handle) override {
    // A failed load leaves a null entry behind, so the path is neither tried nor logged again
    // until UnloadEffect erases it.
    const auto [effect, is_new] = effects_.try_emplace(path);
    if (is_new) {
      const Result<std::string> bytes =
          source == Source::kFile ? ReadFile(path) : library_.Load(path);
      if (bytes) effect->second.reset(Mix_LoadWAV_RW(ReaderOf(*bytes).get(), SDL_FALSE));
      if (!effect->second) ReportFailure(path, bytes);
    }
    if (!effect->second) return;
    // With every channel busy, one more sound would not be heard anyway.
    const int channel = Mix_PlayChannel(kAnyChannel, effect->second.get(), 0);
    if (SoundHandle* playing = At(handle_by_channel_, channel)) *playing = handle;
  }

  void StopEffect(SoundHandle handle) override {
    for (int channel = 0; channel < kChannelCount; ++channel) {
      // A handle stays on its channel after the sound ends, until another sound takes the channel
      // over, so stopping an old handle does not cut off a newer sound.
      if (*At(handle_by_channel_, channel) == handle) Mix_HaltChannel(channel);
    }
  }

  void StopAllEffects() override { Mix_HaltChannel(kAnyChannel); }
  void UnloadEffect(const std::string& path) override { effects_.erase(path); }

 private:
  void StartLoadingMusic(const std::string& path) {
    UnloadMusic();
    loading_path_ = path;
    loading_ = std::async(std::launch::async, [this, path] { return library_.Load(path); });
  }

  void FinishLoadingMusic() {
    if (!loading_.valid()) return;
    if (loading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Result<std::string> bytes = loading_.get();
    // Set even when loading failed, or Follow would see a different path and load it again and
    // again.
    music_path_ = loading_path_;
    if (bytes) {
      music_bytes_ = std::move(*bytes);
      music_reader_ = ReaderOf(music_bytes_);
      music_.reset(Mix_LoadMUS_RW(music_reader_.get(), SDL_FALSE));
    }
    if (!music_) ReportFailure(music_path_, bytes);
  }

  SoundLibrary library_;
  std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;  // Null for one that failed.
  std::array<SoundHandle, kChannelCount> handle_by_channel_{};
  std::string music_path_;
  std::string music_bytes_;  // The music streams from these.
  std::unique_ptr<SDL_RWops, Free> music_reader_;
  std::unique_ptr<Mix_Music, Free> music_;
  std::string loading_path_;
  std::future<Result<std::string>> loading_;  // Last, so it is waited for while the library lives.
};

}  // namespace

Result<std::unique_ptr<Mixer>> Mixer::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Fail("%s", SDL_GetError());
  if (Mix_OpenAudio(kOutputRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
    // The message is taken before the subsystem is shut down, which could replace it.
    const Error error = Fail("%s", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return error;
  }
  return std::unique_ptr<Mixer>(std::make_unique<SdlMixer>());
}

}  // namespace corvanth
