#pragma once

#include <cstdint>
#include <vector>

#include "protocol/common_struct.h"

// What the item synthesis offers others: the recipe that makes an item, and its request.
namespace corvanth::compose {

// The number of the recipe that makes the item; the id itself when no recipe makes it.
int GetComposeSeq(int product_id);
// The recipe's materials, with the count of each; empty for none.
std::vector<ItemDataWrapper> GetMaterialCfgByID(int product_id);
// How many the bag's materials allow; 0 for none.
int64_t ComposeMaxNum(int product_id);
void SendComposeReq(int product_seq, int64_t num, int compose_type = 0);

}  // namespace corvanth::compose
