#pragma once

#include <array>

#include "base/handle.h"
#include "features/growth/achievement/achievement_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// The banner that shows each achievement reached in play, 3.3 s each, in turn; a tap on it opens
// the achievement window at that sub-type. Touches elsewhere reach the game.
class AchievementTipiew : public XuiBaseView {
 public:
  static constexpr double kFadeIn = 0.6;
  static constexpr double kHold = 2.2;
  static constexpr double kFadeOut = 0.5;

  explicit AchievementTipiew(AchievementState& data);
  ~AchievementTipiew() override;

  // Opens only with something queued, and not twice.
  void Open(std::optional<int> index = {}) override;
  // For the tour: the first achievement as if just reached.
  void ShowSample();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;
  void OnClickToAchievement();
  void ShowFirst();
  void PlayEffect();

  AchievementState& data_;
  std::array<Handle<BaseCell>, 2> cells_;
  Handle<Node> effect_;
  bool running_ = false;
};

}  // namespace corvanth
