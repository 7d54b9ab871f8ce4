/*
 * Registers the VIP messages, sends the role's VIP requests and, on each SCVipInfo, updates the
 * data, the role's level, the unlock conditions, the reminder and the listeners, in that order.
 */
#include "player/vip/vip_ctrl.h"

#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"

namespace corvanth {

VipCtrl::VipCtrl() {
  RegisterProtocol(&VipCtrl::OnVipInfo);
  RegisterMirror(data_.recharge);
  RegisterProtocol<CSBuyVipTimeCard>();
  RegisterProtocol<CSFetchVipLevelReward>();
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::recharge_vip,
                                                 [this] { return data_.GetVipRemindNum(); });
}

void VipCtrl::SendBuyVipTimeCard(int card_type) { Send(CSBuyVipTimeCard{card_type}); }

void VipCtrl::SendFetchVipLevelRewardReq(int level) { Send(CSFetchVipLevelReward{level}); }

void VipCtrl::OnVipInfo(const SCVipInfo& info) {
  // The info and the role's level are both stored before DoRemind, because GetVipRemindNum reads
  // both.
  data_.SetVipInfo(info);
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::vip_level, info.vip_level);
  FunOpen::Instance().CheckVipConditionOnAcceptData();
  Remind::Instance().DoRemind(RemindId::recharge_vip);
  Fire(VipEventType::VIP_INFO_CHANGE);
}

REGISTER_CONTROLLER(VipCtrl);

}  // namespace corvanth
