#pragma once

#include "framework/tables/table.h"
#include "protocol/equip_shen_rows.h"

namespace corvanth {

// The divine equipment's table, as its window shows it and the practice server raises the pieces.
struct ShenZhuangTable : ShenSheets {
  static constexpr TableName kTable{"shenzhuangcfg_auto"};
};

}  // namespace corvanth
