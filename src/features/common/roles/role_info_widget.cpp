/*
 * Surrounds a figure with one cell for each equipment index below the wedding ring's. Both ways of
 * filling it end in ShowEquipment, which rewrites all the cells from a map keyed by index;
 * following the main role also repeats that at each notice from the equipment or the item data.
 */
#include "features/common/roles/role_info_widget.h"

#include "base/maths.h"
#include "features/common/roles/role_display.h"
#include "framework/resources/ui_folders.h"
#include "player/items/equip_data.h"

namespace corvanth {

RoleInfoView::RoleInfoView() : LayoutPanel("role_ui_cfg", "layout_role_info") {
  figure_ = &Place<RoleDisplay>("ph_role_display");
  for (int part = 0; part < kPartCount; ++part) {
    cells_[part] = &Place<BaseCell>(Format("ph_equip_cell_%d", part));
    cells_[part]->SetHint(EquipData::GetEquipCellNameByType(EquipData::GetEquipTypeByIndex(part)));
  }
}

void RoleInfoView::FollowMainRole() {
  const auto show = [this] { ShowEquipment(EquipData::Instance().GetDataList(), true); };
  GetScope() += EquipData::Instance().NotifyAnyChange(show);
  GetScope() += ItemData::Instance().NotifyAnyChange(show);
  figure_->FollowMainRole();
  // Fills the cells at once, without waiting for a first change.
  show();
}

void RoleInfoView::SetRoleData(const RoleVo& vo, const ItemGrids& worn) {
  figure_->SetRoleVo(vo);
  ShowEquipment(worn, false);
}

std::string RoleInfoView::GetEquipBg(int index) {
  return ResPath::GetEquipBg(Format("equip_bg_%d", index));
}

BaseCell* RoleInfoView::GetCellNodeByEquipType(int sub_type) const {
  BaseCell* const* cell = At(cells_, EquipData::GetEquipIndexByType(sub_type));
  return cell ? *cell : nullptr;
}

void RoleInfoView::ShowEquipment(const ItemGrids& worn, bool is_own) {
  for (int part = 0; part < kPartCount; ++part) {
    BaseCell& cell = *cells_[part];
    const ItemDataWrapper* piece = Find(worn, part);
    cell.SetItemTipFrom(is_own ? ItemTip::FROM_BAG_EQUIP : ItemTip::FROME_BROWSE_ROLE);
    cell.SetRedDot(is_own && piece && EquipData::IsHaveBetterEquipToUse(*piece));
    // An empty part has to be cleared, or the cell would keep the piece it showed before.
    if (!piece) {
      cell.ClearData();
      continue;
    }
    // A copy, because the map is const and frombody must say whose piece this is: tips offer Take
    // Off only when it is set.
    ItemDataWrapper shown = *piece;
    shown.frombody = is_own;
    cell.SetData(std::move(shown));
  }
}

}  // namespace corvanth
