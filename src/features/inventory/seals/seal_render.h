#pragma once

#include "features/common/items/base_cell.h"
#include "protocol/seal.h"

// What the seal windows draw alike.
namespace corvanth {

// The cells of the ten parts, in the placeholders of "layout_seal_ring".
using SealRing = std::array<Handle<BaseCell>, kSealSlotCount>;
SealRing PlaceSealRing(const LayoutNodes& nodes);

// The colours of the attribute values in the seal windows' markup.
inline constexpr std::string_view kSealAttrHex = "28f328";
inline constexpr std::string_view kMetSuitHex = "01ab24";
inline constexpr std::string_view kUnmetSuitHex = "8f7c68";

// How a value whose key begins with "per" is written: as a percentage of its hundredths, or as the
// table stores it.
enum class PerValues { kPercent, kAsStored };

// Markup: each attribute's name, and its value in that colour (hexadecimal, without "#").
std::vector<std::string> SealAttrLines(const std::vector<SealAttr>& attrs, std::string_view hex,
                                       PerValues per = PerValues::kPercent);

// The seal score as the strength window writes it: the whole number up to 100000, then in the
// large units, each rounded down.
std::string SealScoreText(int64_t score);

}  // namespace corvanth
