/*
 * Turns a text or whole-number cell into plain text.
 */
#include "framework/tables/mijing_table.h"

#include "base/format.h"

namespace corvanth {

std::string MiJingModuleRow::CellText(const Json& cell) {
  // A text "0" is kept as written; the number 0 gives empty.
  if (cell.IsString()) return cell.AsString();
  if (!cell.IsInteger() || cell.AsInteger() == 0) return {};
  return Format("%d", cell.AsInteger());
}

}  // namespace corvanth
