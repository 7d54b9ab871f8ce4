#pragma once

#include <cstdint>
#include <string_view>

#include "engine/nodes/node.h"

namespace corvanth {

class NumberBar;

// A caption over seconds that run down. It removes itself at zero.
class CountDownBadge : public Node {
 public:
  enum class Look { kClock, kSeconds, kLargeSeconds };

  CountDownBadge(std::string_view caption, double seconds, Look look);
};

// Seconds that run down in a dungeon's own digits over its own picture. It removes itself at zero.
class PictureCountDownBadge : public Node {
 public:
  // The digits stand `offset` from the picture's centre; digit_root is a NumberBar root path.
  PictureCountDownBadge(std::string_view picture, Vec2 offset, std::string_view digit_root,
                        double seconds);
};

// A picture and a running total beside it.
class CounterBadge : public Node {
 public:
  explicit CounterBadge(std::string_view picture);

  void SetNumber(int64_t number);

 private:
  Handle<NumberBar> number_;
};

}  // namespace corvanth
