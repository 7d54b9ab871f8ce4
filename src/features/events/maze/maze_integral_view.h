#pragma once

#include "base/handle.h"
#include "features/events/maze/maze_data.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class AnimateSprite;
class MazeCtrl;

// One score reward: its item and count, the score it needs, its box and its tag.
class MazeIntegralItemRender : public UnmarkedRender<MazeIntegralVo> {
 public:
  // The box's flash, for a reward that is being claimed.
  void PlayBoxFlash();

 private:
  void OnFlush() override;

  Handle<AnimateSprite> tag_effect_;
  Handle<AnimateSprite> box_flash_;
};

// The maze's score rewards. A tap on one claims it, whatever its state: the server judges.
class MazeIntegralView : public XuiBaseView {
 public:
  explicit MazeIntegralView(MazeCtrl& ctrl);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override { Flush(); }
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override { listview_integral_ = {}; }
  void OnSelect(const MazeIntegralVo& reward, int index);

  MazeCtrl& ctrl_;
  Handle<ListView<MazeIntegralItemRender>> listview_integral_;
};

}  // namespace corvanth
