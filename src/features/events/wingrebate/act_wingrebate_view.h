#pragma once

#include "base/handle.h"
#include "features/events/wingrebate/act_wingrebate_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// One row of the rebate: its reward, its two marks against the totals, and its state.
class WingrebateItemRender : public BaseRender<WingRebateEntry> {
 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  // Exactly one of claimed, claimable (with its dot) or below a mark.
  void ShowState(bool reached, bool claimed);

  BaseCell* cell_ = nullptr;
};

// The rebate's rows, the totals against each row's marks, and the time left.
class ActWingrebateView : public XuiBaseView {
 public:
  explicit ActWingrebateView(const ActWingrebateData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;

  const ActWingrebateData& data_;
  Handle<ListView<WingrebateItemRender>> list_;
};

}  // namespace corvanth
