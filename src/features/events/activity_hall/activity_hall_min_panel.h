#pragma once

#include <array>
#include <optional>

#include "base/seam.h"
#include "features/events/bizuo/activity_hall_rows.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;

// The card that pops up when an activity of the hall opens: its name, times and rewards, and a
// button that joins it.
class ActIvityHallMinPanel : public XuiBaseView {
 public:
  // Until its body has faded in.
  static constexpr double kEntranceSeconds = 1.5;

  ActIvityHallMinPanel();

  // Replaces the activity shown; one without a hall row leaves the card empty.
  void SetPanelData(int activity_type);
  // An activity whose card the tour shows.
  int TourActivity() const;

  // Rewards that another feature shows in place of the row's, such as a level's own.
  Hooks<std::optional<std::vector<ItemDataWrapper>>(int activity_type)> reward_overrides{
      "reward_overrides"};

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests&, int index) override;
  void CloseCallBack(CloseReason) override;

  void PlayEntrance();
  void ShowRewards(const ActivityHallRow& row);
  static std::string TimeText(const ActivityHallRow& row);

  std::optional<ActivityHallRow> data_;
  std::array<Handle<BaseCell>, 3> cells_;
  Handle<AnimateSprite> anim_;
};

}  // namespace corvanth
