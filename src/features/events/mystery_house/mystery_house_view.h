#pragma once

#include "base/handle.h"
#include "base/token.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class MysteryHouseCtrl;
struct ItemDataWrapper;

// The cabin's current task: a purchase offer at the server's price, or a reward for reaching a
// combat power; with the pending notices and the time the task lasts.
class MysteryHouseView : public XuiBaseView {
 public:
  static constexpr std::string_view kCountDown = "mystery_house_countdown";

  explicit MysteryHouseView(MysteryHouseCtrl& ctrl);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override;
  void FlushBuyPanel();
  void FlushCapPanel();
  void ShowReward(BaseCell* cell, std::string_view name_label, const ItemDataWrapper& item);
  void StartCountDown();

  MysteryHouseCtrl& ctrl_;
  Handle<BaseCell> buy_cell_;
  Handle<BaseCell> cap_cell_;
  Token count_down_;
};

}  // namespace corvanth
