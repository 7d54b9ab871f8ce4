#pragma once

#include <array>
#include <memory>
#include <optional>

#include "features/social/flowers/flower_ctrl.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class Alert;
class BaseCell;

// Sends a flower: to whom, which of the four, and whether one the bag lacks is bought.
class FlowerView : public XuiBaseView {
 public:
  FlowerView();
  ~FlowerView() override;

  void SetAccepter(std::optional<FlowerReceiver> receiver);
  void SelectFlowerItemByItemId(int item_id);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;
  void SelectFlowerItemHandler(int kind);
  void ToggleFlowerPicker();
  void OnSend();
  void Send();

  std::optional<FlowerReceiver> accepter_data_;
  std::array<BaseCell*, FLOWER::FLOWER_TYPE_NUM> cell_list_{};
  std::optional<int> cur_select_;
  std::optional<int> pending_select_;
  bool autobuy_ = true;
  Token picker_;
  // The question about a stranger, made on first need and kept with its "don't ask again" until
  // the nodes go.
  std::unique_ptr<Alert> alert_;
};

// A flower received: thanks, or a flower back.
class FlowerBackView : public XuiBaseView {
 public:
  FlowerBackView();

  // Opens unless the player asked not to be shown it again.
  void Onopen();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  bool noremind_ = false;
};

}  // namespace corvanth
