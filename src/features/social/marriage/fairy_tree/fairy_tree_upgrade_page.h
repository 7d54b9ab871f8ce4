#pragma once

#include <memory>
#include <vector>

#include "base/handle.h"
#include "features/common/attr_list.h"
#include "features/common/items/base_cell.h"
#include "features/social/marriage/fairy_tree/fairy_tree_data.h"
#include "ui/controls/progress_bar.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class Alert;
class AnimateSprite;
class FairyTreePages;

// The tree's grade: its attributes and combat power, the material of a step, and single or
// automatic upgrades.
class FairyTreeUpgradePage : public TabPage {
 public:
  // A rise floats up only between these, so a new grade's jump does not.
  static constexpr int kFloatAbove = 0;
  static constexpr int kFloatBelow = 100;

  FairyTreeUpgradePage(FairyTreeData& data, FairyTreePages& view);
  ~FairyTreeUpgradePage() override;

  void SetButtonsEnabled(bool enabled);
  // Every rise floated up since the page was built.
  const std::vector<int>& Floats() const { return floats_; }

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;
  // Turning to another tab or closing the window ends a run; only this page starts one.
  void HideCallBack() override;
  void ReleaseCallBack() override;
  void InitGrowInformation();
  void GrowItemGrid();
  void FlushAttributeInformation();
  void ShowDisplayStage(bool visible);
  void BtnTreeAutoJinJieHanlder();

  FairyTreeData& data_;
  FairyTreePages& view_;
  Handle<BaseCell> stuff_cell_;
  Handle<ProgressBar> progress_;
  Handle<AttrList> attrs_;
  std::unique_ptr<Alert> auto_alert_;
  // The progress shown last; the first rise compares against this.
  int grade_val_ = kFloatBelow;
  std::vector<int> floats_;
};

}  // namespace corvanth
