#pragma once

#include <optional>

#include "base/handle.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class AnimateSprite;
class BossData;

// Blows a call-boss item: the day's calls, the item's level bracket and the call itself. The
// item in use is the model's, and the popup reads it, the rules and the day's count at every
// opening; it does not follow them while open.
class BossCallView : public XuiBaseView {
 public:
  // How long the popup takes to show all of itself: the content fades in after the background.
  static constexpr double kEntranceSeconds = 1.6;

  // The scene check; a button's call is any other mode.
  static constexpr int kSceneCheck = 1;
  static constexpr int kButtonCall = 0;

  explicit BossCallView(BossData& data);
  ~BossCallView() override;

  // The scene check answers true where no boss may be called here, after telling the player.
  // The button's call uses the item, unless the day's calls are spent or the bag lacks it.
  std::optional<bool> CallBoss(int mode);
  bool IsUsedUp() const { return used_up_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override;
  void PlayEntrance();
  void ShowTimes();

  BossData& data_;
  Handle<AnimateSprite> background_;
  int call_item_ = 0;
  bool used_up_ = false;
};

}  // namespace corvanth
