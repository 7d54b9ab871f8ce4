#pragma once

#include <memory>
#include <string>

#include "base/handle.h"
#include "features/common/dungeons/welkin_rank_source.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class AnimateSprite;

// The sky tower's titles: the one the player holds, the next, and the power between them. Each
// instance reads them from the model it is given, and is known by its own name.
class FBWelkinPreView : public XuiBaseView {
 public:
  FBWelkinPreView(std::string name, std::unique_ptr<WelkinRankSource> ranks);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override;

  void ShowEffects();

  std::unique_ptr<WelkinRankSource> ranks_;
  Handle<AnimateSprite> eff_1_;
  Handle<AnimateSprite> eff_2_;
};

}  // namespace corvanth
