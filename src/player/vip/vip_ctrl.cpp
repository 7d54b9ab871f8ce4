#include "player/vip/vip_ctrl.h"

#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"

namespace corvanth {

VipCtrl::VipCtrl() {
  RegisterProtocol(&VipCtrl::OnVipInfo);
  RegisterMirror(data_.recharge);
}

void VipCtrl::OnVipInfo(const SCVipInfo& info) {
  data_.SetVipInfo(info);
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::vip_level, info.vip_level);
  FunOpen::Instance().CheckVipConditionOnAcceptData();
  Fire(VipEventType::VIP_INFO_CHANGE);
}

REGISTER_CONTROLLER(VipCtrl);

}  // namespace corvanth
