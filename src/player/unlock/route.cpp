#include "player/unlock/route.h"

#include "base/text.h"
#include "framework/constants/tab_index.h"

namespace corvanth {

Route Route::Parse(std::string_view text) {
  std::vector<std::string> fields = Split(text, "#");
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

}  // namespace corvanth
