#pragma once

#include <functional>
#include <string>

#include "base/geometry.h"
#include "base/handle.h"

namespace corvanth {

class Node;

// A few lines of figures in a corner of the screen, refreshed every second while it is on.
class Readout {
 public:
  // `corner` is a fraction of the screen: {1, 0} is the lower right.
  Readout(std::string name, Vec2 corner, std::function<std::string()> read);
  ~Readout() { SetOn(false); }

  void SetOn(bool on);

 private:
  std::string name_;
  Vec2 corner_;
  std::function<std::string()> read_;
  Handle<Node> panel_;
};

}  // namespace corvanth
