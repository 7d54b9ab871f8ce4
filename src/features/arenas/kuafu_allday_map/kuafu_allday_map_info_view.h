#pragma once

#include "ui/windows/xui_base_view.h"

namespace corvanth {

class KuafuAllDayMapData;

// The day's score, gathers left and honours on the cross boss map, at the screen's left edge.
// Touches pass through it to the scene.
class KuafuAllDayMapInfoView : public XuiBaseView {
 public:
  explicit KuafuAllDayMapInfoView(const KuafuAllDayMapData& data);

 private:
  void OnFlush(const FlushRequests&, int index) override;

  const KuafuAllDayMapData& data_;
};

}  // namespace corvanth
