#pragma once

#include <memory>

#include "base/token.h"

namespace corvanth {

class BossCaveView;
class BossData;
class BossLobby;
class BossFieldMapView;
class SYAttView;

// The lobby's smaller pages and pop-ups: the cross-server drop record tab, the dabao tab's line of
// entries, the seal attribute pop-up, and the cave and field-boss maps that the lobby has no tab
// for, which open by their routes.
class BossSidePages {
 public:
  BossSidePages(BossData& data, BossLobby& lobby);
  ~BossSidePages();

  void OpenSYAttInfo();
  // Nothing in the game fills the cave layers: until something does, they are the dabao grounds.
  void OpenCaveView();

 private:
  BossData& data_;
  std::unique_ptr<SYAttView> sy_att_view_;
  std::unique_ptr<BossCaveView> cave_view_;
  std::unique_ptr<BossFieldMapView> field_map_view_;
  Scope scope_;
};

}  // namespace corvanth
