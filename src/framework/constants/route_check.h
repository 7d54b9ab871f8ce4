#pragma once

#include <functional>
#include <string_view>

#include "base/result.h"

namespace corvanth {

// The routes that tables write ("fuben#fb_shop#uin=fuben_select,uip=3") are operator content, and
// a row is checked as it loads.

// The form alone: a module name, an optional tab, key=value parameters.
Result<> CheckRouteForm(std::string_view text);

// Whether a table's text names a window that the game knows: one of GuideModuleName.
bool IsKnownModuleName(std::string_view module_name);
// Whether a route written in a table, "boss#boss_dabao#op=1", names a known window and, when it
// names a tab, a known tab. What follows the tab is the window's own business. `is_registered`
// may also accept a window that a feature routes under a name of its own ("boss_feixian").
bool IsKnownRoute(std::string_view route_text,
                  const std::function<bool(std::string_view)>& is_registered = {});

}  // namespace corvanth
