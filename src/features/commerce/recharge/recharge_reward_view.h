#pragma once

#include <array>

#include "base/handle.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// The first top-up rewards: a page for each of the three tiers of the lifetime top-up, with its
// showcase, six rewards for the role's profession and one button that sends the player to top up,
// claims the tier, or shows that it was claimed. Each record turns it to the first tier not yet
// claimed, unless an opening asked for a tier, which then stays until the window closes.
class RechargeRewardView : public XuiBaseView {
 public:
  static constexpr int kTiers = 3;
  static constexpr int kCells = 6;

  RechargeRewardView();

  void SetSelectIndex(int tier);
  int ShownTier() const { return tab_index_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests&, int index) override;
  void CloseCallBack(CloseReason) override;
  void ReleaseCallBack() override;

  void SwitchTier(int tier);
  void MakeShowcase(int tier);
  void FillCells(int tier);
  void SetButton(int tier);
  void OnPress();

  int tab_index_ = 1;
  bool is_jump_index_ = false;
  std::array<Handle<BaseCell>, kCells> cells_;
  // Each tier's showcase is made the first time that its page shows on a loaded layout.
  std::array<bool, kTiers> showcase_made_{};
};

}  // namespace corvanth
