#pragma once

#include <functional>

#include "base/token.h"
#include "player/unlock/fun_open_row.h"

namespace corvanth {

class FunOpen;
enum class SceneType;

// Watches the role's level and tasks, the calendar and the scene, and opens and closes functions.
class UnlockTriggers {
 public:
  // Above this level everything opens that waits for anything but a level.
  static constexpr int kOnlyLevelLimit = 501;

  explicit UnlockTriggers(FunOpen& functions);

  // Whether the row's close trigger has already happened.
  static bool IsRetired(const FunOpenRow& row);

 private:
  using Happened = std::function<bool(GuideTriggerType, int param)>;

  void CheckAllFunOpen();
  void OnLevelChange();
  void OnOneTaskDataChange(int task_id, int reason);
  void OnSceneChangeComplete(SceneType old_type, SceneType new_type);
  void DayChange();
  // Opens and closes the rows whose triggers `happened`, and opens those that `also_opens`.
  void Fire(const Happened& happened,
            const std::function<bool(const FunOpenRow&)>& also_opens = {});

  FunOpen& functions_;
  bool all_fun_checked_ = false;
  Scope scope_;
};

}  // namespace corvanth
