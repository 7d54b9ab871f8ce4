#pragma once

#include "base/handle.h"
#include "features/growth/runes/rune_pages/fu_wen_g_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// The runes of the last lottery draw, with a button that draws as many again.
class FuWenRewardView : public XuiBaseView {
 public:
  static constexpr int kCells = 18;

  explicit FuWenRewardView(FuWenGData& data);
  ~FuWenRewardView() override;

  void OnClickAgain();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override { grid_ = nullptr; }

  FuWenGData& data_;
  Handle<GridScroll<BaseCell>> grid_;
};

}  // namespace corvanth
