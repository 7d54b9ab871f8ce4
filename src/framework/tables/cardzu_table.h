#pragma once

#include "framework/tables/table.h"
#include "protocol/cardzu_rows.h"

namespace corvanth {

// The card groups' table, as the card window shows it and the practice server raises the cards.
struct CardzuTable : CardzuSheets {
  static constexpr TableName kTable{"cardzu_config_auto"};
};

}  // namespace corvanth
