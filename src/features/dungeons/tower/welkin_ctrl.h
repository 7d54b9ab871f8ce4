#pragma once

#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/tower/welkin_data.h"
#include "framework/base_controller.h"

namespace corvanth {

// The sky tower: the hall's tower tab, its red dot, the ranking, and what the player sees after
// leaving a floor. The hall takes the tower's messages.
class WelkinCtrl : public BaseController, public Singleton<WelkinCtrl> {
 public:
  WelkinCtrl();

  WelkinData& Data() { return data_; }

  // Runs when the player has left a floor: a second later the rune-unlock panel, the next-floor
  // panel or the lose panel, from the floor's last record. The tower's scene logic calls it.
  void TianxiangeSceneFinishView();

 private:
  CommonPassVo FinishRecord(const SCTianxiangeSceneInfo& floor) const;

  WelkinData data_;
};

}  // namespace corvanth
