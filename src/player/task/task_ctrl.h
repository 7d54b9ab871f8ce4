#pragma once

#include "framework/base_controller.h"
#include "player/task/task_data.h"

namespace corvanth {

// The task messages.
class TaskCtrl : public BaseController, public Singleton<TaskCtrl> {
 public:
  TaskCtrl();

  static void SendTaskAccept(int task_id) { Send(CSTaskAccept{task_id}); }
  static void SendTaskCommit(int task_id) { Send(CSTaskCommit{task_id}); }

 private:
  TaskData data_;
};

}  // namespace corvanth
