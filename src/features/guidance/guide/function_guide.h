#pragma once

#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"

namespace corvanth {

// Leads the player by the hand: the tutorials of function_guide_auto, and the built-in guides.
class FunctionGuide : public Singleton<FunctionGuide> {
 public:
  FunctionGuide();

  // Tutorials stand still while any answers true: a cut-scene plays, or an unlock is announced.
  Hooks<bool()> pause_holders;
  // A new role's welcome screen is about to open, and has closed: the cue for its birth.
  Signal<> welcome_opening;
  Signal<> welcome_over;

  bool GetIsGuideing() const { return false; }

  // While this is set, the player cannot move the role.
  bool GetIsNewPlayer() const { return is_new_player_; }
  void SetIsNewPlayer(bool is_new_player) { is_new_player_ = is_new_player; }
  // The verses that unroll over the scene during the birth.
  void WelcomeTwoViewOpen() {}

 private:
  bool is_new_player_ = false;
  Scope scope_;
};

}  // namespace corvanth
