/*
 * Holds the mini-game's record and grids: a grid that is set becomes the latest and also joins a
 * queue, which PopMonsterList empties oldest first.
 */
#include "features/events/hot_spring_game/hot_spring_game_feed.h"

namespace corvanth {

void HotSpringGameFeed::SetRecord(const HotSpringGameRecord& record) {
  record_ = record;
  // Emitted after the store, so listeners read the new record.
  record_changed.Emit();
}

void HotSpringGameFeed::SetMonsterList(const SanXiaoGrid& grid) {
  monster_list_ = grid;
  PushMonsterList(grid);
}

std::optional<SanXiaoGrid> HotSpringGameFeed::PopMonsterList() {
  if (queue_.empty()) return std::nullopt;
  SanXiaoGrid oldest = std::move(queue_.front());
  queue_.pop_front();
  return oldest;
}

void HotSpringGameFeed::SendGameReq(int req_type, int param) const {
  if (send_game_req.Provided()) send_game_req(req_type, param);
}

}  // namespace corvanth
