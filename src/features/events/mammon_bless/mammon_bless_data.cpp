/*
 * Reads the day's box count, looks up what the event's gift items hold, and picks the tile to
 * stand on for a box. None of it changes the object's state: the item ids come from the event
 * table and the count from the day counters.
 */
#include "features/events/mammon_bless/mammon_bless_data.h"

#include <array>

#include "player/day_counter/day_counter_data.h"
#include "player/items/item_catalogue.h"

namespace corvanth {
namespace {

constexpr int kRing = 2;
// Upper left first, then across and down: the order decides between free tiles.
constexpr std::array<TilePos, 8> kApproachOffsets = {{{-kRing, kRing},
                                                      {0, kRing},
                                                      {kRing, kRing},
                                                      {-kRing, 0},
                                                      {kRing, 0},
                                                      {-kRing, -kRing},
                                                      {0, -kRing},
                                                      {kRing, -kRing}}};

}  // namespace

int MammonBlessData::GetGatherNum() {
  const DayCounterData* counters = DayCounterData::TryInstance();
  // Without counters the count is 0, so IsGatherComplete answers false.
  return counters ? counters->GetDayCount(DAY_COUNT::DAYCOUNT_ID_MAMMONBLESS) : 0;
}

std::vector<ItemDataWrapper> MammonBlessData::GetRewardList() const {
  return ItemCatalogue::GetItemListInGift(GetOtherCfg().box_item_id);
}

std::vector<ItemDataWrapper> MammonBlessData::GetExtraRewardList() const {
  return ItemCatalogue::GetItemListInGift(GetOtherCfg().finish_reard_item_id);
}

TilePos MammonBlessData::ApproachTile(TilePos box, const std::function<bool(TilePos)>& is_blocked) {
  if (!is_blocked(box)) return box;
  // For a blocked box at (10, 10) the tiles tried are (8, 12), (10, 12), (12, 12), (8, 10) and so
  // on; the first free one wins, even if another is nearer the role.
  for (const TilePos offset : kApproachOffsets) {
    const TilePos tile{box.x + offset.x, box.y + offset.y};
    if (!is_blocked(tile)) return tile;
  }
  return box;
}

}  // namespace corvanth
