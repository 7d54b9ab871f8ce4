#pragma once

#include <memory>

#include "features/guidance/fake_players/robert_mgr.h"
#include "features/guidance/guide/function_guide.h"
#include "features/guidance/popups/guide_popups.h"
#include "features/guidance/preview/feature_preview.h"
#include "features/guidance/story/born_story.h"
#include "features/guidance/story/equip_get.h"
#include "features/guidance/story/story.h"
#include "features/guidance/tasks/task_follow_seams.h"
#include "features/guidance/tasks/task_guide.h"
#include "features/guidance/tasks/task_windows.h"
#include "features/guidance/unlocks/born_effects.h"
#include "features/guidance/unlocks/fun_open_tips.h"
#include "features/guidance/want/want_helper.h"
#include "framework/base_controller.h"
#include "player/unlock/fun_open.h"

namespace corvanth {

// Owns the unlock rules and everything that leads the player by the hand.
class GuideCtrl : public BaseController, public Singleton<GuideCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[GuideCtrl] attempt to create singleton twice!";

  GuideCtrl();
  ~GuideCtrl() override;

 private:
  // Made in this order and ended in the reverse. The plain order makes the cut-scene engine first
  // and the unlock rules second, and ends them in that same order; here the unlock rules come
  // first, automatic tasking next and the tutorials before the cut-scene engine, because each
  // member registers its routes, its attention holders and its pause holders with those before it
  // as it is made: made the other way, a member would register with one that does not exist yet,
  // and be ended after the one it registered with. The become-stronger window and the level-up
  // prompt would wait for their first opening; their helpers make them at once, so that the tour
  // and the router reach each one before anything has opened it.
  struct Members {
    FunOpen fun_open;
    TaskGuide task_guide;
    TaskFollowSeams task_follow_seams;
    TaskWindows task_windows;
    FunctionGuide function_guide;
    Story story;
    BornStory born_story;
    EquipGet equip_get;
    RobertMgr robertmgr;
    GuidePopups popups;
    FunOpenTips fun_open_tips;
    BornEffects born_effects;
    FeaturePreview preview;
    WantHelper want;
  };

  // None in a second copy, which is logged and makes nothing: its members would register their
  // routes, windows and holders a second time with the first copy's services.
  std::unique_ptr<Members> members_;
};

}  // namespace corvanth
