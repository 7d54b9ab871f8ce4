#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;

// The pass panel of a daily or team run: a win or lose title over the role, up to three lines,
// four rewards and the stars. Any tap closes it.
class FuBenStarView : public XuiBaseView {
 public:
  static constexpr int kMaxCells = 4;
  static constexpr int kMaxStars = 3;

  FuBenStarView();

  // Shown at the next opening; an open panel keeps what it shows.
  void SetEndData(const CommonPassVo& pass) { pass_ = pass; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void ShowTips(const CommonPassVo& pass);
  void ShowTitle(const CommonPassVo& pass);
  void ShowRewards(const CommonPassVo& pass);
  void ShowStarSlots(bool rated);
  void ShowStar(int k, int stars);
  void PlacePanel(const CommonPassVo& pass);

  std::optional<CommonPassVo> pass_;
  std::vector<Handle<BaseCell>> cells_;
  std::array<Handle<AnimateSprite>, kMaxStars> stars_{};
  Handle<AnimateSprite> win_effect_;
  Token next_star_;
};

}  // namespace corvanth
