#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/tianxiange_table.h"

namespace corvanth {

// A rune that a floor of the tower unlocks; pandect 2 marks the tower's rows.
struct RuneFetchRow {
  int seq = 0;
  int pandect = 0;
  int in_layer_open = 0;
  int rune_id = 0;  // The rune's item id.
  FIELDS(seq, pandect, in_layer_open, rune_id)
};

struct RuneFetchTable {
  // The rune feature owns the table; the tower reads only this sheet of it.
  static constexpr TableName kTable{"rune_system_cfg_auto", TableFolder::kAuto, true};
  std::vector<RuneFetchRow> rune_fetch;
  FIELDS(rune_fetch)
};

}  // namespace corvanth
