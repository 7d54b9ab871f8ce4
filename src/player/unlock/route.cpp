/*
 * Cuts a route text by "#", then its third part by "," and "=", and resolves it in order: form,
 * then window, then tab.
 */
#include "player/unlock/route.h"

#include "base/text.h"
#include "framework/constants/route_check.h"
#include "framework/constants/tab_index.h"
#include "player/unlock/fun_open.h"

namespace corvanth {

// Refuses nothing: absent parts become empty texts, unknown keys are skipped, and a repeated key
// keeps its last value.
Route Route::Parse(std::string_view text) {
  std::vector<std::string> fields = Split(text, "#");
  // Makes fields[1] and fields[2] exist for a bare "guild".
  fields.resize(3);
  Route route{fields[0], TabIndex::ByName(fields[1])};
  for (const std::string& pair : Split(fields[2], ",")) {
    std::vector<std::string> halves = Split(pair, "=");
    halves.resize(2);
    const std::string& key = halves[0];
    if (key == "sub") route.params.sub_view_name = halves[1];
    if (key == "op") route.params.open_param = halves[1];
    if (key == "uin") route.params.to_ui_name = halves[1];
    if (key == "uip") route.params.to_ui_param = halves[1];
  }
  return route;
}

Result<Route> ResolveRoute(std::string_view text) {
  if (const Result<> form = CheckRouteForm(text); !form) return form.GetError();
  Route route = Route::Parse(text);
  if (!FunOpen::Instance().HasRoute(route.module_name)) {
    return Fail("\"%s\": no window is called %s", text, route.module_name);
  }
  const std::vector<std::string> parts = Split(text, "#");
  // tab_value is also empty when no tab was written, so the text has to show whether a name went
  // unrecognised.
  if (parts.size() > 1 && !parts[1].empty() && !route.tab_value) {
    return Fail("\"%s\": no tab is called %s", text, parts[1]);
  }
  return route;
}

}  // namespace corvanth
