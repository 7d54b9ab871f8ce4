#pragma once

#include <string>

#include "base/token.h"
#include "protocol/common_struct.h"

namespace corvanth {

// The tag that shows an item's name and opens its tip: "{i;id;}", or "{eq;id;state}" for equipment.
std::string ItemLink(const ItemDataWrapper& item);

void AddItemLinkTags(Scope& scope);

}  // namespace corvanth
