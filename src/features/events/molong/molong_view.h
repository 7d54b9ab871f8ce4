#pragma once

#include <array>

#include "base/handle.h"
#include "features/events/molong/molong_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class ModelAnimate;
class NumberBar;
class RoleDisplay;
class Text;
class TitleBadge;

// The stepping board: the role's figure on its grid, the rewards still ahead, the next and the
// grand reward with the steps to each, and what today's next step asks. It sends nothing: the
// server moves the role.
class MolongView : public XuiBaseView {
 public:
  explicit MolongView(const MolongData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override { Flush(); }
  void OnFlush(const FlushRequests& requests, int index) override;

  BaseCell& MakeGridCell(int grid);
  BaseCell& MakeRewardCell(std::string_view place);
  void FlushBoard(const MolongInfo& info);
  void StandFigureOn(int grid);
  void FlushGrandLook(const MolongInfo& info);
  TitleBadge& TitleDisplay();
  TitleBadge& JumpingTitle();
  void FlushSteps(const MolongInfo& info);
  void FlushToday(const MolongInfo& info);
  void ShowReward(BaseCell& cell, const MolongRewardRow& row, std::string_view rate_label);

  const MolongData& data_;
  std::array<Handle<BaseCell>, MolongData::Grid_Count> grid_cells_;
  Handle<BaseCell> next_cell_;
  Handle<BaseCell> over_cell_;
  Handle<RoleDisplay> figure_;
  Handle<NumberBar> step_digits_;
  Handle<ModelAnimate> grand_model_;
  Handle<TitleBadge> title_display_;  // A title reward's own look; made on first use.
  Handle<TitleBadge> jumping_title_;  // The title that an item's parameter names.
  Handle<NumberBar> power_digits_;
  // The grand reward's look stands on the last grid in place of its cell.
  bool is_show_display_ = true;
};

}  // namespace corvanth
