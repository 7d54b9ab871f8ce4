#pragma once

#include <map>
#include <string>
#include <vector>

#include "features/events/icon_hall/act_hall_data.h"
#include "player/guide/guide_targets.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class AnimateSprite;
class Label;

// One icon of a group: its picture, caption and red dot. A tap opens what it stands for.
class ActHallItemRender : public UnmarkedRender<HallCell> {
 public:
  void OnClickActIcon(std::string_view fun_type);
  void SetRemindNum(int count);
  std::string GetIconName() const { return GetData().icon_name; }

  // Only the destiny icon glows; the others ignore it.
  void SetEffectVisible(std::string_view icon_name, bool on);
  // A looping glow centred on the cell, made on first need.
  void SetIconEffectState(bool on, int effect_id = kGlowEffect);
  // A line just below the cell.
  void SetBottomContent(std::string_view text);
  // The picture at the cell's foot, `y` above its bottom.
  void SetBottomWaitImg(std::string_view path, float y);
  void SetBottonWaitImgVisible(bool on);
  void SetBottonWaitImgPos(float x, float y);

 private:
  static constexpr int kGlowEffect = 3092;

  void CreateChild() override;
  void OnFlush() override;

  Handle<AnimateSprite> glow_;
  Handle<Label> bottom_text_;
};

// The icons behind a HUD group button, a page of twelve at a time. Any tap closes it.
class ActHallView : public XuiBaseView {
 public:
  ActHallView();

  // Set by each opening: the close then folds or unfolds the HUD's row of activities.
  void SetNeedCloseFunc(bool need_close) { need_close_ = need_close; }
  // The group buttons' states as the controller last handed them over.
  void SetBtnStateList(std::vector<bool> states) { btn_states_ = std::move(states); }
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
  std::vector<bool> btn_states_;
};

}  // namespace corvanth
