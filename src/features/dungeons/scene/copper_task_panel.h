#pragma once

#include "features/dungeons/scene/scene_records.h"
#include "features/dungeons/scene/star_rating_block.h"
#include "ui/layout/xui.h"

namespace corvanth {

// The copper dungeon's panel while the player is in a layer: the layer's name, the wave of four,
// the goal, and the star rating with the time it lasts.
class CopperTaskPanel : public LayoutPanel {
 public:
  // The copper waves shown; a layer always has four.
  static constexpr int kWaves = 4;

  CopperTaskPanel(CopperRecordSource record, DropChanceSource drop);

  void OnFlush();

 private:
  // The tip of the star block while the rating lasts.
  void UpdateTime(double elapsed, double total);
  std::string FirstTip(int stars) const;

  CopperRecordSource record_;
  DropChanceSource drop_;
  StarRatingBlock stars_;
  int star_num_ = -1;
  int wave_ = -1;
};

}  // namespace corvanth
