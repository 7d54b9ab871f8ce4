#pragma once

#include <array>
#include <string_view>

#include "base/handle.h"
#include "base/token.h"
#include "engine/nodes/progress_sprite.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class YiZhanDaoDiData;

// The battle's two special skills at the right of the screen, each under a mask that sweeps away
// as its cool-down runs out. Touches beside the two skills reach the scene.
class YiZhanDaoDiSkillView : public XuiBaseView {
 public:
  static constexpr int kSkillCount = 2;
  static constexpr double kMaskInterval = 0.05;
  static constexpr std::string_view kCountDownKeys[kSkillCount] = {"yizhandaodi_skill",
                                                                   "yizhandaodi_skill2"};

  explicit YiZhanDaoDiSkillView(const YiZhanDaoDiData& data);
  ~YiZhanDaoDiSkillView() override;

  // Skill 1 looks for the nearest enemy to walk to when nothing is targeted; skill 2 is cast at
  // once, at the target or at no one.
  static void OnClickSkill(int skill);

  // Null until the panel is built.
  const ProgressSprite* MaskOf(int skill) const { return Mask(skill); }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void FlushCoolDown(int skill);
  void EndCoolDown(int skill);
  ProgressSprite* Mask(int skill) const { return masks_[static_cast<size_t>(skill - 1)].Get(); }

  const YiZhanDaoDiData& data_;
  std::array<Handle<ProgressSprite>, kSkillCount> masks_;
  std::array<Token, kSkillCount> count_downs_;
};

}  // namespace corvanth
