#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/table.h"

namespace corvanth {

// The designers' odd numbers, by name.
struct GlobalConfigTable {
  struct Row {
    std::string field_name;
    int64_t field_value = 0;
    FIELDS(field_name, field_value)
  };

  static constexpr TableName kTable{.name = "globalconfig_auto", .partial = true};
  std::vector<Row> other;
  FIELDS(other)

  // Of the last row with that name; 0 without one.
  int64_t Value(std::string_view field_name) const {
    int64_t value = 0;
    for (const Row& row : other) {
      if (row.field_name == field_name) value = row.field_value;
    }
    return value;
  }
};

}  // namespace corvanth
