#pragma once

#include <map>
#include <vector>

#include "base/fields.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/maze_table.h"
#include "protocol/common_struct.h"

namespace corvanth {

namespace MazeRules {
// The price of the next purchase after `bought` of them; 0 when no row prices it.
int NextBuyPrice(const MazeTable& table, int bought);
// The showcase items of the maze window, in their order.
std::vector<int> ShowcaseItems(const MazeTable& table);
}  // namespace MazeRules

}  // namespace corvanth
