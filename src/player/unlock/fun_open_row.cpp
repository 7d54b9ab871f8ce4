/*
 * Fills in what a function's table row leaves implied: the fields of open_param, the icon's path
 * and, after reading, its name.
 */
#include "player/unlock/fun_open_row.h"

#include "base/maths.h"
#include "base/text.h"
#include "framework/resources/res_path.h"

namespace corvanth {

std::string FunOpenRow::OpenParam(int field) const {
  // From "a#b", field 1 gives "b" and field 2 an empty text.
  const std::vector<std::string> fields = Split(open_param, "#");
  return At(fields, field) ? *At(fields, field) : "";
}

std::string FunOpenRow::IconPath() const {
  return icon_path.empty() ? ResPath::GetMainui(icon) : icon_path;
}

Result<> FunOpenTable::AfterRead() {
  for (auto& [name, row] : funopen_list) row.name = name;
  return {};
}

}  // namespace corvanth
