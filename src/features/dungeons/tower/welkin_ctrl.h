#pragma once

#include <cstdint>
#include <utility>

#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/tower/welkin_data.h"
#include "framework/base_controller.h"

namespace corvanth {

// The sky tower: the hall's tower tab, its red dot, the ranking, and what the player sees when a
// floor ends. The hall takes the tower's messages.
class WelkinCtrl : public BaseController, public Singleton<WelkinCtrl> {
 public:
  WelkinCtrl();

  WelkinData& Data() { return data_; }

  // Runs when a floor is cleared and when the player leaves one: a second later the rune-unlock
  // panel, the next-floor panel or the lose panel, from the floor's last record, once a floor.
  void TianxiangeSceneFinishView();

 private:
  CommonPassVo FinishRecord(const SCTianxiangeSceneInfo& floor) const;

  WelkinData data_;
  std::pair<int, int64_t> shown_run_{-1, 0};  // The floor and end time of the last result shown.
};

}  // namespace corvanth
