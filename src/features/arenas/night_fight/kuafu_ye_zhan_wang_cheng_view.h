#pragma once

#include <vector>

#include "base/handle.h"
#include "features/common/items/base_cell.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class KuafuYeZhanWangChengData;

// The night fight's entry window: the rewards it may pay, the rules and the way in.
class KuafuYeZhanWangChengView : public XuiBaseView {
 public:
  static constexpr float kCellStep = 100;

  explicit KuafuYeZhanWangChengView(const KuafuYeZhanWangChengData& data);
  ~KuafuYeZhanWangChengView() override;

  int CellCount() const { return static_cast<int>(cells_.size()); }
  const BaseCell* Cell(int k) const;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ReleaseCallBack() override;
  void CreateRewardCells();

  const KuafuYeZhanWangChengData& data_;
  std::vector<Handle<BaseCell>> cells_;
};

}  // namespace corvanth
