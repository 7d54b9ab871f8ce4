#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/seam.h"
#include "base/singleton.h"
#include "features/guidance/tasks/task_travel.h"

namespace corvanth {

class ContinueLevelup;
class NpcDialog;

// What the level-up prompt shows of a row of the feature preview.
struct LevelupPrompt {
  static constexpr int kPower = 1;
  static constexpr int kGift = 2;

  bool is_reward = false;
  int start_level = 0;  // Of the reward.
  int end_level = 0;    // At which the feature opens.
  std::string notice;
  int num_meaning = 0;
  int64_t num = 0;
  std::string icon;  // One of the HUD's pictures.
};

// Owns what the player sees of the tasks, and the routes that lead to them.
class TaskWindows : public Singleton<TaskWindows> {
 public:
  TaskWindows();
  ~TaskWindows();

  void OpenContinueLevelupView(LevelupPrompt prompt);
  void CloseContinueLevelupView();

  // The preview's row of that id, which the prompt's route names in its `open_param`.
  Seam<std::optional<LevelupPrompt>(int row_id)> preview_row{"preview_row"};
  Seam<void(int level)> claim_level_reward{"claim_level_reward"};

  // The bonus to experience, in percent, that the role's team brings it; 0 outside a team.
  int team_exp_per = 0;

 private:
  void AddRoutes();

  TaskTravel travel_;
  std::unique_ptr<NpcDialog> dialog_;
  std::unique_ptr<ContinueLevelup> continue_levelup_view_;
  Scope scope_;
};

}  // namespace corvanth
