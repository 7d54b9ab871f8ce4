/*
 * Fills the left side of the divine window from named places in its layout. A click on a cell runs
 * SelectCellByIndex, which marks it and tells the window through the callback; MarkCell moves the
 * mark without that call.
 */
#include "features/growth/equip_shen/equipment_shen_info.h"

#include "base/format.h"
#include "features/common/roles/role_display.h"
#include "features/growth/equip_shen/equipment_shen_data.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"
#include "ui/controls/number_bar.h"
#include "ui/layout/layout_nodes.h"

namespace corvanth {
namespace {

constexpr float kPowerSpace = -2;

}  // namespace

EquipmentShenInfo::EquipmentShenInfo(LayoutNodes& window, SelectCallBack on_select)
    : on_select_(std::move(on_select)) {
  role_ = window.Place<RoleDisplay>("ph_shen_role");
  role_->FollowMainRole();
  power_ = window.Place<NumberBar>("ph_shen_power", ResPath::GetCommon("num_107_"));
  power_->SetSpace(kPowerSpace);
  power_->SetNumber(RoleData::Vo().capability);
  scope_ += RoleData::Instance().NotifyAttrChange(&RoleVo::capability, [this](const RoleChange&) {
    if (power_) power_->SetNumber(RoleData::Vo().capability);
  });
  for (int part = 0; part < EquipmentShenData::SHEN_EQUIP_NUM; ++part) {
    const std::string name = Format("ph_equip_cell_%d", part);
    if (!window.FindNode(name)) {
      // An empty handle holds the place, so that cells_ stays indexed by part. Without it, a
      // layout lacking cell 3 would put part 4 in slot 3.
      cells_.emplace_back();
      continue;
    }
    ShenEquipCell& cell = window.Place<ShenEquipCell>(name);
    cell.SetIsShowTips(false);
    cell.AddClickEventListener([this, part] { SelectCellByIndex(part); });
    cells_.emplace_back(cell);
  }
}

// Cells are found by each record's own index, not its position in the list; records without a cell
// are skipped.
void EquipmentShenInfo::UpdateEquipGrid(const std::vector<ShenZhuangPart>& parts) {
  for (const ShenZhuangPart& part : parts) {
    if (part.index < 0 || part.index >= std::ssize(cells_) || !cells_[part.index]) continue;
    cells_[part.index]->SetPart(part);
  }
}

// Visits every cell so the previous mark is cleared; an index that matches none, such as -1,
// clears them all.
void EquipmentShenInfo::MarkCell(int index) {
  for (int part = 0; part < std::ssize(cells_); ++part) {
    if (cells_[part]) cells_[part]->SetSelect(part == index);
  }
}

void EquipmentShenInfo::SelectCellByIndex(int index) {
  MarkCell(index);
  if (on_select_) on_select_(index);
}

}  // namespace corvanth
