#pragma once

#include "base/handle.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class KuafuAllDayMapData;
class Sprite;

// The end of a stay on the cross boss map: the score and honours it brought, beside the painting
// of the player's profession.
class KuafuAllDayMapFinish : public XuiBaseView {
 public:
  static constexpr float kPaintingScale = 0.8F;

  explicit KuafuAllDayMapFinish(const KuafuAllDayMapData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override { painting_ = {}; }

  const KuafuAllDayMapData& data_;
  Handle<Sprite> painting_;
};

}  // namespace corvanth
