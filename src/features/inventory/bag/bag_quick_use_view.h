#pragma once

#include "features/common/items/base_cell.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// A row shows no mark of its own when tapped: only its button acts.
class QuickUseRender : public UnmarkedRender<ItemDataWrapper> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<BaseCell> cell_;
};

// Offers what can be used right away before the bag is sorted, which closing it does.
class BagQuickUseView : public XuiBaseView {
 public:
  BagQuickUseView();

 private:
  void LoadCallBack(int, int) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests&, int) override;
  void CloseCallBack(CloseReason) override;

  void OnClickUseAll();

  Handle<ListView<QuickUseRender>> list_;
};

}  // namespace corvanth
