#pragma once

#include <optional>
#include <vector>

namespace corvanth {

// Tables whose rows change with the server's age tag each row with a version, `opengame_day`. Of
// rows listed in ascending order of the tag, those of the first tag not below the open-server day
// count; none count once the server is older than the last tag.
template <typename Range, typename Row = typename Range::value_type>
std::optional<int> CurrentVersion(const Range& rows, int Row::*tag, int open_server_day) {
  for (const Row& row : rows) {
    if (row.*tag >= open_server_day) return row.*tag;
  }
  return std::nullopt;
}

template <typename Range, typename Row = typename Range::value_type>
std::vector<const Row*> RowsOfVersion(const Range& rows, int Row::*tag, int open_server_day) {
  std::vector<const Row*> chosen;
  const std::optional<int> version = CurrentVersion(rows, tag, open_server_day);
  if (!version) return chosen;
  for (const Row& row : rows) {
    if (row.*tag == *version) chosen.push_back(&row);
  }
  return chosen;
}

}  // namespace corvanth
