#pragma once

#include <map>
#include <string>

#include "features/events/icon_hall/act_hall_data.h"
#include "player/guide/guide_targets.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// One icon of a group: its picture, caption and red dot. A tap opens what it stands for.
class ActHallItemRender : public UnmarkedRender<HallCell> {
 public:
  void OnClickActIcon(std::string_view fun_type);
  void SetRemindNum(int count);
  std::string GetIconName() const { return GetData().icon_name; }

 private:
  void CreateChild() override;
  void OnFlush() override;
};

// The icons behind a HUD group button, a page of twelve at a time. Any tap closes it.
class ActHallView : public XuiBaseView {
 public:
  ActHallView();

  // Set by each opening: the close then folds or unfolds the HUD's row of activities.
  void SetNeedCloseFunc(bool need_close) { need_close_ = need_close; }
  void RemindGroupChange(const std::string& group_id, int total);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests&, int index) override;
  void CloseCallBack(CloseReason reason) override;

  std::vector<HallCell> ShownCells(const HallGroup& group) const;
  // The first cell that stands for the step's first parameter, or for the node's name.
  std::optional<GuideTarget> FindGuideCell(std::string_view ui_name,
                                           const GuideTargets::Params& params) const;

  Handle<BaseGrid<ActHallItemRender>> grid_;
  std::vector<HallCell> shown_;
  std::map<std::string, int> group_totals_;
  bool need_close_ = false;
};

}  // namespace corvanth
