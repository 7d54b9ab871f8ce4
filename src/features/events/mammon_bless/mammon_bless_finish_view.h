#pragma once

#include <array>

#include "base/handle.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class MammonBlessData;

// Shown at the day's last box: how many were gathered, two things that a box holds and the box.
class MammonBlessFinishView : public XuiBaseView {
 public:
  static constexpr int kCells = 3;

  explicit MammonBlessFinishView(const MammonBlessData& data);
  ~MammonBlessFinishView() override;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override;

  const MammonBlessData& data_;
  std::array<Handle<BaseCell>, kCells> cells_;
};

}  // namespace corvanth
