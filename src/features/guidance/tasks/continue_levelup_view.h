#pragma once

#include "features/guidance/tasks/task_windows.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class AnimateSprite;
class NumberBar;

// Names the level that a reward or a feature waits for, and claims it or sends the player on.
class ContinueLevelup : public XuiBaseView {
 public:
  ContinueLevelup();

  void SetContent(LevelupPrompt prompt);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;
  void LevelupHandler();
  int ActLevel() const { return param_t_.is_reward ? param_t_.start_level : param_t_.end_level; }

  LevelupPrompt param_t_;
  Handle<NumberBar> number_;
  Handle<AnimateSprite> effect_;
};

}  // namespace corvanth
