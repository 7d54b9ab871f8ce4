/*
 * Drives AudioManager directly and checks what reaches the sound device: effects and their
 * intervals, the stored switches, nested pauses, chat voices, recording and the choice of scene
 * music. The fixture collects the paths of started effects in played_ and reads music and volume
 * from the device's state. Time moves only through Advance and Wait, and scene loads and volume
 * settings come in as global events.
 */
#include "framework/audio/audio_manager.h"

#include "framework/scene_events.h"
#include "framework/tables/config_manager.h"
#include "platform/platform_services.h"
#include "support/engine_fixture.h"

namespace corvanth {
namespace {

using Paths = std::vector<std::string>;

// Gives a settable answer to the start of a recording and "voice.wav" to any other call, so a test
// decides whether recording starts.
struct FakeRecorder : DesktopSdk {
  std::string Call(std::string_view name, const std::string&) override {
    return name == kStartRecordCall ? start_answer : "voice.wav";
  }

  std::string start_answer;
};

class AudioManagerTest : public EngineTest {
 protected:
  AudioManagerTest() {
    listening_ = SoundDevice::Instance().on_effect.Connect(
        [this](const std::string& path) { played_.push_back(path); });
  }

  const SoundState& State() const { return SoundDevice::Instance().State(); }

  // Declared before the tables and the audio manager, so it is built before them and destroyed
  // after them.
  PlatformServices platform_{{.save_folder = scratch_.Path() / "save",
                              .make_sdk = [] { return std::make_unique<FakeRecorder>(); }}};
  ConfigManager tables_;
  AudioManager audio_;
  Paths played_;
  Token listening_;
};

TEST_F(AudioManagerTest, AnEffectWaitsOutItsInterval) {
  audio_.PlayEffect("a", 1);
  // At 0.5 seconds "a" is still within its interval, while "b" has one of its own and plays. At
  // exactly 1 second "a" may play again.
  base_.Advance(0.5);
  audio_.PlayEffect("a", 1);
  audio_.PlayEffect("b", 1);
  base_.Advance(0.5);
  audio_.PlayEffect("a", 1);
  EXPECT_EQ(played_, (Paths{"a", "b", "a"}));

  played_.clear();
  audio_.PlayOpenCloseUiEffect();
  // Even an hour does not let this effect repeat; ClearAllEffect does.
  base_.Advance(3600);
  audio_.PlayOpenCloseUiEffect();
  EXPECT_EQ(played_, Paths{"res/audio/other/open_close_ui.mp3"});
  audio_.ClearAllEffect();
  audio_.PlayOpenCloseUiEffect();
  EXPECT_EQ(played_.size(), 2U);
}

TEST_F(AudioManagerTest, EffectsComeBackAfterEverySceneLoad) {
  using namespace SceneEventType;
  GlobalEventSystem::Fire(SCENE_LOADING_STATE_ENTER, 101);
  audio_.PlayEffect("first", 60);
  EXPECT_TRUE(played_.empty());
  GlobalEventSystem::Fire(SCENE_LOADING_STATE_QUIT);
  // Plays at once in spite of the 60 seconds, so the call refused during loading did not start the
  // interval.
  audio_.PlayEffect("first", 60);

  GlobalEventSystem::Fire(SCENE_LOADING_STATE_ENTER, 102);
  // This load ends by the completed change, with no QUIT event. Either one has to bring the
  // effects back.
  GlobalEventSystem::Fire(SCENE_CHANGE_COMPLETE, SceneType::Common, SceneType::Common);
  audio_.PlayEffect("second");
  EXPECT_EQ(played_, (Paths{"first", "second"}));
}

TEST_F(AudioManagerTest, SwitchesAreStoredAndMusicAskedForWhileOffPlaysLater) {
  audio_.SetEffectOnOff(false);
  // A switch is stored as "2" for off and "1" for on.
  EXPECT_EQ(DeviceStore::Instance().Get("effect_on_off"), "2");
  EXPECT_EQ(DeviceStore::Instance().Get("bg_music_on_off"), "1");
  audio_.PlayEffect("a");
  EXPECT_TRUE(played_.empty());

  audio_.SetBgMusicOnOff(false);
  audio_.PlayMusic("town");
  EXPECT_EQ(State().music, "");
  // A pause taken while the music is off still counts: the remembered track starts when the switch
  // goes on, but paused.
  audio_.Pause();
  audio_.SetBgMusicOnOff(true);
  EXPECT_EQ(State().music, "town");
  EXPECT_TRUE(State().music_paused);
}

TEST_F(AudioManagerTest, PausesNest) {
  // A resume with nothing paused must not take the count below zero. At -1, the two pauses below
  // would make 1, and the first resume would already let the music play.
  audio_.Resume();
  audio_.Pause();
  audio_.Pause();
  audio_.PlayMusic("town");
  audio_.Resume();
  EXPECT_TRUE(State().music_paused);
  audio_.Resume();
  EXPECT_FALSE(State().music_paused);
  audio_.Pause();
  audio_.Pause();
  // With true, one call drops both pauses at once.
  audio_.Resume(true);
  EXPECT_FALSE(audio_.IsPause());
}

TEST_F(AudioManagerTest, AVoiceCutsTheLastShortAndLeavesEverythingAsItWas) {
  // The setting runs against the volume: 75 leaves 0.25, and 50 leaves 0.5.
  GlobalEventSystem::Fire(SettingEventType::SOUND_SETTING_CHANGE, 75);
  audio_.SetEffectOnOff(false);
  int ends = 0;
  Token first = audio_.PlayChatRecord("one", 5, [&] { ++ends; });
  Token second = audio_.PlayChatRecord("two", 1, [&] { ++ends; });
  EXPECT_EQ(played_, (Paths{"one", "two"}));
  // Starting the second voice ends the first and runs its callback. Resetting the second's token
  // below ends that voice without running its own, so the count stays at 1.
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(audio_.GetPauseCount(), 1);
  EXPECT_EQ(State().effects_volume, 1);

  second.Reset();
  Wait(1.1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(audio_.IsPause());
  EXPECT_EQ(State().effects_volume, 0.25);
}

TEST_F(AudioManagerTest, AVolumeChosenDuringAVoiceOutlastsIt) {
  const Token voice = audio_.PlayChatRecord("one", 1);
  // The end of the voice must not bring back the volume from before it, since the player has
  // chosen a new one meanwhile.
  GlobalEventSystem::Fire(SettingEventType::SOUND_SETTING_CHANGE, 50);
  Wait(1.1);
  EXPECT_EQ(State().effects_volume, 0.5);
}

TEST_F(AudioManagerTest, RecordingPausesTheGameOnlyWhenItStarts) {
  auto& recorder = static_cast<FakeRecorder&>(SdkBridge::Instance());
  recorder.start_answer = "false";
  EXPECT_FALSE(audio_.StartMediaRecord());
  EXPECT_FALSE(audio_.IsPause());
  // The fake would answer a stop with "voice.wav", so the manager does not pass that on when no
  // recording has begun.
  EXPECT_EQ(audio_.StopMediaRecord(), "");

  recorder.start_answer = "true";
  EXPECT_TRUE(audio_.StartMediaRecord());
  // A second start is refused and adds no pause, so a single stop is enough to resume.
  EXPECT_FALSE(audio_.StartMediaRecord());
  EXPECT_EQ(audio_.GetPauseCount(), 1);
  EXPECT_EQ(audio_.StopMediaRecord(), "voice.wav");
  EXPECT_FALSE(audio_.IsPause());
}

TEST_F(AudioManagerTest, ScenesTakeTheirMusicFromTheRowThenTheType) {
  // Scene 101 has a row, which wins over the 1003 that type 5 gives to scene 1. With neither a row
  // nor music for its type, a scene gets the default.
  EXPECT_EQ(AudioBg::ForScene(101, SceneType{5}), 1002);
  EXPECT_EQ(AudioBg::ForScene(6129, SceneType::Common), 1009);
  EXPECT_EQ(AudioBg::ForScene(1, SceneType{5}), 1003);
  EXPECT_EQ(AudioBg::ForScene(1, SceneType::Common), AudioBg::Default);
}

}  // namespace
}  // namespace corvanth
