#pragma once

#include <optional>

#include "framework/base_controller.h"
#include "protocol/fuben.h"

namespace corvanth {

// The god-slaying tower's run: the floor's record, which its in-scene panel shows, and the
// floor's result, with the count-down to the next floor in the tower's own scene.
class GodTowerRun : public BaseController {
 public:
  GodTowerRun();

  // Absent until the first record of a run.
  const std::optional<SCKillGodTwoerFBInfo>& GetZhushenTaFbInfo() const {
    return zhushenta_info_list_;
  }

 private:
  void OnSCKillGodTwoerFBInfo(const SCKillGodTwoerFBInfo& msg);
  void OnSCKillGodTowerSceneInfo(const SCKillGodTowerSceneInfo& msg);

  std::optional<SCKillGodTwoerFBInfo> zhushenta_info_list_;
};

}  // namespace corvanth
