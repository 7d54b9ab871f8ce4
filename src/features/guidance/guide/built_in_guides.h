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
  bool IsWelcoming() const { return is_welcome_guided_ && !is_born_story_guided_; }
  void WelcomeTwoViewOpen() { welcome_two_view_.Open(); }
  void ClearFbHangupGuide();
  // The waking eyes, which no guide of the game plays yet: the tour and a route show them.
  void OpenEye() { eye_opening_.Play(); }

  // Each guide acts only while its switch is on.
  bool is_open_welcome_guide = true;
  // Turned on as the welcome screen first opens.
  bool is_open_born_guide = false;
  // Either keeps the fingers away while an item is offered for use.
  bool is_open_keyuse_guide = true;
  bool is_open_keyequip_guide = true;
  bool is_open_dialog_guide = true;
  bool is_open_taskfollow_guide = true;
  // Points out automatic battle once in each dungeon.
  bool is_open_hangup_guide = false;

 private:
  bool CheckWelcomeGuide();
  bool CheckBornStory();
  bool CheckKeyUseGuide() const;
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
  bool is_welcome_guided_ = false;
  bool is_born_story_guided_ = false;
  bool is_hangup_guided_in_cur_fuben_ = false;
  bool is_pointing_ = false;
  Scope scope_;
};

}  // namespace corvanth
