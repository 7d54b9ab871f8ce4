#pragma once

#include <array>
#include <optional>
#include <vector>

#include "features/growth/equipment/hecheng_tab.h"

namespace corvanth {

class BaseCell;
class NumberBar;
class ShenShouEquipCell;

// The beast-equipment synthesis tab: three pieces of one quality and star count, and perhaps an
// extra item, make one. Slots 1 and 2 stay locked.
class ShenShouHechengPage : public HechengTab<SSHechengPartRender> {
 public:
  static constexpr int kSlotCount = 5;
  static constexpr int kPartCount = 5;
  // The pieces a synthesis takes.
  static constexpr int kPieces = 3;

  explicit ShenShouHechengPage(EquipmentData& data);

  // The pack indexes of the placed pieces, in slot order.
  std::vector<int> GetEquipSSHeChengSacrificeList() const;

 private:
  std::vector<HechengGroup> Groups() const override;
  void LoadPanel() override;
  void SelectTarget(const HechengTarget& target) override;
  int TipTabNumber() const override { return 4; }
  bool KeepsUnusedParts() const override { return true; }
  void OnFlush(const FlushRequests& requests) override;
  void ShowIndexCallBack() override;

  void SelectCommonSSEquipment(const HechengTarget& target);
  void FlushTips(const ShenShouComposeRow& recipe);
  void FlushSSHechengEquipmentItem();
  void FlushSlot(size_t slot);
  void FlushSSEquipHeCheng();
  void FlushSSHechengMaterialNum(int item_id);
  void OnClickSelectSSEquipmentItem(size_t slot);
  void OnSSEquipComposeOperaReq();
  void OnSSEquipComposeOperaAddOnekey();
  const ShenShouComposeRow* Recipe() const;
  bool IsReady() const;

  Handle<ShenShouEquipCell> sshecheng_target_item_;
  Handle<BaseCell> sshecheng_must_item_;
  std::array<Handle<ShenShouEquipCell>, kSlotCount> sshecheng_equipment_item_;
  std::array<std::optional<ShenShouEquipItem>, kSlotCount> slots_;
  std::array<bool, kSlotCount> slot_open_{};
  Handle<NumberBar> sshecheng_num_text_;
};

}  // namespace corvanth
