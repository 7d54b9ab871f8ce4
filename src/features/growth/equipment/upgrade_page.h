#pragma once

#include <optional>

#include "features/common/items/base_cell.h"
#include "features/common/items/can_up_mark.h"
#include "features/growth/equipment/equipment_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// A piece that can be upgraded, or the hint that an ornament part has none.
class EquipUpgradeRender : public BaseRender<UpgradeEntry> {
 private:
  void CreateChild() override;
  void OnFlush() override;
  void FlushPlaceholder();

  Handle<BaseCell> cell_;
  CanUpMark can_up_;
};

// The upgrade tab: a special piece, worn or carried, becomes its better self for a material.
class UpgradePage : public TabPage {
 public:
  explicit UpgradePage(EquipmentData& data) : data_(data) {}

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  void ShowFlushEquipUpgrade();
  void FlushEquipUpgrade();
  void FlushPlaceholder();
  void SelectUpgradeCallBack(int index);
  void OnEquipUpgrade() const;
  void FlushEquipUpgradeItemNum(int item_id);
  const UpgradeEntry* Selected() const;

  EquipmentData& data_;
  std::optional<int> upgrade_select_item_;  // A position in the list.
  Handle<ListView<EquipUpgradeRender>> list_;
  Handle<BaseCell> piece_cell_;
  Handle<BaseCell> stuff_cell_;
  Handle<BaseCell> result_cell_;
};

}  // namespace corvanth
