/*
 * Checks the routes that tables write, in two independent ways. CheckRouteForm looks only at the
 * shape of the text and reports what is wrong with it, while IsKnownRoute looks up the window and
 * the tab and answers yes or no. Neither calls the other, so a well-formed route may still name an
 * unknown window, and a known route may still carry malformed parameters.
 */
#include "framework/constants/route_check.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/text.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"

namespace corvanth {
namespace {

// Module, tab and parameters: "boss#boss_dabao#op=1" uses all three, and one more "#" makes a
// fourth part, which is refused.
constexpr size_t kMostParts = 3;

// The test for empty comes first because all_of is true for an empty range. The ranges are spelled
// out so that the result doesn't depend on the locale and bytes outside ASCII are refused.
bool IsName(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

}  // namespace

Result<> CheckRouteForm(std::string_view text) {
  const std::vector<std::string> parts = Split(text, "#");
  if (parts.size() > kMostParts) return Fail("\"%s\": more than three parts", text);
  if (parts.empty() || !IsName(parts[0])) return Fail("\"%s\": no module name", text);
  // An empty tab is accepted, so a route can carry parameters without choosing a tab.
  if (parts.size() > 1 && !parts[1].empty() && !IsName(parts[1])) {
    return Fail("\"%s\": the tab is no name", text);
  }
  // The size is tested before parts[2] is read. A route with no parameters, or with nothing after
  // the second "#", ends here as valid.
  if (parts.size() < kMostParts || parts[2].empty()) return {};
  for (const std::string& pair : Split(parts[2], ",")) {
    const std::vector<std::string> halves = Split(pair, "=");
    // "op=1" splits into two halves and passes, while "op" gives one and "op=1=2" gives three, and
    // both fail. Only the key has to be a name; the value may hold other characters.
    if (halves.size() != 2 || !IsName(halves[0])) {
      return Fail("\"%s\": \"%s\" is no key=value", text, pair);
    }
  }
  return {};
}

bool IsKnownModuleName(std::string_view module_name) {
  // The comparison is exact and minds case: "xunBao" is found and "xunbao" is not.
  return std::ranges::find(GuideModuleName::kAll, module_name) != GuideModuleName::kAll.end();
}

bool IsKnownRoute(std::string_view route_text,
                  const std::function<bool(std::string_view)>& is_registered) {
  const std::vector<std::string> parts = Split(route_text, "#");
  if (parts.empty() || parts[0].empty()) return false;
  // The built-in names are tried first. An empty std::function throws when called, so
  // is_registered is tested before use, and leaving it out means that only the built-in names
  // count.
  if (!IsKnownModuleName(parts[0]) && !(is_registered && is_registered(parts[0]))) return false;
  // A missing or empty tab is accepted. Otherwise has_value asks whether the tab exists, not what
  // its number is, so a tab numbered 0 would count as known too.
  return parts.size() < 2 || parts[1].empty() || TabIndex::ByName(parts[1]).has_value();
}

}  // namespace corvanth
