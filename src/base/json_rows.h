#pragma once

#include <string>
#include <vector>

#include "base/json.h"

namespace corvanth {

// Reads a table, a record of sheets: a row of a list or a map of records that cannot be read, or
// fails its own check, is left out, and its fault is added to `skipped`, as "level[3].cost:
// expected a whole number". A fault anywhere else fails the whole reading, as ReadJson does.
Result<> ReadJsonSkippingRows(const Json& json, ValueRef value, UnknownKeys unknown,
                              std::vector<std::string>& skipped);

}  // namespace corvanth
