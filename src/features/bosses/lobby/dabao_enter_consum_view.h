#pragma once

#include <functional>
#include <string>

#include "base/handle.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// The tickets that entering a boss ground takes, with the button that enters. It does not refuse
// an entry when tickets are missing, it only shows the count in red: the server decides.
class DabaoEnterConsumView : public XuiBaseView {
 public:
  DabaoEnterConsumView();
  ~DabaoEnterConsumView() override;

  // The two texts are formats: the cost of the item's name and count, the money of the price.
  void SetEnterBossComsunData(int item_id, int count, std::string map_tip, std::string consum_tip,
                              std::function<void()> ok_func);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  int item_id_ = 0;
  int count_ = 0;
  std::string map_tip_;
  std::string consum_tip_;
  std::function<void()> ok_func_;
  Handle<BaseCell> cell_;
};

}  // namespace corvanth
