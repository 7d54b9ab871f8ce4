#pragma once

#include <string>

#include "player/items/item_data.h"

// What cells and tips say about an item.
namespace corvanth::ItemFacts {

// The quality's colour, light enough to read on the dark panels.
Color QualityColor(int quality);
std::string QualityFrame(int quality);
// The name as markup in that colour.
std::string ColoredName(int item_id);

bool SuitsRole(const ItemConfig& config);
// It suits the role, whose level and transfers are enough for it.
bool CanUse(const ItemConfig& config);
// It suits the role and outscores what is worn, even if the role must grow to wear it.
bool IsUpgrade(const ItemDataWrapper& item);
int Stars(const ItemDataWrapper& item);
// Whether the grid that a record names still holds that very item, in any number.
bool IsStillInGrid(const ItemDataWrapper& item);

}  // namespace corvanth::ItemFacts
