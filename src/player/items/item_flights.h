#pragma once

#include <deque>

#include "base/seam.h"
#include "protocol/scene_type.h"

namespace corvanth {

class Node;

// Flies the icons of gained items from the middle of the screen into the bag button, one by one,
// over the HUD but under every window.
class ItemFlights {
 public:
  ItemFlights();

  void Add(int item_id);

  // Answered by the HUD. Nothing flies without it.
  Seam<Node*()> bag_button{"bag_button"};

 private:
  void Update(double now);
  void Fly(int item_id) const;

  std::deque<int> animation_item_queue_;
  double prve_play_animation_time_ = 0;
  SceneType scene_type_ = SceneType::Common;
  Scope scope_;
};

}  // namespace corvanth
