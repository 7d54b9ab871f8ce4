#pragma once

#include <functional>
#include <string>

#include "base/handle.h"
#include "base/token.h"
#include "features/dungeons/scene/star_rating_block.h"
#include "protocol/team_equip_fb.h"
#include "ui/layout/xui.h"

namespace corvanth {

class NumberBar;

// The team equipment dungeon's panel while a party is in a layer: the layer's name, the wave and
// its kills, the goal, and the stars the party keeps with the time they last; the preparation
// counts down in the middle of the screen.
class EquipTaskView : public LayoutPanel {
 public:
  static constexpr const char* kPrepareKey = "prepare_time";

  // The run's record, null before any; and the drop chance of the stars it holds.
  using RecordSource = std::function<const SCTeamEquipFBInfo*()>;
  using ChanceSource = std::function<std::string()>;

  EquipTaskView(RecordSource record, ChanceSource chance);
  ~EquipTaskView() override;

  void OnFlush();
  // Stars and wave last shown; -1 before any.
  int ShownStars() const { return fb_star_; }

 private:
  void FlushPrepareTime(int64_t end_time);
  // Stands the preparation's count in the screen's middle, wherever the panel is.
  void PlacePrepare();
  void PreUpdateCallBack(double elapsed, double total);
  void PreCompleteCallBack();
  void UpdateTime(double elapsed, double total);
  std::string StarTip(int stars) const;

  RecordSource record_;
  ChanceSource chance_;
  StarRatingBlock stars_;
  Handle<LayoutPanel> prepare_;
  Handle<NumberBar> prepare_digits_;
  Token prepare_time_;
  Token place_prepare_;
  int fb_star_ = -1;
  int fb_wave_ = -1;
};

}  // namespace corvanth
