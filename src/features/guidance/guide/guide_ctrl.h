#pragma once

#include "features/guidance/guide/function_guide.h"
#include "features/guidance/story/story.h"
#include "features/guidance/tasks/task_guide.h"
#include "features/guidance/tasks/task_windows.h"
#include "framework/base_controller.h"
#include "player/unlock/fun_open.h"

namespace corvanth {

// Owns the unlock rules and everything that leads the player by the hand.
class GuideCtrl : public BaseController, public Singleton<GuideCtrl> {
 private:
  FunOpen fun_open_;
  TaskGuide task_guide_;
  TaskWindows task_windows_;
  FunctionGuide function_guide_;
  Story story_;
};

}  // namespace corvanth
