#pragma once

#include <string_view>

#include "base/handle.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class ExpPoolData;
class PoolNumberBar;

// The pool's amount, its time left and the claim button; players without VIP go to the VIP
// window instead.
class ExpPoolView : public XuiBaseView {
 public:
  static constexpr std::string_view kExpKey = "exp";
  static constexpr std::string_view kCountDownKey = "exp_pool_act";

  explicit ExpPoolView(const ExpPoolData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;
  void ShowAmount();
  void ShowTimeLeft(double seconds);
  void OnEnd();
  void OnPick();

  const ExpPoolData& data_;
  Handle<PoolNumberBar> amount_;
  Token count_down_;
};

}  // namespace corvanth
