#pragma once

#include <memory>

#include "base/token.h"

namespace corvanth {

class BossCaveView;
class BossData;
class BossFieldMapView;
class SYAttView;

// The lobby's smaller pages and pop-ups: the cross-server drop record tab, the seal attribute
// pop-up, and the cave and field-boss maps that the lobby has no tab for, which open by their
// routes.
class BossSidePages {
 public:
  explicit BossSidePages(BossData& data);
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
