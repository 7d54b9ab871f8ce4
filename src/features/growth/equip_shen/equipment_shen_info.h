#pragma once

#include <functional>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/growth/equip_shen/shen_equip_cell.h"

namespace corvanth {

class LayoutNodes;
class NumberBar;
class RoleDisplay;

// The left of the divine window: the role's figure, its fighting power and the thirteen parts.
// It goes with the window's nodes.
class EquipmentShenInfo {
 public:
  using SelectCallBack = std::function<void(int index)>;

  EquipmentShenInfo(LayoutNodes& window, SelectCallBack on_select);

  // Redraws every cell from the list, which is in part order.
  void UpdateEquipGrid(const std::vector<ShenZhuangPart>& parts);
  // Marks the cell, and says so to the window.
  void SelectCellByIndex(int index);
  // Marks the cell and says nothing.
  void MarkCell(int index);

 private:
  std::vector<Handle<ShenEquipCell>> cells_;  // By part; empty where the layout has no place.
  Handle<RoleDisplay> role_;
  Handle<NumberBar> power_;
  SelectCallBack on_select_;
  Scope scope_;
};

}  // namespace corvanth
