#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/table.h"

namespace corvanth {

class Random;

struct RandomNameRow {
  std::vector<std::string> common_first;
  std::vector<std::string> common_middle;
  std::vector<std::string> common_last;
  std::vector<std::string> male_last;
  std::vector<std::string> female_last;
  std::vector<std::string> male_first;
  std::vector<std::string> female_first;
  FIELDS(common_first, common_middle, common_last, male_last, female_last, male_first, female_first)
};

struct RandomNameTable {
  static constexpr TableName kTable{"randname_auto"};
  std::vector<RandomNameRow> random_name;
  FIELDS(random_name)
};

inline constexpr int kMaxRoleNameUnits = 12;

// Empty when the parts yield no name that is short enough.
std::string DrawRoleName(const RandomNameRow& parts, bool male, Random& random);

// The tip that says why a role cannot have this name.
std::optional<std::string> RoleNameRefusal(std::string_view name);

}  // namespace corvanth
