#pragma once

#include "features/growth/equip_shen/equipment_shen_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The divine suit: the one in force and the next, each with what it needs and gives.
class EquipmentShenTips : public XuiBaseView {
 public:
  explicit EquipmentShenTips(const EquipmentShenData& data);

 private:
  void ShowIndexCallBack(int index) override;

  // `side` is "now" or "next".
  void ShowBlock(std::string_view side, const ShenSuitRow* row, Color value_color,
                 std::string_view empty_key);

  const EquipmentShenData& data_;
};

}  // namespace corvanth
