#pragma once

#include "base/handle.h"
#include "features/dungeons/mijing/mi_jing_sao_dang_item_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class MiJingData;

// The sweep list: every module that may be swept, each for its bound gold, or all at once.
class MiJingSaoDangView : public XuiBaseView {
 public:
  explicit MiJingSaoDangView(const MiJingData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override;

  const MiJingData& data_;
  MiJingSweepAsk ask_;
  Handle<ListView<MiJingSaoDangItemRender>> list_;
};

}  // namespace corvanth
