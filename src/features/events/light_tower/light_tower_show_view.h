#pragma once

#include <vector>

#include "base/handle.h"
#include "protocol/common_struct.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class LightTowerData;

// The prizes of a ten-draw in a paged grid, with a button that draws ten again.
class LightTowerShowView : public XuiBaseView {
 public:
  static constexpr int kGridCells = 72;

  explicit LightTowerShowView(const LightTowerData& data);

  // Keeps the prizes, and opens the window or brings it forward.
  void SetDataList(std::vector<ItemDataWrapper> list);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override { show_grid_ = {}; }
  static void OnClickAgain();

  const LightTowerData& data_;
  std::vector<ItemDataWrapper> data_list_;
  Handle<BaseGrid<BaseCell>> show_grid_;
};

}  // namespace corvanth
