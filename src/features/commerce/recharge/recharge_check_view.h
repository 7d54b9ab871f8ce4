#pragma once

#include <optional>

#include "features/commerce/recharge/recharge_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// One tier of the shortcut panel: its first-top-up picture and the word of what it stands for.
class RechargeCheckItem : public BaseRender<RechargeTierRow> {
 private:
  void OnFlush() override;
};

// The shortcut panel: the tiers whose first bonus is still to be had, beside a window that offers
// a top-up. It shows one to three of them, and stays hidden with none or more.
class RechargeCheckView : public XuiBaseView {
 public:
  static constexpr int kMostTiers = 3;

  explicit RechargeCheckView(const RechargeData& data);

  // Just above the window of that z-order, or above everything open.
  void CheckOpen(std::optional<int> above_z_order);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;

  const RechargeData& data_;
  Handle<ListView<RechargeCheckItem>> list_;
};

}  // namespace corvanth
