#pragma once

#include <string>
#include <vector>

#include "base/signal.h"

// For checks that play the game by taps: what the router is asked, and what it knows.

namespace corvanth {

// A request that the unlock rules let through: its module, and whether a route answered it.
Signal<std::string, bool>& RouteRequests();

// The modules that have a route now.
std::vector<std::string> RoutedModules();

}  // namespace corvanth
