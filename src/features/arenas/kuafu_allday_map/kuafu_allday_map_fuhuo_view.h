#pragma once

#include "ui/windows/xui_base_view.h"

namespace corvanth {

class KuafuAllDayMapData;

// Death on the cross boss map: who struck the player down, and whether a revive is left. Its two
// buttons have no work of their own.
class KuafuAllDayMapFuhuoView : public XuiBaseView {
 public:
  explicit KuafuAllDayMapFuhuoView(const KuafuAllDayMapData& data);

 private:
  void OpenCallBack() override;

  const KuafuAllDayMapData& data_;
};

}  // namespace corvanth
