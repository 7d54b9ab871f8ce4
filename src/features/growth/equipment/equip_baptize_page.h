#pragma once

#include <memory>
#include <optional>

#include "features/growth/equipment/equipment_baptize.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class Alert;
class AnimateSprite;
class BaseCell;
class EquipmentData;
class NumberBar;

// A worn part on the re-roll list: its icon, its name in its quality colour, and the level that
// opens it while that is not reached.
class EquipBaptizeItemRender : public UnmarkedRender<BaptizePartEntry> {
 private:
  void CreateChild() override;
  void OnFlush() override;
  // The chosen row is told by its background alone.
  void OnSelectChange(bool selected) override;

  Handle<BaseCell> cell_;
};

// The re-roll tab: the four slots of the chosen part with their grades and locks, the part's
// rating, the cost of the next re-roll for the locks set, and today's free re-rolls.
class EquipBaptizePage : public TabPage {
 public:
  explicit EquipBaptizePage(EquipmentData& data);
  ~EquipBaptizePage() override;

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;

  void CreateBaptizeattriList();
  void CreateEquipBaptizeList();
  // Refuses a part whose level is not reached, with a notice.
  bool AllowsPart(const BaptizePartEntry& entry) const;
  void OnSelectEquipBaptizeItemHandler(const BaptizePartEntry& entry);
  void FlushSlot(int slot, const BaptizeSlot& entry);
  void FlushCost(int lock_count);
  void FlushFreeTimes();
  void PlayBaptizeEffect();

  void OnLockOrUnLock(int slot);
  void OnItemAttriOpen(int slot);
  void OpenOpenSlotAlert(std::string text, std::function<void()> on_ok);
  void OnBaptizeConsume();
  void OnBeginBaptize();
  void AlertOnBeginBaptize();
  void CloseAlert();
  void SendBeginBaptize();

  EquipmentData& data_;
  Handle<BaseCell> show_item_;
  Handle<BaseCell> material_item_;
  Handle<NumberBar> baptize_cap_text_;
  Handle<ListView<EquipBaptizeItemRender>> equip_bt_list_;
  Handle<AnimateSprite> baptize_effect_;  // Made on the first re-roll, then replayed.
  std::unique_ptr<Alert> get_color_alert_;
  std::unique_ptr<Alert> open_slot_alert_;
  std::optional<BaptizePartEntry> baptize_item_data_;
  bool is_baptize_ = false;
  bool uses_gold_ = false;
};

}  // namespace corvanth
