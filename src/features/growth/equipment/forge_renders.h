#pragma once

#include <string>

#include "features/common/items/base_cell.h"
#include "features/common/items/can_up_mark.h"
#include "features/growth/equipment/equipment_data.h"
#include "ui/controls/number_bar.h"
#include "ui/lists/base_render.h"

namespace corvanth {

// A worn part on the strengthening list: its cell, name and level.
class EquipStrengthItemRender : public BaseRender<StrengthEntry> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<BaseCell> cell_;
  Handle<NumberBar> level_;
  CanUpMark can_up_;
};

// A worn part on the gem lists: its cell, name and the six slots.
class EquipBaoShiItemRender : public BaseRender<GemEntry> {
 protected:
  void CreateChild() override;
  void OnFlush() override;
  // The arrow's rule; the refining row has its own.
  virtual bool ShowsCanUp() const { return GetData().can_baoshi; }

  std::string item_name_;

 private:
  void FlushSlots();

  Handle<BaseCell> cell_;
  CanUpMark can_up_;
};

// A worn part on the refining list: the gem row, with its refining level or the order it needs.
class EquipBaoShiJLItemRender : public EquipBaoShiItemRender {
 private:
  void OnFlush() override;
  bool ShowsCanUp() const override;
  void FlushRefineLevel();
};

// The frame of an empty gem slot on the inlay and refining tabs; the last slot is the wide one.
std::string GemSlotBackground(int slot);
// A filled gem slot is framed in the gem's quality colour.
std::string GemQualityFrame(int color);

}  // namespace corvanth
