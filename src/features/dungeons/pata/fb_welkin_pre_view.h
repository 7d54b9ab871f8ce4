#pragma once

#include "base/handle.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class AnimateSprite;

// The sky tower's titles: the one the player holds, the next, and the power between them.
class FBWelkinPreView : public XuiBaseView {
 public:
  FBWelkinPreView();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override;

  void ShowEffects();

  Handle<AnimateSprite> eff_1_;
  Handle<AnimateSprite> eff_2_;
};

}  // namespace corvanth
