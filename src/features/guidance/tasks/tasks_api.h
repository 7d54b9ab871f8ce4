#pragma once

namespace corvanth {

// What other features ask of the task guide.
struct TasksApi {
  // Switches the daily chain's automatic run on and sets it going, as a "go" to the daily chain
  // does once the chain's next task has been taken up.
  static void StartAutoDailyTasks();
  // Forgets what the guide was about to do: its cached hand-ins and pending moves.
  static void ClearTaskGuide();
};

}  // namespace corvanth
