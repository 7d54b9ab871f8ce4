#pragma once

#include <string>
#include <vector>

#include "base/result.h"
#include "ui/layout/layout_ref.h"

namespace corvanth {

inline constexpr std::string_view kLayoutFolder = "scripts/gameui/config";

std::string LayoutFile(std::string_view table);
// Reads and checks a table, working in its styles, includes and repeats.
Result<std::vector<LayoutRef>> ReadLayoutTable(std::string_view table);

}  // namespace corvanth
