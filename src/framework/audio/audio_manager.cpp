/*
 * Decides what the sound device plays and when, from the path of the current music, a count of
 * pauses and the last play of each effect path. Music and effects are each subject to a stored
 * switch, and effects are also dropped during a pause or a scene load. A voice message and a
 * recording each take one pause when they start and give it back when they stop, so the two halves
 * have to stay paired.
 */
#include "framework/audio/audio_manager.h"

#include "base/maths.h"
#include "base/status.h"
#include "base/timers.h"
#include "framework/resources/res_path.h"
#include "framework/scene_events.h"
#include "framework/tables/config_manager.h"
#include "platform/key_value_store.h"
#include "platform/sdk_bridge.h"

namespace corvanth {
namespace {

constexpr std::string_view kMusicKey = "bg_music_on_off";
constexpr std::string_view kEffectsKey = "effect_on_off";
constexpr std::string_view kOn = "1";
constexpr std::string_view kOff = "2";

SoundDevice& Device() { return SoundDevice::Instance(); }

// The setting counts downwards: 0 gives 1.0, 30 gives 0.7 and 100 gives 0.
double VolumeOf(int setting) { return (100.0 - setting) / 100; }

}  // namespace

AudioManager::AudioManager() {
  using Events = GlobalEventSystem;
  scope_ += Events::Bind(SettingEventType::SOUND_SETTING_CHANGE,
                         [this](int value) { OnSoundSettingChange(value); });
  scope_ += Events::Bind(SettingEventType::BG_SOUND_SETTING_CHANGE,
                         [](int value) { Device().SetMusicVolume(VolumeOf(value)); });
  scope_ += Events::Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this] {
    is_scene_loading_ = true;
    Device().StopAllEffects();
  });
  // The mark is cleared when a loading screen closes, and also when the scene change completes:
  // not every change shows a loading screen, and a mark cleared only by the screen would keep
  // every effect silent from the first change without one.
  const auto end_loading = [this] { is_scene_loading_ = false; };
  scope_ += Events::Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, end_loading);
  scope_ += Events::Bind(SceneEventType::SCENE_CHANGE_COMPLETE, end_loading);
}

AudioManager::~AudioManager() {
  StopMusic();
  // Finished first, so that StopChatRecord finds the ending inactive and does not call back into
  // code that may expect a living manager.
  if (chat_record_) chat_record_->on_end->Finish();
  StopChatRecord();
  ClearAllEffect();
}

void AudioManager::PlayMusic(std::string_view path) {
  if (path.empty() || path == bg_music_path_) return;
  StopMusic();
  // Kept even when the music is switched off, so that SetBgMusicOnOff can start it later.
  bg_music_path_ = path;
  if (GetBgMusicOnOff()) StartMusic();
}

void AudioManager::StartMusic() {
  Device().PlayMusic(bg_music_path_);
  // Music asked for during a pause starts out paused, and the Resume that ends the last pause lets
  // it sound.
  Device().SetMusicPaused(IsPause());
}

void AudioManager::StopMusic() {
  if (bg_music_path_.empty()) return;
  Device().UnloadMusic();
  // Without this, PlayMusic would take a later request for the same path as already playing.
  bg_music_path_.clear();
}

void AudioManager::PlayEffect(std::string_view path, double interval) {
  if (path.empty() || is_scene_loading_ || IsPause() || !GetEffectOnOff()) return;
  const PlayedEffect* last = Find(effect_list_, path);
  // With an interval of 2 and a play at 10, a request at 11.5 is skipped and one at 12 plays.
  // Requests dropped by the checks above are not recorded, so they do not delay the next one.
  if (last && last->play_time + interval > Status::NowTime()) return;
  // The new handle replaces the old one, so StopEffect reaches only the latest play of a path.
  effect_list_[std::string(path)] = {Device().PlayEffect(path), Status::NowTime()};
}

void AudioManager::PlayOtherEffect(std::string AudioOtherRow::*sound, double interval) {
  const Table<AudioTable> table;
  const std::string& name = table->other.*sound;
  if (!name.empty()) PlayEffect(ResPath::GetOtherAudioEffectResPath(name), interval);
}

void AudioManager::PlayOpenCloseUiEffect() {
  PlayOtherEffect(&AudioOtherRow::OpenCloseUi, AudioInterval::OpenCloseUi);
}

void AudioManager::StopEffect(std::string_view path) {
  if (const PlayedEffect* last = Find(effect_list_, path)) Device().StopEffect(last->handle);
}

// The play times go too, so the next request for any path plays whatever its interval.
void AudioManager::ClearAllEffect() {
  for (const auto& [path, effect] : effect_list_) Device().UnloadEffect(path);
  effect_list_.clear();
}

// Only the stored "2" means off; any other value counts as on.
bool AudioManager::GetBgMusicOnOff() const {
  return DeviceStore::Instance().Get(kMusicKey) != kOff;
}

bool AudioManager::GetEffectOnOff() const {
  return DeviceStore::Instance().Get(kEffectsKey) != kOff;
}

// Writes both switches, so a caller that changes one passes the present value of the other.
void AudioManager::SetDefault(bool music_on, bool effects_on) {
  DeviceStore::Instance().Set(kMusicKey, music_on ? kOn : kOff);
  DeviceStore::Instance().Set(kEffectsKey, effects_on ? kOn : kOff);
}

void AudioManager::SetBgMusicOnOff(bool on) {
  if (on == GetBgMusicOnOff()) return;
  SetDefault(on, GetEffectOnOff());
  if (on) {
    StartMusic();
  } else {
    // The device is stopped directly because this class's StopMusic would also forget the path,
    // and switching on again needs it.
    Device().StopMusic();
  }
}

void AudioManager::SetEffectOnOff(bool on) {
  if (on == GetEffectOnOff()) return;
  SetDefault(GetBgMusicOnOff(), on);
  if (!on) Device().StopAllEffects();
}

// During a voice the effects play at full volume and the old volume comes back at its end; a
// volume chosen meanwhile becomes the one that comes back, instead of being set now and then
// overwritten by the old one, which would lose the player's choice.
void AudioManager::OnSoundSettingChange(int value) {
  if (chat_record_) {
    chat_record_->volume_to_restore = VolumeOf(value);
  } else {
    Device().SetEffectsVolume(VolumeOf(value));
  }
}

void AudioManager::Pause() {
  ++pause_count_;
  Device().SetMusicPaused(true);
  Device().StopAllEffects();
}

void AudioManager::Resume(bool reset) {
  // An extra Resume stops at 0. A count of -1 would let the next Pause bring it only to 0, which
  // is no pause at all.
  pause_count_ = reset ? 0 : std::max(pause_count_ - 1, 0);
  Device().SetMusicPaused(IsPause());
}

Token AudioManager::PlayChatRecord(const std::string& file, double duration,
                                   std::function<void()> on_end) {
  // The end of one voice may itself start the next.
  while (chat_record_) StopChatRecord();
  Pause();
  // Shared by the record and the returned token, so the caller can end the callback while the
  // voice plays on.
  const auto ending = std::make_shared<Registered<std::function<void()>>>(
      std::move(on_end), Registration::Kind::kOther, Origin::current());
  // The effects volume is read here, before it is raised to 1 below; read later, the old volume
  // would be lost.
  chat_record_ = {.file = file,
                  .volume_to_restore = Device().State().effects_volume,
                  .timer = GlobalTimerQuest::AddDelayTimer([this] { StopChatRecord(); }, duration),
                  .on_end = ending};
  Device().SetEffectsVolume(1);
  Device().PlayFile(file);
  return Token(ending);
}

void AudioManager::StopChatRecord() {
  if (!chat_record_) return;
  // The record is taken out before anything else, so a callback that starts another voice finds
  // the place free and its new record is not wiped.
  const ChatRecord record = std::move(*chat_record_);
  chat_record_.reset();
  Device().SetEffectsVolume(record.volume_to_restore);
  Resume();
  Device().UnloadEffect(record.file);

  if (!record.on_end->Active()) return;
  record.on_end->Finish();
  // Called last, with volume and pause already restored. A voice started from here would otherwise
  // save the raised volume as the one to restore.
  if (record.on_end->value) record.on_end->value();
}

bool AudioManager::StartMediaRecord() {
  if (is_recording_) return false;
  // Only the answer "false" counts as a refusal. The pause comes after it, so a failed start
  // leaves nothing to resume.
  if (SdkBridge::Instance().Call(SdkBridge::kStartRecordCall) == "false") return false;
  is_recording_ = true;
  Pause();
  return true;
}

std::string AudioManager::StopMediaRecord() {
  if (!is_recording_) return "";
  is_recording_ = false;
  Resume();
  return SdkBridge::Instance().Call(SdkBridge::kStopRecordCall);
}

}  // namespace corvanth
