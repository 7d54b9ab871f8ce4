#pragma once

#include <functional>
#include <string_view>

#include "base/token.h"

namespace corvanth {

class Label;

// The close count-down of a result panel. The label shows one second less than the length at
// once, then the whole seconds left once a second; `done` runs at the end. Whatever ran under the
// key before is removed first.
[[nodiscard]] Token StartResultCloseCountDown(std::string_view key, int seconds, Label& label,
                                              std::function<void()> done);

}  // namespace corvanth
