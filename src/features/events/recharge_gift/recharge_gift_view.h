#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/events/recharge_gift/recharge_gift_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// A tier's row: up to four reward cells, the amount, and its button. A tapped row shows no mark.
class RechargeGiftRowBase : public UnmarkedRender<RechargeGiftTier> {
 protected:
  void CreateChild() override;
  void OnFlush() override;
  // The tier's state: which button title and marks it shows.
  virtual void FlushState(const RechargeGiftTier& tier) = 0;

 private:
  std::array<BaseCell*, 4> cells_{};
};

// The recharge gift's row: a fetched tier shows its mark in place of the button.
class RechargeGiftItemRender : public RechargeGiftRowBase {
  void FlushState(const RechargeGiftTier& tier) override;
};

// The single-recharge rebate's row: the button stays; a tier to fetch shows a red mark.
class RechargeGiftItemTwoRender : public RechargeGiftRowBase {
  void FlushState(const RechargeGiftTier& tier) override;
};

// What tells the two windows apart.
struct RechargeGiftWindowSpec {
  std::string name;
  std::string title;
  std::string title_picture;  // Of the word pictures; it stands in place of the title's words.
  std::string layout;
  std::string count_down_key;
  int activity_type = 0;
  std::function<std::vector<RechargeGiftTier>()> tiers;
};

// A recharge gift's window: the tiers of the period and the time to the event's next switch.
template <typename Row>
class RechargeGiftWindow : public XuiBaseView {
 public:
  explicit RechargeGiftWindow(RechargeGiftWindowSpec spec);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;
  void FlushCountDown();

  RechargeGiftWindowSpec spec_;
  Handle<ListView<Row>> list_;
  Token count_down_;
};

using RechargeGiftView = RechargeGiftWindow<RechargeGiftItemRender>;
using RechargeGiftTwoView = RechargeGiftWindow<RechargeGiftItemTwoRender>;

}  // namespace corvanth
