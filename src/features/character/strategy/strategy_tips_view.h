#pragma once

#include "features/character/strategy/equip_strategy_data.h"
#include "features/common/items/base_cell.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// A recommended piece beside the one that is worn in its place.
class RoleGongLveTips : public XuiBaseView {
 public:
  explicit RoleGongLveTips(const EquipStrategyData& data);

  void SetEquipTipsData(RecommendedEquip equip);

 private:
  // As the layout numbers them.
  enum Half { kWorn = 1, kRecommended = 2 };

  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int) override;
  // The tapped recommendation is forgotten; the drawn halves stay until release.
  void CloseCallBack(CloseReason reason) override;

  std::string PromisedLegends(const ItemConfig& config) const;
  void ShowHalf(Half half, const ItemDataWrapper& item, const std::string& legends);

  const EquipStrategyData& data_;
  RecommendedEquip equip_;
  std::map<Half, Handle<BaseCell>> cells_;
};

}  // namespace corvanth
