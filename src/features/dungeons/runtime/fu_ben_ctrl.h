#pragma once

#include <memory>

#include "base/singleton.h"
#include "framework/base_controller.h"
#include "protocol/fuben.h"
#include "protocol/scene_exit.h"

namespace corvanth {

// The dungeon runtime: it keeps what every dungeon shares (the generic run record, the pick-up and
// drop summaries, the kick-out time), opens the shared result panels and the task follow, and
// counts down the kick-out on the HUD. Others reach it through its face, dungeon_api.h, whose
// functions work on its parts; each kind of dungeon handles its own messages.
class FuBenCtrl : public BaseController, public Singleton<FuBenCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[FuBenCtrl]:Attempt to create singleton twice!";

  FuBenCtrl();
  ~FuBenCtrl() override;

  // What the face's functions work on; complete only where they are defined, in fu_ben_ctrl.cpp.
  struct Parts;

 private:
  void RegisterTour();
  void PlugIntoSceneLogic();
  void OnSceneFbTimeOut(const SCSceneFbTimeOut& msg);
  void OnFbCanEnterResult(const SCFbCanEnterResult& msg);
  void OnFbSceneLogicInfo(const SCFBSceneLogicInfo& msg);
  void OnFbPickInfo(const SCFbPickInfo& msg);
  void OnSCFBDropInfo(const SCFBDropInfo& msg);

  std::unique_ptr<Parts> parts_;
};

}  // namespace corvanth
