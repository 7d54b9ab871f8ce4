#pragma once

#include "features/character/strategy/equip_strategy_data.h"
#include "features/common/items/base_cell.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The equipment guide: six pieces to aim for, and the weight of each attribute.
class RoleEquipGongNue : public XuiBaseView {
 public:
  explicit RoleEquipGongNue(const EquipStrategyData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int) override;

  void PlaceWeights();
  void OnClickEquipCell(size_t place) const;

  const EquipStrategyData& data_;
  std::array<Handle<BaseCell>, EQUIP_STAR.size()> cells_;
};

}  // namespace corvanth
