#pragma once

#include "base/geometry.h"
#include "framework/base_controller.h"
#include "player/task/task_data.h"

namespace corvanth {

// The task messages, and the next step of a task.
class TaskCtrl : public BaseController, public Singleton<TaskCtrl> {
 public:
  TaskCtrl();

  static void SendFlyByShoe(int scene_id, TilePos tile, int item_index = -1, int auto_buy = 0) {
    Send(CSFlyByShoe{scene_id, tile.x, tile.y, item_index, auto_buy});
  }
  static void SendTaskAccept(int task_id) { Send(CSTaskAccept{task_id}); }
  static void SendTaskCommit(int task_id) { Send(CSTaskCommit{task_id}); }

  // Sends the role to the NPC or the goal, as the task's status requires.
  static void OperateFollowTask(const TaskConfig& task);
  static void OperateOnProcessStataus(const TaskConfig& task) { Instance().go_to_goal(task); }
  static void OperateOnCommitStatus(const TaskConfig& task);
  // Each follows the current task of its type, and calls `on_started` if there is one.
  static void DoDailyTask(const std::function<void()>& on_started);
  static void DoXianMengTask(const std::function<void()>& on_started);
  // To the hunting ground of the role's level.
  static void GuaJiGetMonster() { Instance().go_hunting(); }

  // The legwork, which needs the scene.
  Seam<void(int npc_id)> go_to_npc{"go_to_npc"};
  Seam<void(const TaskConfig&)> go_to_goal{"go_to_goal"};
  Seam<void()> go_hunting{"go_hunting"};

 private:
  TaskData data_;
};

}  // namespace corvanth
