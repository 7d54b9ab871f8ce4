#pragma once

#include <functional>

#include "ui/windows/xui_base_view.h"

namespace corvanth {

class KuafuAllDayMapData;

// The cross boss map's entry: the player's score and honours there, and the button that hops.
class KuafuAllDayMapBuyView : public XuiBaseView {
 public:
  explicit KuafuAllDayMapBuyView(const KuafuAllDayMapData& data);

  void SetCloseCallBack(std::function<void()> callback) { on_close_ = std::move(callback); }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override { Flush(); }
  void OnFlush(const FlushRequests&, int index) override;
  void CloseCallBack(CloseReason) override;

  const KuafuAllDayMapData& data_;
  std::function<void()> on_close_;
};

}  // namespace corvanth
