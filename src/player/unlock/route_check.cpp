/*
 * Judges a route text by shape alone in CheckRouteForm, then in ResolveRoute by whether its window
 * and tab are known. Both stop at the first failure and quote the route in the message.
 */
#include "player/unlock/route_check.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/text.h"
#include "framework/constants/tab_index.h"
#include "player/unlock/fun_open.h"

namespace corvanth {
namespace {

constexpr size_t kMostParts = 3;

bool IsName(std::string_view text) {
  // Without the emptiness test, all_of would accept an empty text.
  return !text.empty() && std::ranges::all_of(text, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

}  // namespace

Result<> CheckRouteForm(std::string_view text) {
  const std::vector<std::string> parts = Split(text, "#");
  if (parts.size() > kMostParts) return Fail("\"%s\": more than three parts", text);
  if (parts.empty() || !IsName(parts[0])) return Fail("\"%s\": no module name", text);
  if (parts.size() > 1 && !parts[1].empty() && !IsName(parts[1])) {
    return Fail("\"%s\": the tab is no name", text);
  }
  // Parameters are optional: "guild" and "guild#guild_activity" are done here.
  if (parts.size() < kMostParts || parts[2].empty()) return {};
  for (const std::string& pair : Split(parts[2], ",")) {
    const std::vector<std::string> halves = Split(pair, "=");
    // Only the key must be a name; the value is free, but "uin=a=b" splits into three and is
    // refused.
    if (halves.size() != 2 || !IsName(halves[0])) {
      return Fail("\"%s\": \"%s\" is no key=value", text, pair);
    }
  }
  return {};
}

Result<Route> ResolveRoute(std::string_view text) {
  // Parse keeps three parts and drops the rest without a word, so the form is checked first.
  if (const Result<> form = CheckRouteForm(text); !form) return form.GetError();
  Route route = Route::Parse(text);
  if (!FunOpen::Instance().HasRoute(route.module_name)) {
    return Fail("\"%s\": no window is called %s", text, route.module_name);
  }
  const std::vector<std::string> parts = Split(text, "#");
  if (parts.size() > 1 && !parts[1].empty() && !route.tab_value) {
    return Fail("\"%s\": no tab is called %s", text, parts[1]);
  }
  return route;
}

}  // namespace corvanth
