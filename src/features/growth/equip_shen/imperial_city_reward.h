#pragma once

#include <array>

#include "features/growth/equip_shen/equipment_shen_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// A band of places in the melee's damage ranking and the items it pays.
class HuizhanReWardItemRender : public BaseRender<HuiZhanRewardRow> {
 public:
  static constexpr int kItemCount = 4;
  static constexpr int kCellZ = 100;  // Above the row's backing and rank badge.

 private:
  void CreateChild() override;
  void OnFlush() override;

  std::array<Handle<BaseCell>, kItemCount> cells_;
};

// What each band of the melee's damage ranking earns. A tap anywhere closes it.
class ImperialCityReward : public XuiBaseView {
 public:
  // The row whose band is everyone who took part.
  static constexpr int kParticipateSeq = 4;

  explicit ImperialCityReward(const EquipmentShenData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;

  const EquipmentShenData& data_;
  Handle<ListView<HuizhanReWardItemRender>> list_;
};

}  // namespace corvanth
