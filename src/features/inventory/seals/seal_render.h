#pragma once

#include "features/common/items/base_cell.h"
#include "protocol/seal.h"

// What the seal windows draw alike.
namespace corvanth {

// The cells of the ten parts, in the placeholders of "layout_seal_ring".
using SealRing = std::array<Handle<BaseCell>, kSealSlotCount>;
SealRing PlaceSealRing(const LayoutNodes& nodes);

// Markup: each attribute's name, and its value in that colour of the theme.
std::vector<std::string> SealAttrLines(const std::vector<SealAttr>& attrs,
                                       std::string_view color = "green");

}  // namespace corvanth
