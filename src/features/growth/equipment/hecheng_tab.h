#pragma once

#include <optional>
#include <vector>

#include "features/growth/equipment/hecheng_renders.h"
#include "ui/lists/accordion.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class EquipmentData;

// The target grid of the equipment tabs: one render for each part a row may name.
inline constexpr int kHechengPartCount = 11;

// What the synthesis tabs share: the two-level target list on the left, and on the right either
// the grid of target parts or the recipe panel of the target chosen there.
template <typename PartRender>
class HechengTab : public TabPage {
 public:
  HechengTab(EquipmentData& data, int part_count, bool rows_by_type);

 protected:
  // The tab's groups, at the time it is shown.
  virtual std::vector<HechengGroup> Groups() const = 0;
  // Places the recipe panel, once.
  virtual void LoadPanel() = 0;
  // A target of the grid was chosen: fill the panel.
  virtual void SelectTarget(const HechengTarget& target) = 0;
  // The number that the description tip's key starts with.
  virtual int TipTabNumber() const = 0;
  // Whether a row's empty target fields leave their renders as they were.
  virtual bool KeepsUnusedParts() const { return false; }

  void LoadCallBack() override;
  void ShowIndexCallBack() override;

  void SetHechongLayoutVisible(bool grid_shown);
  void OnClickBtnHeChengTip() const;
  const std::optional<HechengTarget>& ChosenTarget() const { return chosen_; }

  EquipmentData& data_;

 private:
  void OnClickAccordionHechongChild(const HechengRow& row);
  void OnClickSelectEquipment(int place);

  int part_count_;
  bool rows_by_type_;
  Handle<Accordion<HechengRow>> accordion_hecheng_view_;
  std::vector<Handle<PartRender>> equip_hecheng_item_;
  // The chosen target: what the part render last tapped held then.
  std::optional<HechengTarget> chosen_;
};

}  // namespace corvanth
