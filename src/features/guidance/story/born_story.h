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

  void Start();
  void Stop();
  bool IsInBornStory() const { return step_ != Step::kIdle; }

 private:
  enum class Step { kIdle, kWaiting, kBirth, kPause };

  void StartBirth();
  void EndBirth();
  void MainRoleResetPost();

  Step step_ = Step::kIdle;
  bool is_start_guide_ = false;  // The first loading screen has finished.
  Token timer_;
  Scope scope_;
};

}  // namespace corvanth
