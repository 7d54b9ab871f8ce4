#pragma once

#include <cstdint>

#include "base/handle.h"
#include "engine/nodes/animate_sprite.h"
#include "features/growth/runes/fu_wen_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// The runes of the last hunt, with what it gave besides and a hunt again; also the result of
// opening a rune box or an essence box, with a button to open the next.
class FuWenResultView : public XuiBaseView {
 public:
  explicit FuWenResultView(FuWenData& data);
  ~FuWenResultView() override;

  // The next redraw shows the box that was opened.
  void SetFuWenOpenBX(int type, int64_t hunjing_num, int item_id);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;
  void SetUseFuWenView();
  void OnClinkCloseHandler();
  void OnClinkXunBaoHandler();
  int64_t BoxesHeld() const;
  // Fewer results stand further right; rows of five, their middle at a place by count.
  void PlaceTenList(int count);

  FuWenData& data_;
  int type_ = -1;
  int64_t hunjing_num_ = 0;
  int item_id_ = 0;
  Handle<BaseCell> result_cell_;
  Handle<BaseCell> use_cell_;
  Handle<ListView<RuneBagRecord>> ten_list_view_;
  // The glow behind a single result.
  Handle<AnimateSprite> effect_;
};

}  // namespace corvanth
