#pragma once

#include "base/handle.h"
#include "features/growth/meridian/realm/jing_jie_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;

// The realm reached and the next, with what the next asks of material and combat power.
class JingJieView : public XuiBaseView {
 public:
  explicit JingJieView(const JingJieData& data);

  void OnClickTiSheng();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override;
  void FlushCurrent(int level);
  void FlushNext(const JingJieRow* next);
  void FlushEffect(int level);

  const JingJieData& data_;
  Handle<BaseCell> item_cell_;
  Handle<AnimateSprite> effect_;
};

}  // namespace corvanth
