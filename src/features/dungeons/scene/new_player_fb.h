#pragma once

#include "base/token.h"

namespace corvanth {

// The new-player dungeon as the runtime sees it: the scene logic of its scene type, the panel that
// the logic opens, the end figure of a passed run, and the portal that leads a newcomer in.
class NewPlayerFb {
 public:
  // The type of door that leads into the dungeon, in the scenes that have one.
  static constexpr int kTrialDoorType = 42;

  NewPlayerFb();

  void OpenNewPlayerView();
  void CloseNewPlayerView();
  void FlushNewPlayerView() const;
  bool IsNewPlayerViewOpen() const { return fuben_new_player_view_.Active(); }

 private:
  void EnterThroughDoor();

  Token fuben_new_player_view_;
  Scope scope_;
};

}  // namespace corvanth
