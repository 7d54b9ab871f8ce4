#pragma once

#include <string>
#include <vector>

#include "base/json.h"

namespace corvanth {

// What reading a table left out or read its own way, each with its place, such as "level[3].cost".
struct TableNotes {
  // A row that cannot be read, or fails its own check: "level[3].cost: expected a whole number".
  std::vector<std::string> skipped_rows;
  // A number column written as a text that holds no number; its row is kept.
  std::vector<std::string> texts_for_numbers;
};

// Reads a table, a record of sheets: a row of a list or a map of records that cannot be read, or
// fails its own check, is left out and noted. A number written as a text is read as that number;
// a text that holds none leaves its column absent, as a blank cell does, and is noted. A fault
// anywhere else fails the whole reading, as ReadJson does.
Result<> ReadJsonSkippingRows(const Json& json, ValueRef value, UnknownKeys unknown,
                              TableNotes& notes);

}  // namespace corvanth
