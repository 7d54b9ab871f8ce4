#pragma once

#include "base/handle.h"
#include "base/token.h"

namespace corvanth {

class Node;

// The world seen through waking eyes: two lids cover the screen and part in five steps, while the
// player's touches wait; then they are gone.
class EyeOpening {
 public:
  EyeOpening() = default;
  EyeOpening(const EyeOpening&) = delete;
  EyeOpening& operator=(const EyeOpening&) = delete;
  ~EyeOpening();

  void Play();
  bool IsPlaying() const { return layer_.Get() != nullptr; }

 private:
  void Remove();

  Handle<Node> layer_;
  Token end_;
};

}  // namespace corvanth
