#pragma once

#include "features/character/prestige/xianjie_data.h"
#include "framework/base_controller.h"

namespace corvanth {

// The prestige messages, the red dot for an affordable rank, and the ranks' page of the character
// window, which opens by its route.
class XianjieCtrl : public BaseController, public Singleton<XianjieCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[XianjieCtrl] Attemp to create a singleton twice !";

  XianjieCtrl();

  static void SendShengWangOpera(SHENGWANG_OPERA_TYPE type, int param1 = 0);
  static void SendReqShengWangInfo() { SendShengWangOpera(SHENGWANG_OPERA_REQ_INFO); }
  static void SendXianJieUpLevel() { SendShengWangOpera(SHENGWANG_OPERA_XIANJIE_UPLEVEL); }
  static void SendXianDanUpLevel() { SendShengWangOpera(SHENGWANG_OPERA_XIANDAN_UPLEVEL); }

 private:
  void AddPrestigeTab();
  void OnShengWangViewChange(const SCXianJieViewChange& change);

  XianjieData data_;
};

}  // namespace corvanth
