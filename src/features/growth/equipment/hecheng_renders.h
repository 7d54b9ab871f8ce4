#pragma once

#include <string>

#include "features/common/items/base_cell.h"
#include "features/growth/equipment/equipment_synthesis.h"
#include "ui/lists/accordion.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class ShenShouEquipCell;

// A group header or a row of a synthesis target list. Headers carry no targets.
using HechengListRow = AccordionItemRender<HechengRow>;

// The words of a group header: the star count as a number word and the type's name.
std::string HechengGroupLabel(int star_level, int type);
// Draws an accordion entry; a row shows its order, or with `rows_by_type` its group's words.
void DrawHechengListRow(HechengListRow& row, const HechengRow& data, bool rows_by_type);
// The groups as the accordion takes them.
std::vector<AccordionGroup<HechengRow>> HechengAccordionGroups(
    const std::vector<HechengGroup>& groups);

// A target piece of the part grid: its cell and its name in its colour. It takes no touches of
// its own, so a tap reaches the render.
class HechengPartRender : public BaseRender<HechengTarget> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<BaseCell> cell_;
};

// A target of the beast-equipment grid.
class SSHechengPartRender : public BaseRender<HechengTarget> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<ShenShouEquipCell> cell_;
};

}  // namespace corvanth
