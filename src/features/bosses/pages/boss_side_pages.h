#pragma once

#include <memory>

#include "base/token.h"

namespace corvanth {

class BossCaveView;
class BossData;
class EliteBossView;
class FeixianBossView;
class BossLobby;
class BossFieldMapView;
class SYAttView;

// The lobby's smaller pages and pop-ups: the cross-server drop record tab, the dabao tab's line of
// entries, the seal attribute pop-up, and the cave, elite, feixian and field-boss pages that the
// lobby has no tab for, which open by their routes.
class BossSidePages {
 public:
  BossSidePages(BossData& data, BossLobby& lobby);
  ~BossSidePages();

  void OpenSYAttInfo();
  // Nothing in the game fills the cave layers: until something does, they are the dabao grounds.
  void OpenCaveView();
  // Nothing in the game fills the elite list or the feixian floors: until something does, the
  // elite page shows the ancient grounds' elites and the feixian page a sample day.
  void OpenEliteView();
  void OpenFeixianView();
  EliteBossView& Elite() { return *elite_view_; }
  FeixianBossView& Feixian() { return *feixian_view_; }

 private:
  BossData& data_;
  std::unique_ptr<SYAttView> sy_att_view_;
  std::unique_ptr<BossCaveView> cave_view_;
  std::unique_ptr<BossFieldMapView> field_map_view_;
  std::unique_ptr<EliteBossView> elite_view_;
  std::unique_ptr<FeixianBossView> feixian_view_;
  Scope scope_;
};

}  // namespace corvanth
