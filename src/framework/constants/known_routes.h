#pragma once

#include <functional>
#include <string_view>

namespace corvanth {

// Whether a table's text names a window that the game knows: one of GuideModuleName.
bool IsKnownModuleName(std::string_view module_name);
// Whether a route written in a table, "boss#boss_dabao#op=1", names a known window and, when it
// names a tab, a known tab. What follows the tab is the window's own business. `is_registered`
// may also accept a window that a feature routes under a name of its own ("boss_feixian").
bool IsKnownRoute(std::string_view route_text,
                  const std::function<bool(std::string_view)>& is_registered = {});

}  // namespace corvanth
