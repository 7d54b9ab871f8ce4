#pragma once

#include "features/common/rewards/finish_painting.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class KuafuAllDayMapData;

// The end of a stay on the cross boss map: the score and honours it brought, beside the painting
// of the player's profession.
class KuafuAllDayMapFinish : public XuiBaseView {
 public:
  explicit KuafuAllDayMapFinish(const KuafuAllDayMapData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override { painting_.Forget(); }

  const KuafuAllDayMapData& data_;
  FinishPainting painting_;
};

}  // namespace corvanth
