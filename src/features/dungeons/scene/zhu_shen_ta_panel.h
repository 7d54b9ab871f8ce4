#pragma once

#include <optional>

#include "base/handle.h"
#include "base/token.h"
#include "features/dungeons/scene/scene_records.h"
#include "features/dungeons/scene/star_rating_block.h"
#include "ui/layout/xui.h"

namespace corvanth {

class NumberBar;

// The god-slaying tower's panel while the player is on a floor: the floor, what is left to slay,
// the floor's description and the star rating, with the count-down to the fight in the middle of
// the screen and a tip of the boss's skill when it comes.
class ZhuShenTaPanel : public LayoutPanel {
 public:
  static constexpr const char* kPrepareKey = "prepare_time";

  ZhuShenTaPanel(TowerFloorSource record, TowerRowSource row);
  ~ZhuShenTaPanel() override;

  void OnFlush();

 private:
  std::optional<KillGodFloorRow> FloorRow(int floor) const;
  void FlushPrepareTime(int64_t end_time);
  void PreUpdateCallBack(double elapsed, double total);
  void PreCompleteCallBack();
  void FlushKillLine();
  void ShowBossSkill(int skill_type);
  void UpdateTime(double elapsed, double total);

  TowerFloorSource record_;
  TowerRowSource row_;
  StarRatingBlock stars_;
  Handle<LayoutPanel> prepare_;
  Handle<NumberBar> prepare_digits_;
  Handle<Node> boss_tip_;
  Token prepare_time_;
  int star_num_ = -1;
};

}  // namespace corvanth
