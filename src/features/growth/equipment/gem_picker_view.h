#pragma once

#include <optional>

#include "features/common/items/base_cell.h"
#include "features/growth/equipment/equipment_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// A gem of the picker: its cell and its name.
class SelectBaoShiItemRender : public BaseRender<ItemDataWrapper> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<BaseCell> cell_;
};

// The knapsack gems that fit one slot of a worn part. Choosing one inlays it there, in place of
// whatever the slot holds.
class EquipmentSelectBaoShiView : public XuiBaseView {
 public:
  explicit EquipmentSelectBaoShiView(EquipmentData& data);

  // Opens it for that slot.
  void SetData(const GemEntry& entry, int slot);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnChoose(const ItemDataWrapper& gem);

  EquipmentData& data_;
  std::optional<GemEntry> entry_;
  int slot_ = 0;
  Handle<ListView<SelectBaoShiItemRender>> list_;
};

}  // namespace corvanth
