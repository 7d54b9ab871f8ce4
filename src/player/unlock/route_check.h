#pragma once

#include <string_view>

#include "base/result.h"
#include "player/unlock/route.h"

namespace corvanth {

// The routes that tables write ("fuben#fb_shop#uin=fuben_select,uip=3") are operator content.

// The form alone, for a row's check: a module name, an optional tab, key=value parameters.
Result<> CheckRouteForm(std::string_view text);

// The route when it leads somewhere: its module has a window and the tab it names, if any, is
// known. Refused, with the reason, otherwise.
Result<Route> ResolveRoute(std::string_view text);

}  // namespace corvanth
