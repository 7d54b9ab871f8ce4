#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "base/fields.h"
#include "base/json.h"

// A table is a record of sheets that names its file:
//   struct LanternTable {
//     static constexpr TableName kTable{"lantern_auto"};
//     LanternOtherRow other;                  // A sheet of which only the first row counts.
//     std::vector<LanternLevelRow> level;     // A list of rows.
//     std::map<int, LanternSlotRow> slot;     // Rows keyed by an id.
//     FIELDS(other, level, slot)
//   };
// Where the file itself is the one sheet (items by id), the table's only field is called `rows`.
// A row takes the columns it lacks from "<sheet>_default_table", or from "default_table".

namespace corvanth {

class ContentRoot;

namespace TableFolder {
inline constexpr std::string_view kAuto = "scripts/config/auto_new/";
inline constexpr std::string_view kItem = "scripts/config/auto_new/item/";
inline constexpr std::string_view kOlder = "scripts/config/auto/";
inline constexpr std::string_view kScenes = "scripts/config/scenes/";
inline constexpr std::string_view kLayouts = "scripts/gameui/config/";
}  // namespace TableFolder

struct TableName {
  std::string_view name;
  std::string_view folder = TableFolder::kAuto;
  // For a reader that declares only the sheets and columns it needs of another's table.
  bool partial = false;

  // The content path, without ".json".
  std::string Location() const { return std::string(folder).append(name); }
};

template <typename T>
concept NamedTable = Record<T> && requires {
  { T::kTable } -> std::convertible_to<TableName>;
};

// An error names the sheet, the row and the column: `level[3].cost: expected a whole number`.
Result<> ReadTable(const Json& json, ValueRef table, UnknownKeys unknown = UnknownKeys::kReject);
// The same from its file, whose path then begins the error.
Result<> ReadTable(const ContentRoot& content, const TableName& name, ValueRef table);

}  // namespace corvanth
