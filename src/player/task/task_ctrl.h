#pragma once

#include "base/geometry.h"
#include "framework/base_controller.h"
#include "player/task/task_data.h"

namespace corvanth {

// The task messages.
class TaskCtrl : public BaseController, public Singleton<TaskCtrl> {
 public:
  TaskCtrl();

  static void SendFlyByShoe(int scene_id, TilePos tile, int item_index = -1, int auto_buy = 0) {
    Send(CSFlyByShoe{scene_id, tile.x, tile.y, item_index, auto_buy});
  }
  static void SendTaskAccept(int task_id) { Send(CSTaskAccept{task_id}); }
  static void SendTaskCommit(int task_id) { Send(CSTaskCommit{task_id}); }

 private:
  TaskData data_;
};

}  // namespace corvanth
