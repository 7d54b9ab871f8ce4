#pragma once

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

}  // namespace corvanth
