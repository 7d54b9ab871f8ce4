#pragma once

#include <array>

#include "base/handle.h"
#include "features/growth/cards/card_cells.h"
#include "features/growth/cards/dao_jian_shen_yu_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The whole current group: 18 cards with how many of each are owned, and the spirit power.
class DaoJianShenYuCardGroupView : public XuiBaseView {
 public:
  explicit DaoJianShenYuCardGroupView(DaoJianShenYuData& data);
  ~DaoJianShenYuCardGroupView() override;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  void OnCellTap(size_t cell) const;

  DaoJianShenYuData& data_;
  // Cell i + 1 of the layout shows card i of the group.
  std::array<Handle<CardSumItemRender>, DaoJianShenYuData::kCardsPerGroup> cells_;
};

}  // namespace corvanth
