#pragma once

#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/role_bag.h"

namespace corvanth {

// One group of one tab.
struct ComposeMenuRow {
  int type = 0;
  std::string type_name;
  int sub_type = 0;
  std::string sub_name;
  int compose_tabIndex = 0;  // -1 hides the group.
  FIELDS(type, type_name, sub_type, sub_name, compose_tabIndex)
};

// The synthesis and decomposition recipes, grouped by tab.
struct ComposeTable {
  static constexpr TableName kTable{"compose_auto"};
  std::vector<ComposeMenuRow> compose_menu;
  std::vector<ComposeRow> compose_list;
  FIELDS(compose_menu, compose_list)
};

}  // namespace corvanth
