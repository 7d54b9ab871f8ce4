#pragma once

#include "features/common/items/base_cell.h"
#include "protocol/seal.h"
#include "ui/controls/progress_bar.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// One kind of seal soul: what it gives, how many are held and how many are used.
class ShengHunItemRender : public BaseRender<SealSoulRow> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<BaseCell> cell_;
  Handle<ProgressBar> uses_;
};

// Feeds seal souls from the knapsack to the seals.
class ShengYinShengHun : public XuiBaseView {
 public:
  ShengYinShengHun();

 private:
  void LoadCallBack(int, int) override;
  void OnFlush(const FlushRequests&, int) override;

  Handle<ListView<ShengHunItemRender>> list_;
};

}  // namespace corvanth
