#pragma once

#include <array>
#include <optional>
#include <vector>

#include "features/growth/equipment/hecheng_tab.h"

namespace corvanth {

class BaseCell;
class NumberBar;

// The special synthesis tab, HC_THREE: up to three materials, each of its own kind and worn ones
// among them, and up to two extra items. Once every material is placed it cannot fail.
class EquipSpecialHechengPage : public HechengTab<HechengPartRender> {
 public:
  static constexpr int kSlotCount = JzSzComposeRow::kRequirements;
  static constexpr int kStuffCount = 2;

  explicit EquipSpecialHechengPage(EquipmentData& data);

  // Each placed material and the requirement it fills, in slot order.
  std::vector<PlacedSpecial> GetSpecialEquipHeChengSacrificeList() const;

 private:
  std::vector<HechengGroup> Groups() const override;
  void LoadPanel() override;
  void SelectTarget(const HechengTarget& target) override;
  int TipTabNumber() const override { return 3; }
  void OnFlush(const FlushRequests& requests) override;
  void ShowIndexCallBack() override;

  void SelectSpecialEquipment(const HechengTarget& target);
  void FlushNeedLines(const JzSzComposeRow& recipe);
  void ResetSlots(const JzSzComposeRow& recipe);
  void FlushSlot(size_t slot);
  void FlushSpecialEquipHeCheng();
  void FlushSpecialHechengMaterialNum(int item_id);
  void OnClickSelectSpecialEquipItem(size_t slot);
  void OnSpecialEquipComposeOperaReq();
  bool MaterialsComplete(const JzSzComposeRow& recipe) const;
  static bool StuffsComplete(const JzSzComposeRow& recipe);
  const JzSzComposeRow* Recipe() const;

  Handle<BaseCell> hecheng_special_target_;
  std::array<Handle<BaseCell>, kStuffCount> hecheng_special_must_list_;
  std::array<Handle<BaseCell>, kSlotCount> hecheng_special_item_;
  std::array<std::optional<HechengMaterial>, kSlotCount> slots_;
  std::array<bool, kSlotCount> slot_open_{};
  Handle<NumberBar> hecheng_special_num_text_;
};

}  // namespace corvanth
