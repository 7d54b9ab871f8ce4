#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "features/events/hot_spring/game/san_xiao_rules.h"

namespace corvanth {

// The mini-game's own standing: scores, today's games and the end of the running game.
struct HotSpringGameRecord {
  int64_t total_score = 0;
  int64_t got_score = 0;
  int play_times = 0;
  int64_t cur_game_end_time = 0;  // Server seconds.
};

// The mini-game's model: what the window is fed and how it asks. The hot spring's controller
// pushes each grid that the server sends and the record, and sends the game request: 1 with index
// 0 starts a game, 0 with a cell index from 0 reports the kill of that cell.
class HotSpringGameFeed {
 public:
  using Sender = std::function<void(int req_type, int param)>;

  explicit HotSpringGameFeed(Sender send_game_req) : send_game_req_(std::move(send_game_req)) {}

  void SetRecord(const HotSpringGameRecord& record);
  const HotSpringGameRecord& Record() const { return record_; }
  int64_t GetEndTime() const { return record_.cur_game_end_time; }

  // A grid the server sent: the latest, and queued for replay.
  void SetHotspringMonsterInfo(const SanXiaoGrid& grid);
  const SanXiaoGrid& GetHotspringMonsterList() const { return monster_list_; }
  void PushMonsterList(const SanXiaoGrid& grid) { monster_list_queue_.push_back(grid); }
  std::optional<SanXiaoGrid> PopMonsterList();
  size_t QueuedGrids() const { return monster_list_queue_.size(); }

  void SendGameReq(int req_type, int param) const { send_game_req_(req_type, param); }

 private:
  Sender send_game_req_;
  HotSpringGameRecord record_;
  SanXiaoGrid monster_list_;
  std::deque<SanXiaoGrid> monster_list_queue_;
};

}  // namespace corvanth
