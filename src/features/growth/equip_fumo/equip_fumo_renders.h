#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "features/common/items/base_cell.h"
#include "protocol/common_struct.h"
#include "protocol/equip_fumo_rows.h"
#include "ui/lists/base_render.h"

namespace corvanth {

// A worn part on either list: its cell, its name in its quality's colour, a status line and the
// bobbing flag of a part that can go further now. The two tabs tell their own status.
class EquipFuMoPartRender : public BaseRender<ItemDataWrapper> {
 protected:
  void CreateChild() override;
  void OnFlush() override;
  virtual void FlushStatus() = 0;
  void SetFlag(bool shown);

 private:
  Handle<BaseCell> cell_;
  bool bobs_ = false;
};

// The enchant list: the open limit that the piece misses, or its order and level.
class EquipFMListItem : public EquipFuMoPartRender {
 private:
  void FlushStatus() override;
};

// The breakthrough list: whether the part is at the last level, and whether a roll is in reach.
class EquipTPListItem : public EquipFuMoPartRender {
 private:
  void FlushStatus() override;
};

// One order bonus of the chosen part: its order, attribute, floor and whether it is in force.
class EquipFMAttrItem : public BaseRender<FuMoSpecialAttrRow> {
 private:
  void OnFlush() override;
};

// Gives a list of worn parts its rows, and chooses the first when none is chosen. The chosen part
// is then forgotten and chosen again, so that its panel is drawn from the new state.
template <typename List>
void ReloadParts(List& list, std::vector<ItemDataWrapper> parts, std::optional<int>& chosen,
                 const std::function<void(const ItemDataWrapper&)>& choose) {
  list.SetDataList(std::move(parts));
  std::optional<int> row;
  for (int index = 1; index <= list.GetCount() && !row; ++index) {
    if (list.IsSelected(index)) row = index;
  }
  if (!row && list.GetCount() > 0) {
    list.JumpToIndex(1);
    list.SelectIndex(1);
    row = 1;
  }
  chosen.reset();
  if (const ItemDataWrapper* item = row ? list.GetData(*row) : nullptr) choose(*item);
}

}  // namespace corvanth
