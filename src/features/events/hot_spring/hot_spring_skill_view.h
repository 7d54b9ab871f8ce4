#pragma once

#include <array>
#include <optional>

#include "base/token.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class HotSpringData;
class NumberBar;
class Role;

// The three bathing actions at the foot of the screen: pair up, throw a snowball, splash hot water.
// A press picks the HUD's target or the nearest role, walks within reach first if it has to, and
// then judges the action from where the player stands.
class HotSpringSkillView : public XuiBaseView {
 public:
  static constexpr int kPairButton = 0;
  static constexpr int kSnowButton = 1;
  static constexpr int kHotWaterButton = 2;
  static constexpr int kButtons = 3;
  // Reach in logic tiles, by button.
  static constexpr std::array<int, kButtons> kReach = {4, 14, 14};

  explicit HotSpringSkillView(const HotSpringData& data);

  void OnClickSkill(int button);
  bool IsWaitingForMoveEnd() const { return move_event_.Active(); }

 private:
  // What a press that had to walk first remembers until the walk ends.
  struct Press {
    int target_obj_id = -1;
    int button = 0;
  };

  void LoadCallBack(int index, int loaded_times) override;
  void ReleaseCallBack() override;
  void CloseCallBack(CloseReason) override;
  void OnFlush(const FlushRequests&, int index) override;
  void FlushButton(int button, int used_times, int most_times, NumberBar* bar);
  void Arrive(std::optional<Press> press);
  static Role* ChooseTarget();

  const HotSpringData& data_;
  std::array<NumberBar*, kButtons> skill_num_{};
  Token move_event_;
};

}  // namespace corvanth
