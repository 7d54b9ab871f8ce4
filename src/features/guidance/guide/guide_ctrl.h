#pragma once

#include "features/guidance/fake_players/robert_mgr.h"
#include "features/guidance/guide/function_guide.h"
#include "features/guidance/story/born_story.h"
#include "features/guidance/story/equip_get.h"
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
  BornStory born_story_;
  EquipGet equip_get_;
  RobertMgr robertmgr_;
};

}  // namespace corvanth
