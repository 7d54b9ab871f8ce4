#pragma once

#include <memory>

#include "framework/base_controller.h"
#include "world/logic/instance_logics.h"

namespace corvanth {

class FarmHuntingSkillView;

// The cross-server farm hunt's in-scene skill panel. The hop controller makes it beside the
// pasture's record; the scene's logic opens the panel on entering and closes it on leaving.
class FarmHuntingCtrl : public BaseController, public Singleton<FarmHuntingCtrl> {
 public:
  FarmHuntingCtrl();
  ~FarmHuntingCtrl() override;

  // Makes the panel when there is none, then opens and redraws it.
  void FbSkillOpen();
  // Closes the panel and lets it go; nothing without one.
  void FbSkillClose();
  FarmHuntingSkillView* SkillView() const { return skill_view_.get(); }

 private:
  std::unique_ptr<FarmHuntingSkillView> skill_view_;
};

// The farm hunt's scene: the task follow with the score, the skill panel, and a HUD cleared of
// the icons that lead away from the hunt.
class FarmHuntingSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
};

}  // namespace corvanth
