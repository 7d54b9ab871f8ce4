#pragma once

#include <vector>

#include "base/handle.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// The pop-up at home from which a player joins the fishing on the cross server.
class KuafuFishingEntryView : public XuiBaseView {
 public:
  static constexpr int kRewardCells = 4;

  KuafuFishingEntryView();
  ~KuafuFishingEntryView() override;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests&, int) override;
  void ReleaseCallBack() override;

  void CreateItemSlot();
  void OnClickHandler();

  std::vector<Handle<BaseCell>> cells_;
};

}  // namespace corvanth
