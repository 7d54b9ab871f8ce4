#pragma once

#include <vector>

#include "base/fields.h"
#include "framework/tables/blessing_gather_table.h"
#include "framework/tables/config_manager.h"

namespace corvanth {

namespace BlessingGatherRules {
// The point numbered `pos`; nothing for a number that no row has.
const BlessingGatherPointRow* PointOf(const BlessingGatherTable& table, int pos);
// The attend action's landing point: one of the numbered points, each as likely, drawn from
// `draw` (a number from 1 to the count of points).
const BlessingGatherPointRow* AttendPoint(const BlessingGatherTable& table, int draw);
inline constexpr int kPointCount = 9;
}  // namespace BlessingGatherRules

}  // namespace corvanth
