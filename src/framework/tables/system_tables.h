#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/table.h"

namespace corvanth {

// The sheet that a version-delete row names, taken apart: "Config.compose_auto.compose_list".
struct SheetPath {
  std::string table;
  std::string sheet;
};

// One row of the version-delete list: the rows of a sheet whose `param_name` lies within the range
// are dropped by a version. The sheet must be one that a version may trim.
struct VersionDeleteRow {
  std::string cfg_name;
  std::string param_name;
  int64_t param_min_value = 0;
  int64_t param_max_value = 0;
  FIELDS(cfg_name, param_name, param_min_value, param_max_value)

  Result<> AfterRead() const;
  // The table and sheet of a known `cfg_name`, refused otherwise.
  static Result<SheetPath> Resolve(std::string_view cfg_name);
};

// Read from the older folder, where rows carry all their fields.
struct VersionDeleteTable {
  static constexpr TableName kTable{"version_level_auto", TableFolder::kOlder};
  std::vector<VersionDeleteRow> delete_cfg_list;
  FIELDS(delete_cfg_list)
};

// The join limits and function openings: the client reads no column of theirs, only their rows.
struct JoinLimitTable {
  struct Row {
    FIELDS()
  };

  static constexpr TableName kTable{"joinlimitconfig_auto"};
  std::vector<Row> fun_open;
  std::vector<Row> join_limit;
  FIELDS(fun_open, join_limit)
};

// The flight corrections; the sheet ships without rows.
struct FlyCorrectionTable {
  struct Row {
    FIELDS()
  };

  static constexpr TableName kTable{"flycorrection_auto"};
  std::vector<Row> flycorrection;
  FIELDS(flycorrection)
};

// The table without a name, present in both folders and holding no sheet.
struct UnnamedTable {
  static constexpr TableName kTable{"_auto"};
  FIELDS()
};

struct OlderUnnamedTable {
  static constexpr TableName kTable{"_auto", TableFolder::kOlder};
  FIELDS()
};

}  // namespace corvanth
