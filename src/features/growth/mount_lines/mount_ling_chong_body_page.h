#pragma once

#include <array>
#include <memory>
#include <optional>

#include "base/handle.h"
#include "base/token.h"
#include "features/growth/mount_lines/mount_ling_chong_data.h"
#include "features/growth/mount_lines/mount_ling_chong_line_part.h"
#include "features/growth/mount_lines/mount_ling_chong_slots.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AttrList;
class BaseCell;
class ModelAnimate;
class NumberBar;
class ProgressBar;
class SelectBaseCell;
class Sprite;

// The upper area that every tab of the growth window shares, pointed at one growth line: the
// image browser with its model, the grade and ten stars, the star bar with the two star-raising
// items, the attributes, five skills, three pills and the rebirth material.
class MountLingChongBodyPage : public TabPage, public GrowthBodyAccess {
 public:
  static constexpr int kConsumeCells = 2;
  static constexpr int kStars = 10;
  static constexpr int kSkills = 5;
  static constexpr int kPills = 3;
  // Directions of the image browser.
  static constexpr int kBrowseLeft = 0;
  static constexpr int kBrowseRight = 1;
  static constexpr int kBrowseCurrent = 3;

  // The star's flight to its place, and the wait before the level pill is offered.
  static constexpr double kStarFlightSeconds = 1.5;
  static constexpr double kLevelPillDelay = 0.1;

  MountLingChongBodyPage(MountLingChongData& data, int line);
  ~MountLingChongBodyPage() override;

  int Line() const { return line_; }
  // The browsed grade, from 1.
  int DisplayIndex() const { return display_index_; }
  // The chosen consume cell, from 0; nothing when neither holds a row.
  std::optional<int> GeConsumeItemSelect() const { return selected_cell_; }
  void SetConsumeItemSelect(int cell);
  void AdvancedOnClickBtnArrow(int dir);
  int LitStars() const;
  // Builds the tab afresh, as a show does: a rebirth point swaps the star items for the rebirth
  // material, and the first star after it swaps them back.
  void RebuildForRebirth() { ShowIndexCallBack(); }
  // The tab's own lower part; null before the tab is built.
  MountLingChongLinePart* Part() const { return part_.get(); }

  // What the lower part asks of the body.
  std::optional<int> SelectedCell() const override { return selected_cell_; }
  void MoveCellChoice(int cell) override;
  bool IsStarFlying() const override;
  bool IsTabShown() const override;
  Node& StarBar() const override;

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void HideCallBack() override;
  void CloseCallBack() override;

  void BuildStars();
  void BindControls();
  void FillConsumeCells(const MountLineRecord& record);
  void FlushMountLingchongBody();
  void FlushRebirthCell(const MountLineRecord& record);
  void FlushStars(const MountLineStarRow& row, const MountLineRecord& record);
  void FlushConsumeArea(const MountLineStarRow& row, const MountLineRecord& record);
  void FlushSlots();
  void FlushAttributes(const MountLineStarRow& row, const MountLineStarRow* next);
  void FlushMountLingchongDisplay();
  void LightStars(int count);
  void FlyStar(int star_num);
  void OfferLevelPill(const MountLineRecord& record);
  void ChooseCell(int cell);
  void OnUseImage();
  void OnClickLevel();
  int CurrentGrade() const;
  int CellItem(int cell) const;

  MountLingChongData& data_;
  int line_;
  int display_index_ = 1;
  std::optional<int> selected_cell_;
  // The star level last drawn; nothing right after a show, so that its first redraw only notes it.
  std::optional<int> old_star_level_;

  Handle<ModelAnimate> display_;
  Handle<NumberBar> grade_digits_;
  Handle<NumberBar> power_digits_;
  Handle<AttrList> attributes_;
  Handle<ProgressBar> bar_;
  Handle<BaseCell> rebirth_cell_;
  std::array<Handle<SelectBaseCell>, kConsumeCells> consume_cells_;
  std::array<Handle<Sprite>, kStars> stars_;
  std::array<Handle<MountlingChoneSkillItem>, kSkills> skills_;
  std::array<Handle<MountlingChoneSXDanItem>, kPills> pills_;
  Handle<Node> up_level_star_effect_;
  std::unique_ptr<MountLingChongLinePart> part_;
  Token level_pill_prompt_;
};

}  // namespace corvanth
