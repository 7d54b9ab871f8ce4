#pragma once

#include <memory>
#include <optional>

#include "features/growth/equip_shen/equipment_shen_data.h"
#include "framework/constants/tab_index.h"
#include "ui/controls/alert.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

class EquipmentShenInfo;
class ShenAutoJinJie;

// A part record changed on the server: the grid takes the list again.
inline constexpr std::string_view kFlushEquipChange = "equip_change";

// The divine-equipment window: the thirteen parts round the role's figure, and a page for each
// way of raising the selected one.
class EquipmentShenView : public TabbedView {
 public:
  static constexpr int SJ = TabIndex::TabOf(TabIndex::equipmentshen_strength);
  static constexpr int JJ = TabIndex::TabOf(TabIndex::equipmentshen_jinjie);
  static constexpr int SZ = TabIndex::TabOf(TabIndex::equipmentshen_shenzhu);

  EquipmentShenView(EquipmentShenData& data, ShenAutoJinJie& jinjie);
  ~EquipmentShenView() override;

  EquipmentShenData& Data() const { return data_; }
  ShenAutoJinJie& JinJie() const { return jinjie_; }

  int SelectIndex() const { return select_index_; }
  // The selected part as the model has it now.
  std::optional<ShenZhuangPart> SelectedPart() const { return data_.GetEquipData(select_index_); }

  // The blessing last shown on the advance page: the base of its floating gain.
  std::optional<int> bless_base;

  // Asks before automatic advance; remembers a ticked box until a tab is next shown.
  Alert& AutoJinJieAlert() { return pop_alert_jinjie_; }

  // Redraws every tab with the new part list; a hidden tab when it is next shown.
  void FlushShenZhuang();
  // The gain base becomes the selected part's blessing, as when its cell is chosen.
  void ReselectBlessBase();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void SelectCellCallBack(int index);

  EquipmentShenData& data_;
  ShenAutoJinJie& jinjie_;
  int select_index_ = 0;  // Kept across closes and releases.
  std::unique_ptr<EquipmentShenInfo> info_;
  Alert pop_alert_jinjie_;
};

}  // namespace corvanth
