#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "base/seam.h"
#include "base/signal.h"
#include "features/events/hot_spring_game/san_xiao_rules.h"

namespace corvanth {

// The mini-game's own standing: scores, today's games and the end of the running game.
struct HotSpringGameRecord {
  int64_t total_score = 0;
  int64_t got_score = 0;
  int play_times = 0;
  int64_t cur_game_end_time = 0;  // Server seconds.
};

// What the mini-game window is fed and what it asks for. The hot spring's controller pushes each
// grid that the server sends and the record, and answers the game request: 1 with index 0 starts
// a game, 0 with a cell index from 0 reports the kill of that cell.
class HotSpringGameFeed {
 public:
  void SetRecord(const HotSpringGameRecord& record);
  const HotSpringGameRecord& Record() const { return record_; }
  int64_t GetEndTime() const { return record_.cur_game_end_time; }

  // A grid the server sent: the latest, and queued for replay.
  void SetMonsterList(const SanXiaoGrid& grid);
  const SanXiaoGrid& GetMonsterList() const { return monster_list_; }
  void PushMonsterList(const SanXiaoGrid& grid) { queue_.push_back(grid); }
  std::optional<SanXiaoGrid> PopMonsterList();
  size_t QueuedGrids() const { return queue_.size(); }

  void SendGameReq(int req_type, int param) const;

  Seam<void(int req_type, int param)> send_game_req{"hot_spring_game_req"};
  // After the record changed.
  Signal<> record_changed;

 private:
  HotSpringGameRecord record_;
  SanXiaoGrid monster_list_;
  std::deque<SanXiaoGrid> queue_;
};

}  // namespace corvanth
