#pragma once

#include <array>
#include <optional>
#include <vector>

#include "features/growth/equipment/hecheng_tab.h"

namespace corvanth {

class BaseCell;
class NumberBar;

// The common synthesis tabs, HC and HC_TWO: a recipe panel with the target, an extra item, five
// material slots and the chance, which asks before a synthesis that may fail.
class EquipHechengPage : public HechengTab<HechengPartRender> {
 public:
  static constexpr int kSlotCount = 5;

  EquipHechengPage(EquipmentData& data, int tab);

  // The knapsack grids of the placed materials, in slot order.
  std::vector<int> GetEquipHeChengSacrificeList() const;

 private:
  std::vector<HechengGroup> Groups() const override;
  void LoadPanel() override;
  void SelectTarget(const HechengTarget& target) override;
  int TipTabNumber() const override;
  void OnFlush(const FlushRequests& requests) override;
  void ShowIndexCallBack() override;

  void SelectCommonEquipment(const HechengTarget& target);
  void FlushTip(const EquipComposeRecipeRow& recipe);
  void FlushHechengEquipmentItem();
  void FlushEquipHeCheng();
  void FlushHechengMaterialNum(int item_id);
  void FlushSlot(size_t slot);
  void OnClickSelectEquipmentItem(size_t slot);
  void OnEquipComposeOperaReq();
  void OnEquipComposeOperaAddOnekey();
  void SendCompose();
  int Chance() const;
  bool IsReady(int chance) const;
  const EquipComposeRecipeRow* Recipe() const;

  int tab_;
  Handle<BaseCell> hecheng_target_item_;
  Handle<BaseCell> hecheng_must_item_;
  std::array<Handle<BaseCell>, kSlotCount> hecheng_equipment_item_;
  std::array<std::optional<HechengMaterial>, kSlotCount> slots_;
  std::array<bool, kSlotCount> slot_open_{};
  Handle<NumberBar> hecheng_num_text_;
};

}  // namespace corvanth
