#pragma once

#include <string>

#include "features/common/items/base_cell.h"
#include "features/growth/equip_shen/shen_equip_cell.h"
#include "ui/layout/layout_nodes.h"

namespace corvanth {

// What the pages of the divine window draw alike.
namespace ShenPageParts {

// A part cell of a page: it takes taps for nothing, and stands on the lighter background.
ShenEquipCell& PlacePartCell(const LayoutNodes& page, std::string_view placeholder);

// The material cell and its "held/needed" label, red while too few are held; both empty
// without a material.
void ShowStuff(BaseCell& cell, Label& count, int stuff_id, int stuff_num);
void ClearStuff(BaseCell& cell, Label& count);

// A name in the colour of the level, grade or infusion level it belongs to.
void SetQualityName(Label& label, std::string_view name, int value);

}  // namespace ShenPageParts
}  // namespace corvanth
