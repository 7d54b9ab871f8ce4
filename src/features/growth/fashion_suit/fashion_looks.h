#pragma once

#include <optional>

#include "base/seam.h"

namespace corvanth {

// The kinds of fashion piece that a suit names, as the fashion model numbers them.
namespace SuitPieceKind {
inline constexpr int kWeapon = 0;
inline constexpr int kClothes = 1;
inline constexpr int kFootprint = 2;
inline constexpr int kHalo = 3;
inline constexpr int kCount = 4;
}  // namespace SuitPieceKind

// What the suit windows need of the fashion pieces: the look that a piece puts on the figure. The
// suit controller answers from the fashion model; without an answer the figure keeps its looks.
struct FashionLooks {
  // The look of the piece that the item activates; nothing for any other item.
  Seam<std::optional<int>(int item_id)> res_of_item{"suit_fashion_res_of_item"};
  // The look of the piece of that kind with that index; nothing when there is none.
  Seam<std::optional<int>(int kind, int index)> res_of_piece{"suit_fashion_res_of_piece"};
};

}  // namespace corvanth
