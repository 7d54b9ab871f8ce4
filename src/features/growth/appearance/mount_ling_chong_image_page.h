#pragma once

#include <array>
#include <optional>

#include "base/handle.h"
#include "base/token.h"
#include "features/growth/appearance/appearance_data.h"
#include "features/growth/appearance/image_renders.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AttrList;
class ModelAnimate;
class NumberBar;
class ProgressBar;
class SelectBaseCell;
class BaseCell;

// The special images of one growth line: the list, the preview, activation with the item, the
// grade raised one item at a time by a loop of one-shot timers, putting a look on, and its skills.
class MountLingChongImagePage : public TabPage {
 public:
  static constexpr int kItemCells = 2;
  // From this much recharged in all, a missing item opens the quick-buy.
  static constexpr int64_t kQuickBuyRecharge = 300;

  MountLingChongImagePage(AppearanceData& data, int line) : data_(data), line_(line) {}

  bool IsUpstarRunning() const { return ml_upstar_open_level_ != -1; }
  void StopMlUpstar();

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void HideCallBack() override { StopMlUpstar(); }
  void CloseCallBack() override { StopMlUpstar(); }
  void ReleaseCallBack() override { StopMlUpstar(); }

  void ShowMountLingChongCallBack();
  void SelectMLItemCallBack(const AppearanceImage& image);
  void OnFlushMountLingChongView();
  void FlushSkills(const AppearanceImage& image);
  void FlushAttributes(const AppearanceImage& image, bool at_top);
  void FlushUpgradePanel(const AppearanceImage& image, bool at_top);
  void FlushActivatePanel(const AppearanceImage& image);
  void PlayGradeUpEffect(const AppearanceImage& image);

  void SetMlConsumeItemSelect(int cell);
  void OnMlActivateBtn();
  void OnMlUplevelBtn();
  void StartMlUpstar();
  void OneKeyMlUpstar(int started_cell, double step);
  void ReportNoItem(int started_cell, const AppearanceImage& image);
  void OnMlUseImageBtn();
  void ShowLoopTitle(bool running);

  // The selected row's image as the model has it now.
  std::optional<AppearanceImage> SelectedImage() const;
  int CellItem(int cell) const;
  int64_t CellBless(int cell) const;

  AppearanceData& data_;
  int line_;
  std::optional<int> selected_cell_;
  // The grade at which the loop last sent a request; -1 while it is stopped.
  int ml_upstar_open_level_ = -1;
  Token ml_image_one_key_upstar_;
  std::optional<int> ml_old_upgrade_level_;

  Handle<ListView<MountLingChongImageRender>> list_;
  Handle<ModelAnimate> preview_;
  Handle<NumberBar> grade_digits_;
  Handle<NumberBar> power_digits_;
  Handle<AttrList> attributes_;
  Handle<ProgressBar> bar_;
  std::array<Handle<SelectBaseCell>, kItemCells> item_cells_;
  Handle<BaseCell> activate_cell_;
  std::array<Handle<MountlingChoneImageSkillItem>, AppearanceData::kSkillPlaces> skills_;
};

}  // namespace corvanth
