/*
 * Keeps the latest record and grid, and hands queued grids out oldest first.
 */
#include "features/events/hot_spring/game/hot_spring_game_feed.h"

namespace corvanth {

void HotSpringGameFeed::SetRecord(const HotSpringGameRecord& record) { record_ = record; }

void HotSpringGameFeed::SetHotspringMonsterInfo(const SanXiaoGrid& grid) {
  monster_list_ = grid;
  PushMonsterList(grid);
}

std::optional<SanXiaoGrid> HotSpringGameFeed::PopMonsterList() {
  if (monster_list_queue_.empty()) return std::nullopt;
  // Taken before the pop destroys the front element; monster_list_ keeps the latest grid
  // regardless.
  SanXiaoGrid oldest = std::move(monster_list_queue_.front());
  monster_list_queue_.pop_front();
  return oldest;
}

}  // namespace corvanth
