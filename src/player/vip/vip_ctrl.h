#pragma once

#include "framework/base_controller.h"
#include "player/vip/vip_data.h"

namespace corvanth {

// Keeps VipData, and the VIP level in the role's record, in step with the server.
class VipCtrl : public BaseController, public Singleton<VipCtrl> {
 public:
  VipCtrl();

  static void SendBuyVipTimeCard(int card_type);
  static void SendFetchVipLevelRewardReq(int level);

 private:
  void OnVipInfo(const SCVipInfo& info);

  VipData data_;
};

}  // namespace corvanth
