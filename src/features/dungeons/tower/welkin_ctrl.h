#pragma once

#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/tower/welkin_data.h"
#include "framework/base_controller.h"

namespace corvanth {

// The sky tower: its messages and red dot, the hall's tower tab, and what the player sees after
// leaving a floor.
class WelkinCtrl : public BaseController, public Singleton<WelkinCtrl> {
 public:
  WelkinCtrl();

  WelkinData& Data() { return data_; }

  static void SendTianxiangeFbOperate(int operate, int param1 = 0);
  static void SendPataFbInfo() { SendTianxiangeFbOperate(TIANXIANGEFB_REQ_INFO); }
  static void SendPataFbRewrad() { SendTianxiangeFbOperate(TIANXIANGEFB_FETCH_DAILY_REWARD); }

  // Runs when the player has left a floor: a second later the rune-unlock panel, the next-floor
  // panel or the lose panel, from the floor's last record. The tower's scene logic calls it.
  void TianxiangeSceneFinishView();

  // Until the player has been inside the tower once, the tower's red dot may show.
  bool IsWelkinRemind() const { return is_welkinremind_; }

 private:
  void OnTianxiangeInfo(const SCTianxiangeInfo& info);
  void OnTianxiangeSceneInfo(const SCTianxiangeSceneInfo& info);
  CommonPassVo FinishRecord() const;
  int CheckWelkinRemind() const;

  WelkinData data_;
  bool is_welkinremind_ = true;
};

REGISTER_CONTROLLER(WelkinCtrl);

}  // namespace corvanth
