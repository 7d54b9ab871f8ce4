#pragma once

#include "features/growth/equip_shen/equipment_shen_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The divine suit: the one in force and the next, each with what it needs and gives.
class EquipmentShenTips : public XuiBaseView {
 public:
  explicit EquipmentShenTips(const EquipmentShenData& data);

 private:
  // Where the layout puts the two blocks and the close button, read at load.
  struct Places {
    Vec2 now;
    Vec2 next;
    Vec2 close;
  };

  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void Arrange(bool has_current, bool has_next);

  // `side` is "now" or "next".
  void ShowBlock(std::string_view side, const ShenSuitRow* row, Color value_color,
                 std::string_view empty_key);

  const EquipmentShenData& data_;
  Places places_;
};

}  // namespace corvanth
