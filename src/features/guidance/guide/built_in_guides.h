#pragma once

#include "features/guidance/guide/eye_opening.h"
#include "features/guidance/guide/function_guide_table.h"
#include "features/guidance/guide/welcome/welcome_two_view.h"
#include "features/guidance/guide/welcome/welcome_view.h"

namespace corvanth {

class FunctionGuide;
class GuideOverlays;

// The guidance that needs no table: a new role's welcome, and a finger on whatever takes a young
// role's task further.
class BuiltInGuides {
 public:
  BuiltInGuides(FunctionGuide& engine, GuideOverlays& overlays);

  // The first guide that applies acts. Asked regularly while no tutorial runs.
  void CheckDefinedGuide();
  // From the welcome screen's opening until the birth has been started.
  bool IsWelcoming() const { return welcome_ == Welcome::kShown; }
  void WelcomeTwoViewOpen() { welcome_two_view_.Open(); }
  void ClearFbHangupGuide();
  // The waking eyes, which no guide of the game plays yet: the tour and a route show them.
  void OpenEye() { eye_opening_.Play(); }

  // Points out automatic battle once in each dungeon.
  bool is_open_hangup_guide = false;

 private:
  enum class Welcome { kNotYet, kShown, kOver };

  bool CheckWelcomeGuide();
  bool CheckBornStory();
  bool CheckDialoGuide();
  bool CheckTaskFollowGuide();
  bool CheckHangupGuide();

  FunctionGuide& engine_;
  GuideOverlays& overlays_;
  WelcomeView welcome_view_;
  WelcomeTwoView welcome_two_view_;
  EyeOpening eye_opening_;
  // One record for every dungeon's pointer at automatic battle, so that its outline plays once.
  GuideStep hangup_step_;
  Welcome welcome_ = Welcome::kNotYet;
  bool is_hangup_guided_in_cur_fuben_ = false;
  bool is_pointing_ = false;
  Scope scope_;
};

}  // namespace corvanth
