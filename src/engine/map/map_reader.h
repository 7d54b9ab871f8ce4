#pragma once

#include <string_view>

#include "base/result.h"
#include "engine/map/map_plan.h"

namespace corvanth {

class ContentRoot;

// Reads a map file and the palette that it draws on (docs/maps.md). An error names the file and
// the line.
Result<MapPlan> ReadMapPlan(const ContentRoot& content, std::string_view path);

// The same from text. `path` stands for the file in errors.
Result<MapPlan> ParseMapPlan(const ContentRoot& content, std::string_view path,
                             std::string_view text);

}  // namespace corvanth
