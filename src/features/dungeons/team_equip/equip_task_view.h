#pragma once

#include <functional>
#include <string>

#include "base/handle.h"
#include "base/token.h"
#include "features/dungeons/scene/prepare_count_down.h"
#include "features/dungeons/scene/star_rating_block.h"
#include "protocol/team_equip_fb.h"
#include "ui/layout/xui.h"

namespace corvanth {

// The team equipment dungeon's panel while a party is in a layer: the layer's name, the wave and
// its kills, the goal, and the stars the party keeps with the time they last; the preparation
// counts down in the middle of the screen.
class EquipTaskView : public LayoutPanel {
 public:
  // The run's record, null before any; and the drop chance of the stars it holds.
  using RecordSource = std::function<const SCTeamEquipFBInfo*()>;
  using ChanceSource = std::function<std::string()>;

  EquipTaskView(RecordSource record, ChanceSource chance);
  ~EquipTaskView() override;

  void OnFlush();
  // Stars and wave last shown; -1 before any.
  int ShownStars() const { return fb_star_; }

 private:
  void UpdateTime(double elapsed, double total);
  std::string StarTip(int stars) const;

  RecordSource record_;
  ChanceSource chance_;
  StarRatingBlock stars_;
  PrepareCountDown prepare_;
  int fb_star_ = -1;
  int fb_wave_ = -1;
};

}  // namespace corvanth
