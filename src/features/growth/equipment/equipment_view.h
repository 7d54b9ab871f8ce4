#pragma once

#include <string>
#include <vector>

#include "framework/constants/tab_index.h"
#include "player/guide/guide_targets.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

class EquipmentData;

// The forging window: a page object for each forging line, under a tab bar of five groups. The
// spirit and enchant tabs come from their own features, through TabRegistry.
class EquipmentView : public TabbedView {
 public:
  static constexpr int QH = TabIndex::TabOf(TabIndex::equipment_strength);
  static constexpr int XL = TabIndex::TabOf(TabIndex::equipment_xilian);
  static constexpr int BS = TabIndex::TabOf(TabIndex::equipment_baoshi);
  static constexpr int JL = TabIndex::TabOf(TabIndex::equipment_baoshi_jl);
  static constexpr int Upgrade = TabIndex::TabOf(TabIndex::equipment_upgrade);
  static constexpr int SU_OEN = TabIndex::TabOf(TabIndex::equipment_suit_one);
  static constexpr int SU_TWO = TabIndex::TabOf(TabIndex::equipment_suit_two);
  static constexpr int EquipZhuling = TabIndex::TabOf(TabIndex::equipment_zhuling_zb);
  static constexpr int EquipZhulingJH = TabIndex::TabOf(TabIndex::equipment_zhuling_jh);
  static constexpr int EquipZhulingHC = TabIndex::TabOf(TabIndex::equipment_zhuling_hc);
  static constexpr int EquipFM = TabIndex::TabOf(TabIndex::equipment_fumo_fm);
  static constexpr int EquipTP = TabIndex::TabOf(TabIndex::equipment_fumo_tp);
  static constexpr int HC = TabIndex::TabOf(TabIndex::equipment_hecheng_one);
  static constexpr int HC_TWO = TabIndex::TabOf(TabIndex::equipment_hecheng_two);
  static constexpr int HC_THREE = TabIndex::TabOf(TabIndex::equipment_hecheng_three);
  static constexpr int HC_SHENSHOU = TabIndex::TabOf(TabIndex::equipment_shenshou);

  // The labels of a group of tabs, and of the tabs in it, for the pages that plug in.
  static std::string GroupLabel(int index);
  static std::string TabLabel(int index);

  explicit EquipmentView(EquipmentData& data);

  // The strengthening attributes, in the order the strengthening tab lists them.
  const std::vector<std::string>& AttriName() const { return attri_name_; }
  // The world is ready: the role's profession is known.
  void MainuiOpenCreate();
  // Closes the activity hall as well, for a tutorial that came from there.
  void OnClosePanelAndHall();
  // Whether today's opening-event race is the gem race, while that event runs.
  static bool IsShowActivityImg();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OpenCallBack() override;
  void CloseCallBack(CloseReason reason) override;

  void LeaveTab(int index);
  std::optional<GuideTarget> GetGuideUiCallBack(std::string_view ui_name,
                                                const GuideTargets::Params& params);

  EquipmentData& data_;
  std::vector<std::string> attri_name_;
  // The tab shown last, kept across closes and releases. No tab has this number.
  int old_show_index_ = 997;
};

}  // namespace corvanth
