#pragma once

#include "features/dungeons/scene/scene_records.h"
#include "features/dungeons/scene/star_rating_block.h"
#include "ui/layout/xui.h"

namespace corvanth {

// The pet dungeon's panel while the player is in a level: the level's name, the wave of the
// level's waves, the goal, the star rating with the time it lasts, and a banner for each wave
// that comes, a boss wave's own.
class PetTaskPanel : public LayoutPanel {
 public:
  // The wave at which the banner no longer shows.
  static constexpr int kLastBannerWave = 9;
  static constexpr double kBannerSeconds = 5;
  // The shared dungeon count-down that stands for the preparation.
  static constexpr double kPrepareCountDownSeconds = 3;

  explicit PetTaskPanel(PetRunSource source);

  void OnFlush();

 private:
  const SCNewPetFbSceneInfo* Record() const { return source_.record ? source_.record() : nullptr; }
  // The tip of the star block while the rating lasts.
  void UpdateTime(double elapsed, double total);
  void ShowWaveBanner(int wave);

  PetRunSource source_;
  StarRatingBlock stars_;
  int star_num_ = -1;
  int wave_ = -1;
};

}  // namespace corvanth
