#pragma once

#include <vector>

#include "protocol/attribute.h"

namespace corvanth {

// The kinds of attribute pill in the pill table.
namespace SHUXINGDAN_TYPE {
inline constexpr int SHUXINGDAN_TYPE_XIULIAN = 0;  // Cultivation.
inline constexpr int SHUXINGDAN_TYPE_MOUNT = 1;
}  // namespace SHUXINGDAN_TYPE

// What the player lookup offers others.
namespace browse {

// What the pills of one kind add, given the number used in each slot by slot index: each slot's
// pill attributes times its count. A kind or slot that the table lacks adds nothing.
Attribute GetShuxingdanAllAttr(int type, const std::vector<int>& counts);

}  // namespace browse
}  // namespace corvanth
