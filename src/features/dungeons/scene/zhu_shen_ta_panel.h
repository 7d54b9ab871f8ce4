#pragma once

#include <optional>

#include "base/handle.h"
#include "base/token.h"
#include "features/dungeons/scene/prepare_count_down.h"
#include "features/dungeons/scene/scene_records.h"
#include "features/dungeons/scene/star_rating_block.h"
#include "ui/layout/xui.h"

namespace corvanth {

// The god-slaying tower's panel while the player is on a floor: the floor, what is left to slay,
// the floor's description and the star rating, with the count-down to the fight in the middle of
// the screen and a tip of the boss's skill when it comes.
class ZhuShenTaPanel : public LayoutPanel {
 public:
  ZhuShenTaPanel(TowerFloorSource record, TowerRowSource row);
  ~ZhuShenTaPanel() override;

  void OnFlush();

 private:
  std::optional<KillGodFloorRow> FloorRow(int floor) const;
  void FlushKillLine();
  void ShowBossSkill(int skill_type);
  void UpdateTime(double elapsed, double total);

  TowerFloorSource record_;
  TowerRowSource row_;
  StarRatingBlock stars_;
  PrepareCountDown prepare_;
  Handle<Node> boss_tip_;
  int star_num_ = -1;
};

}  // namespace corvanth
