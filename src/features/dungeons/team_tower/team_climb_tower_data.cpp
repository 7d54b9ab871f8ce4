/*
 * Looks up tower layers, turns reward lists into one line of text and works out a run's remaining
 * seconds from the server clock.
 */
#include "features/dungeons/team_tower/team_climb_tower_data.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/maths.h"
#include "framework/time_ctrl.h"
#include "player/items/item_catalogue.h"

namespace corvanth {

const MultiChallengeLayerRow* TeamClimbTowerData::LayerRow(int layer) const {
  return FindBy(table_->levelcfg, &MultiChallengeLayerRow::layer, layer);
}

std::string TeamClimbTowerData::RewardLine(const std::vector<ItemDataWrapper>& items) {
  std::string line;
  for (const ItemDataWrapper& item : items) {
    const ItemConfig* config = ItemCatalogue::GetItemConfig(item.item_id);
    if (!line.empty()) line += ", ";
    // An item missing from the catalogue is named by its id, so two pieces of item 42 read "42
    // ×2".
    line +=
        Format("%s ×%d", config != nullptr ? config->name : std::to_string(item.item_id), item.num);
  }
  return line.empty() ? std::string("-") : line;
}

int TeamClimbTowerData::SecondsLeft(const SCMultiChallengeInfo& run) {
  if (run.time_out_stamp <= 0) return 0;
  const double left = static_cast<double>(run.time_out_stamp) - TimeCtrl::GetServerTime();
  // Rounding up keeps 1 on the clock until the end: 0.2 seconds left gives 1, and a stamp already
  // past gives 0.
  return left > 0 ? ClampToInt(static_cast<int64_t>(std::ceil(left))) : 0;
}

}  // namespace corvanth
