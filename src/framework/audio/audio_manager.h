#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/event_bus.h"
#include "base/singleton.h"
#include "engine/sound/sound_device.h"
#include "framework/audio/audio_tables.h"

namespace corvanth {

// With the setting's value: 0 is full volume and 100 is silence.
namespace SettingEventType {
inline constexpr Event<int> SOUND_SETTING_CHANGE{"SOUND_SETTING_CHANGE"};
inline constexpr Event<int> BG_SOUND_SETTING_CHANGE{"BG_SOUND_SETTING_CHANGE"};
}  // namespace SettingEventType

// All the sound of the client: one music, effects that do not repeat too soon, and voice messages.
class AudioManager : public Singleton<AudioManager> {
 public:
  static constexpr const char* kSecondCopyLog = "[AudioManager] Attempt to create singleton twice!";

  AudioManager();
  ~AudioManager();

  // Asking for the current music changes nothing.
  void PlayMusic(std::string_view path);
  void StopMusic();

  // Skipped within `interval` seconds of that path's last play.
  void PlayEffect(std::string_view path, double interval = 0);
  // The sound of a fixed event: PlayOtherEffect(&AudioOtherRow::MountUp).
  void PlayOtherEffect(std::string AudioOtherRow::*sound, double interval = AudioInterval::Common);
  void PlayOpenCloseUiEffect();
  void StopEffect(std::string_view path);
  void ClearAllEffect();

  // The switches live in the device's store, so they survive a restart.
  void SetBgMusicOnOff(bool on);
  bool GetBgMusicOnOff() const;
  void SetEffectOnOff(bool on);
  bool GetEffectOnOff() const;

  // Pauses nest, and the game is silent while any is in force.
  void Pause();
  void Resume(bool reset = false);
  bool IsPause() const { return pause_count_ > 0; }
  int GetPauseCount() const { return pause_count_; }
  bool IsSceneLoading() const { return is_scene_loading_; }

  // Silences the game while a voice file plays. `on_end` also runs when it is cut short, unless
  // the token was ended; ending the token does not stop the voice.
  Token PlayChatRecord(const std::string& file, double duration, std::function<void()> on_end = {});
  void StopChatRecord();

  bool StartMediaRecord();
  // The recorded file; empty when there is none.
  std::string StopMediaRecord();

 private:
  struct PlayedEffect {
    SoundHandle handle = 0;
    double play_time = 0;
  };

  struct ChatRecord {
    std::string file;
    double volume_to_restore = 1;
    Token timer;
    std::shared_ptr<Registered<std::function<void()>>> on_end;
  };

  static void SetDefault(bool music_on, bool effects_on);
  void StartMusic();
  void OnSoundSettingChange(int value);

  std::string bg_music_path_;
  std::map<std::string, PlayedEffect, std::less<>> effect_list_;
  std::optional<ChatRecord> chat_record_;
  int pause_count_ = 0;
  bool is_scene_loading_ = false;
  bool is_recording_ = false;
  Scope scope_;
};

}  // namespace corvanth
