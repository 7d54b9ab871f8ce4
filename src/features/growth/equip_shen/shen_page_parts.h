#pragma once

#include <functional>
#include <string_view>

#include "base/color.h"
#include "base/token.h"

namespace corvanth {

class BaseCell;
class Label;
class LayoutNodes;
class ShenEquipCell;

// What the pages of the divine window draw alike.
namespace ShenPageParts {

// A part cell of a page: it takes taps for nothing, and stands on the lighter background.
ShenEquipCell& PlacePartCell(const LayoutNodes& page, std::string_view placeholder);

// The material cell and its "held/needed" label, red while too few are held; both empty
// without a material.
void ShowStuff(BaseCell& cell, Label& count, int stuff_id, int stuff_num);
void ClearStuff(BaseCell& cell, Label& count);
// Until the token ends, every change of the bag: the counts are drawn again.
[[nodiscard]] Token WatchBag(std::function<void()> on_change);

// A name in the colour of the level, grade or infusion level it belongs to.
void SetQualityName(Label& label, std::string_view name, int value);

}  // namespace ShenPageParts
}  // namespace corvanth
