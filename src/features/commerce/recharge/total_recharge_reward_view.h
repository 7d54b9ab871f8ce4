#pragma once

#include <array>

#include "base/handle.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;

// The weekday's four top-up stages, one a page. The player turns the pages; each record and each
// opening turn back to the first stage not yet claimed.
class TotalRechargeRewardView : public XuiBaseView {
 public:
  static constexpr int MAX_PAGE_COUNT = 4;
  static constexpr int kCells = 4;

  TotalRechargeRewardView();

  int CurrentPage() const { return page_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;

  void Turn(int pages);
  void ShowPage();
  void ShowArrows();
  void ShowStage();
  void OnPress();

  int page_ = 1;
  std::array<Handle<BaseCell>, kCells> cells_;
  Handle<AnimateSprite> button_effect_;
};

}  // namespace corvanth
