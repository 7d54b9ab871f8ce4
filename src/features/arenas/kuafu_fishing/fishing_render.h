#pragma once

#include "features/arenas/kuafu_fishing/fishing_data.h"
#include "ui/lists/base_render.h"

namespace corvanth {

// A line of the steal news: who took how many of which fish, from the player or for the player.
class FishingRender : public UnmarkedRender<FishingNews> {
 protected:
  void OnFlush() override;
};

// The catch of one angler against its targets, with whose it is.
class FishingInfoItemRender : public UnmarkedRender<FishInfoEntry> {
 protected:
  void OnFlush() override;
};

// Writes a tally into label_type_N, label_type_name_N and label_total_score.
void ShowFishTally(const LayoutNodes& nodes, const FishTally& tally);

}  // namespace corvanth
