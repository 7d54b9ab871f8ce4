#pragma once

#include "base/token.h"

namespace corvanth {

class SceneObj;
struct TaskConfig;

// Whether it is a monster that the task wants killed, or a gather that it wants.
bool GetIsTaskTarget(const SceneObj& object, const TaskConfig& task);

// Does TaskCtrl's legwork: brings the main role to an NPC, to a task's goal or to its hunting
// ground.
class TaskTravel {
 public:
  TaskTravel();

 private:
  Scope scope_;
};

}  // namespace corvanth
