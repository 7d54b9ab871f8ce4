#pragma once

#include <array>
#include <string>

#include "features/common/items/base_cell.h"
#include "player/items/item_data.h"
#include "protocol/game_enum.h"
#include "protocol/role_vo.h"

namespace corvanth {

class RoleDisplay;

// A role's figure among the equipment that it wears.
//   Place<RoleInfoView>("ph_role").FollowMainRole();
class RoleInfoView : public LayoutPanel {
 public:
  RoleInfoView();

  // The main role, kept up to date. A part is marked while the bag holds something better for it.
  void FollowMainRole();
  // Another player's role, and its equipment by part.
  void SetRoleData(const RoleVo& vo, const ItemGrids& worn);

  // Null for a type that has no cell.
  BaseCell* GetCellNodeByEquipType(int sub_type) const;
  // The faint mark an empty cell of that equipment index wears.
  static std::string GetEquipBg(int index);

 private:
  // The wedding ring comes next, and is shown with the marriage.
  static constexpr int kPartCount = GameEnum::EQUIP_INDEX_HUNJIE;

  void ShowEquipment(const ItemGrids& worn, bool is_own);

  RoleDisplay* figure_ = nullptr;
  std::array<BaseCell*, kPartCount> cells_{};
};

}  // namespace corvanth
