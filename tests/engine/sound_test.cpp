#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/sound/sound_device.h"
#include "engine/sound/sound_library.h"
#include "engine/sound/synthesiser.h"
#include "engine/sound/voice_recorder.h"
#include "engine/sound/wave.h"
#include "support/engine_fixture.h"
#include "support/expected_log.h"

namespace corvanth {
namespace {

class SoundTest : public EngineTest {
 protected:
  // The variable belongs to the whole process, so it is removed before another test can inherit
  // the driver.
  ~SoundTest() override { unsetenv("SDL_AUDIODRIVER"); }

  Result<> OpenWith(const char* driver) {
    // Must come before Open, since SDL takes the driver from the environment. The 1 replaces a
    // value already set.
    setenv("SDL_AUDIODRIVER", driver, 1);
    return device_.Open();
  }

  SoundDevice& device_ = SoundDevice::Instance();
};

TEST_F(SoundTest, EveryStandInIsAudibleSoftAndEndsWithoutAClick) {
  const auto rules = Content::Instance().ReadRecord<SoundRules>(SoundRules::kPath);
  ASSERT_TRUE(rules) << rules.Message();
  for (const SoundRecipe& recipe : rules->rules) {
    SCOPED_TRACE(recipe.match.front());
    const std::vector<int16_t> samples = Synthesise(recipe, recipe.match.front());
    // The maximum of an empty range is undefined, so this has to stop the test first.
    ASSERT_FALSE(samples.empty());
    const int peak = std::ranges::max(samples);
    EXPECT_GT(peak, INT16_MAX / 20);
    EXPECT_LT(peak, INT16_MAX * 3 / 4);
    // The last sample must meet the first closely: with a peak of 8000 the gap has to stay under
    // 1000.
    EXPECT_LT(std::abs(samples.back() - samples.front()), peak / 8);
  }
}

TEST_F(SoundTest, ARealFileWinsAndAStandInRepeatsForItsPath) {
  WriteContent("res/audio/other/map.mp3", "the operator's");
  const SoundLibrary library(Content::Instance());
  EXPECT_EQ(*library.Load("res/audio/other/map.mp3"), "the operator's");
  EXPECT_EQ(*library.Load("res/audio/monster/1.mp3"), *library.Load("res/audio/monster/1.mp3"));
  EXPECT_NE(*library.Load("res/audio/monster/1.mp3"), *library.Load("res/audio/monster/2.mp3"));
  EXPECT_FALSE(library.Load("../secret.mp3"));
}

TEST_F(SoundTest, WithoutADeviceItSaysSoAndCarriesOn) {
  const Result<> opened = OpenWith("none at all");
  ASSERT_FALSE(opened);
  EXPECT_TRUE(opened.Message().starts_with("There is no sound device"));
  device_.PlayMusic("res/audio/background/1000.mp3");
  device_.StopEffect(device_.PlayEffect("res/audio/other/map.mp3"));
  Step();
  EXPECT_FALSE(VoiceRecorder().Start());
}

TEST_F(SoundTest, TheMixerTakesStandInsAndReportsEachBrokenFileOnce) {
  ASSERT_TRUE(OpenWith("dummy"));
  WriteContent("res/audio/broken.mp3", "not a sound");
  const ExpectedLog failures("[Sound]");
  for (const char* path : {"res/audio/other/map.mp3", "res/audio/broken.mp3"}) {
    device_.PlayEffect(path);
    device_.PlayEffect(path);
  }
  EXPECT_EQ(failures.Count(), 1);

  // The music changes while the first is still being made.
  device_.PlayMusic("res/audio/background/1003.mp3");
  Step();
  device_.PlayMusic("res/audio/broken.mp3");
  // The music is read on a thread of its own, however long that takes.
  while (failures.Count() < 2) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Step();
  }
  // Extra steps give a repeated report time to appear, which would raise the count to 3.
  Step(10);
  EXPECT_EQ(failures.Count(), 2);
}

TEST_F(SoundTest, RecordsWhatTheMicrophoneHears) {
  ASSERT_TRUE(OpenWith("dummy"));
  VoiceRecorder recorder;
  std::string wave;
  // The device hears nothing until its thread has run, however long the machine makes it wait.
  constexpr int kLongestTryMs = 2'000;
  // Waits 100, 200, 400, 800 and 1600 ms, then 2000 ms each time. An empty result means nothing
  // was heard, so a new recording starts.
  for (int wait = 100; wave.empty(); wait = std::min(2 * wait, kLongestTryMs)) {
    ASSERT_TRUE(recorder.Start());
    std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    wave = recorder.Stop();
  }
  // Encoding no samples gives the size of a bare wave, so anything larger holds sound.
  EXPECT_GT(wave.size(), EncodeWave({}).size());
  EXPECT_EQ(recorder.Stop(), "");
}

}  // namespace
}  // namespace corvanth
