#pragma once

#include <string_view>

#include "app/script/driver.h"
#include "base/result.h"

namespace corvanth {

// Plays a script of one step a line (docs/scripts.md), up to the first step that fails or that
// makes the client log an error. The failure names the line.
Result<> RunScript(Driver& driver, std::string_view script);

}  // namespace corvanth
