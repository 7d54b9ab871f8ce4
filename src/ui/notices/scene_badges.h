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

// A picture and a running total beside it.
class CounterBadge : public Node {
 public:
  explicit CounterBadge(std::string_view picture);

  void SetNumber(int64_t number);

 private:
  Handle<NumberBar> number_;
};

}  // namespace corvanth
