#pragma once

#include "features/growth/equip_shen/equipment_shen_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class EquipmentShenView;
class ShenEquipCell;

// One infusion attribute: its value, and what the next infusion level adds.
class SzAttritemrander : public BaseRender<ShenZhuAttrLine> {
 private:
  void OnFlush() override;
};

// The infusion tab: the selected part's infusion level, its attributes, and the next level's cost.
class ShenZhuPage : public TabPage {
 public:
  explicit ShenZhuPage(EquipmentShenView* view) : view_(*view) {}

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  void FlusShenZhuhView();

  EquipmentShenView& view_;
  Handle<ShenEquipCell> cell_now_;
  Handle<ShenEquipCell> cell_next_;
  Handle<BaseCell> stuff_cell_;
  Handle<ListView<SzAttritemrander>> list_;
};

}  // namespace corvanth
