#pragma once

#include "base/token.h"

namespace corvanth {

// The two icons that belong to the scene rather than to a feature: the switch of automatic battle,
// and a dungeon's rules.
class SceneIcons {
 public:
  SceneIcons();

 private:
  void SwitchAutoBattle();

  Scope scope_;
  bool is_stopped_by_hand_ = false;
};

}  // namespace corvanth
