#pragma once

#include <string>
#include <vector>

#include "framework/tables/daily_work_table.h"
#include "framework/tables/table.h"
#include "protocol/bizuo.h"

namespace corvanth {

// Work kinds that have rules of their own; the other kinds are table data.
namespace BIZUO_TYPE {
inline constexpr int RI_CHANG = 1;   // The daily task chain.
inline constexpr int XIAN_MENG = 4;  // The guild task chain.
inline constexpr int HU_SONG = 5;    // Escort.
inline constexpr int QIFU = 10;      // Prayers.
}  // namespace BIZUO_TYPE

// The daily-work sheets; the hall's sheet of activities is read by DailyWorkHallTable.

}  // namespace corvanth
