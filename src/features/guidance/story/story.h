#pragma once

#include "base/signal.h"
#include "base/singleton.h"

namespace corvanth {

// Plays the cut-scenes of story_auto.
class Story : public Singleton<Story> {
 public:
  // A story has begun or ended.
  Signal<> playing_changed;

  bool GetIsStoring() const { return false; }
};

}  // namespace corvanth
