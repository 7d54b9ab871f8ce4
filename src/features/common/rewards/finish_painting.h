#pragma once

#include <optional>

#include "base/handle.h"

namespace corvanth {

class Node;
class Sprite;

// The painting of the player's profession on an activity's finish plate: in the plate's left
// quarter, half way up, at 0.8 of its size.
class FinishPainting {
 public:
  static constexpr float kScale = 0.8F;

  void Add(Node& plate, std::optional<int> z_order = std::nullopt);
  // The painting of the profession's base kind, its last digit.
  void Show(int prof);
  void Forget() { painting_ = {}; }

 private:
  Handle<Sprite> painting_;
};

}  // namespace corvanth
