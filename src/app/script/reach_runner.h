#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/script/driver.h"

namespace corvanth {

// A role to play: an account, and the level to raise a new one to (0 leaves it as it is).
struct ReachRole {
  std::string account;
  int level = 0;
};

// Plays each role from the HUD by taps alone, breadth first: every control of the top window is
// tapped, each window and tab that turns up is explored in its turn, and every scene entered is
// left by taps. It prints what it reached and how, the routes that no tap reached, the taps that
// did nothing and the scenes that it could not leave. It fails on a window that was neither
// reached nor named in `unopened` (a list of windows that nothing opens, each with its reason), on
// a route that a control asks for and nothing registers, and on a scene with no way out.
Result<> RunReach(Driver& driver, const std::filesystem::path& unopened,
                  const std::vector<ReachRole>& roles, int taps_per_role);

}  // namespace corvanth
