#pragma once

#include <array>

#include "base/handle.h"
#include "features/common/items/base_cell.h"
#include "features/events/last_man_standing/yi_zhan_dao_di_data.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// One band of final places: its badge, its label and up to four rewards.
class WarfareReWardItemRender : public UnmarkedRender<YiZhanDaoDiRankRewardRow> {
 public:
  static constexpr int kCells = 4;
  // Rows past the fifth keep the fifth badge.
  static constexpr int kLastBadge = 5;

  // Cell 0 to 3; null before the row is built.
  const BaseCell* Cell(int k) const { return cells_.at(static_cast<size_t>(k)).Get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::array<Handle<BaseCell>, kCells> cells_;
};

// The rewards of the battle by final place, refilled each time it is shown. A tap anywhere
// closes it.
class YiZhanDaoDiRankView : public XuiBaseView {
 public:
  explicit YiZhanDaoDiRankView(const YiZhanDaoDiData& data);
  ~YiZhanDaoDiRankView() override;

  // Null until the window is built.
  ListView<WarfareReWardItemRender>* List() { return list_.Get(); }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;

  const YiZhanDaoDiData& data_;
  Handle<ListView<WarfareReWardItemRender>> list_;
};

}  // namespace corvanth
