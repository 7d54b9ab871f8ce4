#include "player/vip/vip_data.h"

#include "base/maths.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {

int VipRightRow::AtLevel(int vip_level) const {
  return At(params, vip_level) ? params[vip_level] : 0;
}

int VipData::GetRoleVipLevel() { return RoleData::Vo().vip_level; }

int VipData::GetMaxVIPLevel() { return Instance().table_->other.max_vip_level; }

int VipData::GetNextVipLevel() {
  const int top = GetMaxVIPLevel();
  const int vip = GetRoleVipLevel();
  return vip < top ? vip + 1 : top;
}

bool VipData::IsVip() {
  return GetRoleVipLevel() > 0 && Instance().GetVipEndTime() > TimeCtrl::GetServerTime();
}

const VipRightRow& VipData::GetVipSpecPermissions(VipPowerId right) {
  static const VipRightRow kNoRight;
  const VipRightRow* row = FindBy(Instance().table_->level, &VipRightRow::auth_type, right);
  return row ? *row : kNoRight;
}

namespace VipPower {

int GetParam(VipPowerId right) {
  const int level = std::min(VipData::GetRoleVipLevel(), VipData::GetMaxVIPLevel());
  return VipData::GetVipSpecPermissions(right).AtLevel(level);
}

std::optional<VipAllowance> GetNextBigParam(VipPowerId right, int value) {
  const VipRightRow& row = VipData::GetVipSpecPermissions(right);
  for (int level = 0; level <= VipData::GetMaxVIPLevel(); ++level) {
    if (row.AtLevel(level) > value) return VipAllowance{level, row.AtLevel(level)};
  }
  return std::nullopt;
}

bool GetHasPower(VipPowerId right, bool prompt, int wanted) {
  if (GetParam(right) >= wanted) return true;
  if (prompt) {
    const std::optional<VipAllowance> enough = GetNextBigParam(right, wanted - 1);
    SysMsgCtrl::ErrorRemind(enough ? Lang("Vip", "NeedLevel", enough->vip_level)
                                   : Lang("Vip", "LimitReached"));
  }
  return false;
}

}  // namespace VipPower
}  // namespace corvanth
