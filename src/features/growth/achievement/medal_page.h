#pragma once

#include "base/handle.h"
#include "features/growth/achievement/medal_data.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AttrList;
class BaseCell;
class NumberBar;
class ProgressBar;

// A medal's cell: its icon, level, red dot, and the level-up effect once after a raise.
class XunZhangItemRender : public UnmarkedRender<MedalRecord> {
 public:
  explicit XunZhangItemRender(MedalState& data) : data_(data) {}

 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override { Show("img_light", selected); }

  MedalState& data_;
  Handle<NumberBar> level_;
};

// The medal tab: six medals, the stage their total reaches, the next stage, the material of the
// chosen medal and its raise.
class MedalPage : public TabPage {
 public:
  explicit MedalPage(MedalState& data) : data_(data) {}
  ~MedalPage() override;

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  void FlushStage();
  void FlushMedal();
  void ChangeUpQuality();
  void SetCapability();
  void SetQualityGrade(int grade);
  void OnClickUpgradeXunZhangBtn() const;

  MedalState& data_;
  int medal_type_ = -1;
  Handle<BaseGrid<XunZhangItemRender>> grid_xunzhang_;
  Handle<BaseCell> xz_item_cell_;
  Handle<NumberBar> lbl_zhandoiuli_;
  Handle<NumberBar> img1_;
  Handle<AttrList> attrs_;
  Handle<ProgressBar> bar_;
};

}  // namespace corvanth
