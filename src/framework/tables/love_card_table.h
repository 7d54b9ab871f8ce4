#pragma once

#include <vector>

#include "framework/tables/table.h"
#include "protocol/marry_card.h"

// The love cards' sheet of the marriage table, as the card page shows it and the practice server
// raises the cards.

namespace corvanth {

struct LoveCardTable {
  static constexpr TableName kTable{.name = "qingyuanconfig_auto", .partial = true};
  std::vector<QingyuanCardRow> qingyuan_card_cfg;
  FIELDS(qingyuan_card_cfg)
};

}  // namespace corvanth
