/*
 * Holds the last board from the server and derives from it the counts, the barriers, the reward
 * states and the red dot's number. SetMazeInfo only stores the board, so UpdateTargetData must
 * follow before the derived values are read. barrier_data_ points into target_data_, whose cells
 * stay in place and are rewritten for each board. The price and move questions are answered from
 * the record and the table when asked.
 */
#include "features/events/maze/maze_data.h"

#include <algorithm>

#include "base/maths.h"
#include "player/items/item_catalogue.h"

namespace corvanth {
namespace {

// IsOibtainIntegral refuses a seq of 32 or more, since shifting a 32-bit value that far is
// undefined.
constexpr int kFlagBits = 32;

}  // namespace

// Each cell knows its own place, so that barrier lookups hold before any window has drawn.
MazeData::MazeData() {
  for (int x = 0; x < ONE_SIDE_COUNT; ++x) {
    for (int y = 0; y < ONE_SIDE_COUNT; ++y) {
      target_data_[x][y].target_x = x;
      target_data_[x][y].target_y = y;
    }
  }
  BuildIntegralDatas();
}

// The rewards run from key 0 up to the last key of the unbroken run from 1; keys missing on the
// way are skipped.
void MazeData::BuildIntegralDatas() {
  const std::map<int, MazeScoreRewardRow>& rows = table_->jifen_reward;
  int last = 0;
  while (rows.contains(last + 1)) ++last;
  for (int key = 0; key <= last; ++key) {
    const auto found = rows.find(key);
    if (found == rows.end()) continue;
    const MazeScoreRewardRow& row = found->second;
    integral_datas_.push_back(
        {.seq = row.seq, .need_jifen = row.need_jifen, .reward_item = row.reward_item});
  }
}

void MazeData::SetMazeInfo(const SCMazeInfo& info) {
  static_cast<SCMazeInfo&>(mazevo_) = info;
  ++board_count_;
}

void MazeData::SetTargetXY(int x, int y) {
  mazevo_.target_x = x;
  mazevo_.target_y = y;
}

// Each column's own length is checked, so a short or empty grid reads as hidden cells.
int MazeData::StateOf(const SCMazeInfo& info, int x, int y) {
  if (x < 0 || y < 0) return STATE_NONE;
  const auto column = static_cast<size_t>(x);
  const auto row = static_cast<size_t>(y);
  if (column >= info.maze_grid.size() || row >= info.maze_grid[column].size()) return STATE_NONE;
  return info.maze_grid[column][row].state;
}

// Everything is rebuilt from zero, so repeating the call does not count twice.
void MazeData::UpdateTargetData() {
  mazevo_.box_num = 0;
  mazevo_.bomb_num = 0;
  barrier_data_.clear();
  for (int x = 0; x < ONE_SIDE_COUNT; ++x) {
    for (int y = 0; y < ONE_SIDE_COUNT; ++y) {
      MazeTargetVo& cell = target_data_[x][y];
      cell.state = StateOf(mazevo_, x, y);
      if (cell.state == STATE_STEP_BOX) ++mazevo_.box_num;
      if (cell.state == STATE_STEP_BOMB) ++mazevo_.bomb_num;
      if (Blocks(cell.state)) barrier_data_.push_back(&cell);
    }
  }
  int& claimable = remind_list_[MAZE_REMIND_TYPE::JIFEN];
  claimable = 0;
  for (MazeIntegralVo& reward : integral_datas_) {
    // The claimed flag is tested first, so a claimed reward stays claimed whatever the score. Of
    // the others, one that needs 100 is out of reach at 80 and claimable from 100 on.
    if (IsOibtainIntegral(reward.seq)) {
      reward.status = YILINGQU;
    } else if (mazevo_.jifen < reward.need_jifen) {
      reward.status = DEFAULT;
    } else {
      reward.status = WEILINGQU;
      ++claimable;
    }
  }
}

const ItemConfig* MazeData::GetRewardItemConfig() const {
  return ItemCatalogue::GetItemConfig(table_->other.box_item_id);
}

int MazeData::GetDayCounter() const {
  // With 2 moves bought and 5 made, 10 + 2 - 5 = 7 are left. The 64-bit sum cannot overflow.
  return ClampToInt(std::max<int64_t>(0, int64_t{GetDayCounterMax()} - mazevo_.move_times));
}

int MazeData::GetBuyTimesNeedGold(std::optional<int> bought) const {
  // After 2 purchases the row for the third is looked up.
  const int64_t next = int64_t{bought.value_or(mazevo_.buy_times)} + 1;
  const auto found = std::ranges::find(table_->buy_times, next, &MazeBuyTimesRow::buy_times);
  return found == table_->buy_times.end() ? 0 : found->gold;
}

// The flag holds one bit per seq: a value of 5 means that 0 and 2 are claimed.
bool MazeData::IsOibtainIntegral(int seq) const {
  if (seq < 0 || seq >= kFlagBits) return false;
  return ((mazevo_.jifen_reward_flag >> seq) & 1U) != 0;
}

int MazeData::GetRemind(MAZE_REMIND_TYPE type) const {
  const auto found = remind_list_.find(type);
  return found == remind_list_.end() ? 0 : found->second;
}

// Moves left count only while boxes remain to be found; claimable rewards always count.
int MazeData::GetRemindCounter() const {
  const bool boxes_left = mazevo_.box_num != MAZE_BOX_TIME;
  int with_moves = GetDayCounter();
  int rewards_only = 0;
  for (const MazeIntegralVo& reward : integral_datas_) {
    if (IsOibtainIntegral(reward.seq) || mazevo_.jifen < reward.need_jifen) continue;
    int& count = boxes_left ? with_moves : rewards_only;
    count = ClampToInt(SaturatingAdd(count, 1));
  }
  return boxes_left ? with_moves : rewards_only;
}

const MazeTargetVo* MazeData::GetBarrierGrid(int x, int y) const {
  const auto found = std::ranges::find_if(barrier_data_, [x, y](const MazeTargetVo* cell) {
    return cell->target_x == x && cell->target_y == y;
  });
  return found == barrier_data_.end() ? nullptr : *found;
}

// True means open. Before the first UpdateTargetData there are no barriers, so every cell reads as
// open.
MazeBarrierMap MazeData::GetBarrierMap() const {
  MazeBarrierMap open{};
  for (int x = 0; x < ONE_SIDE_COUNT; ++x) {
    for (int y = 0; y < ONE_SIDE_COUNT; ++y) open[x][y] = GetBarrierGrid(x, y) == nullptr;
  }
  return open;
}

void MazeData::SetResultList(MazeResultRecord record) {
  // Drops the oldest before adding, so the list never exceeds kHistoryKept.
  if (result_list_.size() >= kHistoryKept) result_list_.pop_front();
  result_list_.push_back(record);
}

}  // namespace corvanth
