#pragma once

#include "base/singleton.h"
#include "base/token.h"

namespace corvanth {

// The task that belongs to the birth.
inline constexpr int BORN_STORY_TASK = 10;

// A new role's arrival: the camera comes down to it, and then automatic tasking takes over.
class BornStory : public Singleton<BornStory> {
 public:
  static constexpr const char* kSecondCopyLog = "[BornStory] attempt to create singleton twice!";

  BornStory();
  // A sequence still running when the guides shut down is stopped, so tasking is handed back.
  ~BornStory();

  void Start();
  void Stop();
  bool IsInBornStory() const { return step_ != Step::kIdle; }

 private:
  // Waiting for the loading screen, the birth (step one), the pause after it (step two), and the
  // frame between the end of the pause and the stop.
  enum class Step { kIdle, kWaiting, kBirth, kPause, kEnding };

  void StartBirth();
  void EndBirth();
  void EndPause();
  static void ShowOtherViews();
  void MainRoleResetPost();

  Step step_ = Step::kIdle;
  bool is_start_guide_ = false;  // The first loading screen has finished.
  Token timer_;
  Scope scope_;
};

}  // namespace corvanth
