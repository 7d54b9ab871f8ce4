#pragma once

#include "base/geometry.h"
#include "base/handle.h"
#include "ui/layout/xui.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class MiJingData;
struct MiJingSweepRow;
struct MijingSweepInfo;

// The map tab: a picture wider than the window, with each module's island, name and status line.
// A tap on an island goes where the module leads, if the click mask puts the tap on it.
class MiJingMapPage : public TabPage {
 public:
  explicit MiJingMapPage(const MiJingData& data) : data_(data) {}

 private:
  void LoadCallBack() override { InitMapView(); }
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override { scrolling_.Reset(); }

  void InitMapView();
  void FlushModule(int module_type) const;
  void FlushArrow();
  void ScrollToEnd();
  // `point` on the screen.
  void OnMapTap(Vec2 point);

  const MiJingData& data_;
  Handle<LayoutPanel> map_;
  Token scrolling_;
};

}  // namespace corvanth
