#pragma once

#include <vector>

#include "features/growth/runes/fu_wen_data.h"
#include "ui/lists/list_view.h"

// The choice of runes to break down on a grid of the rune bag, which both decompose pages make:
// ticks choose a colour, and the essence runes are always among the chosen.
namespace corvanth::fuwen_decompose {

using RuneGrid = GridScroll<FuWenBagEntry>;

// The runes chosen on the grid.
std::vector<FuWenBagEntry> Chosen(const RuneGrid& grid);
// Chooses, or clears, every rune of the colour; the essence runes stay as they are.
void ChooseColour(RuneGrid& grid, int essence_type, int colour, bool chosen);
// Chooses every essence rune.
void ChooseEssence(RuneGrid& grid, int essence_type);

// Five stars rise round the middle of `from`, one after another, and fly to the middle of `to`;
// they stand in `root` above the page and go when they land.
void PlayFallingStars(Node& root, const Node& from, const Node& to);

}  // namespace corvanth::fuwen_decompose
