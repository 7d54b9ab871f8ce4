#pragma once

#include <functional>
#include <string_view>

#include "base/token.h"

namespace corvanth {

class Node;

// The boss panels' count-downs: a tick each half second, showing the whole seconds left, never
// fewer than 0. `show` hears the first value at once.
Token CountWholeSeconds(std::string_view key, double seconds, std::function<void(int)> show,
                        std::function<void()> done);

// Seconds from now until a time of the server's, which may have passed already.
double SecondsUntil(double server_time);

// Slides a panel sideways to one of its two places, keeping its height.
void SlideX(Node* root, bool flag);

}  // namespace corvanth
