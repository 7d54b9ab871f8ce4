/*
 * Turns the server's mirrored records and the config table into what the draws' pages and red dots
 * read. Nothing is cached: each call works from the records as they stand, so a new record needs
 * no step here beyond being stored. The red dots answer 0 until their record has arrived, and then
 * rest on the same calculations as the lists and counts shown.
 */
#include "features/events/server_activity/draws/act_draws_data.h"

#include <algorithm>

#include "base/maths.h"
#include "framework/time_ctrl.h"

namespace corvanth {
namespace {

constexpr int64_t kMinuteSeconds = 60;
constexpr int kFlagBits = 32;

}  // namespace

std::vector<CrazyHighTask> ActDrawsData::GetCrazyHighTasks() const {
  std::vector<CrazyHighTask> tasks;
  for (const CrazyHighTaskRow& row : table_->crazy_high_task) {
    // The record's list is indexed by the task's seq; a seq outside it counts as never done, and
    // so does a negative count.
    const int* done = At(crazy_high->crazy_high_count_record_list, row.seq);
    const int count = done ? std::max(0, *done) : 0;
    tasks.push_back({.row = row, .done = count, .complete = count >= row.allow_count});
  }
  // False sorts before true, so with seq 1 complete and 2 and 3 open the order is 2, 3, 1.
  std::ranges::stable_sort(tasks, [](const CrazyHighTask& a, const CrazyHighTask& b) {
    return std::pair(a.complete, a.row.seq) < std::pair(b.complete, b.row.seq);
  });
  return tasks;
}

bool ActDrawsData::IsCrazyHighFetched(int index) const {
  // Index 1 is bit 0 and index 32 is bit 31. Indexes 0 and 33 must be turned away before the
  // shift, which is undefined for a negative or too large distance.
  const int bit = index - 1;
  if (bit < 0 || bit >= kFlagBits) return false;
  return ((crazy_high->can_reward_flag >> bit) & 1) != 0;
}

std::vector<CrazyHighReward> ActDrawsData::GetCrazyHighRewards() const {
  std::vector<CrazyHighReward> rewards;
  for (const CrazyHighRewardRow& row : table_->crazy_high_reward) {
    // Reaching the mark exactly is enough: a reward at 100 is reached with 100 points.
    rewards.push_back({.row = row,
                       .is_lingqu = IsCrazyHighFetched(row.index),
                       .reached = row.exchange_high_count <= crazy_high->high_count});
  }
  // Rewards of equal price and state keep the table's order.
  std::ranges::stable_sort(rewards, [](const CrazyHighReward& a, const CrazyHighReward& b) {
    return std::pair(a.is_lingqu, a.row.exchange_high_count) <
           std::pair(b.is_lingqu, b.row.exchange_high_count);
  });
  return rewards;
}

int ActDrawsData::GetCrazyHighRemindNum() const {
  if (!crazy_high.Received()) return 0;
  const std::vector<CrazyHighReward> rewards = GetCrazyHighRewards();
  return std::ranges::any_of(rewards,
                             [](const CrazyHighReward& r) { return r.reached && !r.is_lingqu; })
             ? 1
             : 0;
}

const ItemDataWrapper* ActDrawsData::LotteryPrize(int slot) const {
  for (const DailyOnlineLotteryPoolRow& row : table_->daily_online_lottery_pool) {
    // A row with item id 0 does not end the search, so a later row of the same slot can still
    // supply the prize. The pointer leads into the table and is not the caller's to free.
    if (row.seq == slot && row.reward_item.item_id != 0) return &row.reward_item;
  }
  return nullptr;
}

int64_t ActDrawsData::LotteryFullSeconds() const {
  const std::vector<DailyOnlineLotteryRow>& steps = LotterySteps();
  // Takes the last row for the longest step, so the table must list its steps by rising minutes.
  return steps.empty() ? 0 : std::max(0, steps.back().online_time_limit) * kMinuteSeconds;
}

// A step counts once its minutes are strictly below the time online.
int ActDrawsData::DrawsLeft(const std::vector<DailyOnlineLotteryRow>& steps, int64_t online_seconds,
                            int made) {
  int left = 0;
  for (const DailyOnlineLotteryRow& step : steps) {
    if (step.online_time_limit * kMinuteSeconds < online_seconds) {
      // Each step passed overwrites the result, since max_times is a running total and not an
      // addition. With steps of 10 minutes for 1 draw and 30 minutes for 3, and 1 made, 1800
      // seconds leave 0 and 1801 leave 2.
      left = ClampToInt(std::max<int64_t>(SaturatingSub(step.max_times, made), 0));
    }
  }
  return left;
}

int ActDrawsData::LotteryDrawsLeft(int64_t online_seconds) const {
  return DrawsLeft(LotterySteps(), online_seconds, online_lottery->dailyonlinelottery_fetch_times);
}

int ActDrawsData::GetOnlineLotteryRemindNum() const {
  if (!online_lottery.Received()) return 0;
  // Uses the running time, so the answer can turn to 1 without a new record.
  return LotteryDrawsLeft(LotteryOnlineSeconds()) > 0 ? 1 : 0;
}

// The server's figure grows by the time since it came. Taken as it stands, a page opened long
// after the figure arrived would count from a stale time and hold back draws already earned.
int64_t ActDrawsData::LotteryOnlineSeconds() const {
  // Held at 0 so that a server time earlier than the arrival cannot shrink the server's figure.
  const double since = std::max(TimeCtrl::GetServerTime() - online_lottery_at, 0.0);
  return SaturatingAdd(online_lottery->dailyonlinelottery_online_time, FloorToInt64(since));
}

std::vector<LuckyDrawRow> ActDrawsData::LuckyDrawPrizes() const {
  const std::vector<LuckyDrawRow>& rows = table_->lucky_draw;
  const size_t shown = std::min(rows.size(), static_cast<size_t>(kLuckyDrawCells));
  return {rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(shown)};
}

int64_t ActDrawsData::GoldToNextLuckyDraw(int64_t consume_gold) {
  // The second remainder keeps a negative figure in range: -50 gives 150, so 50 is still to spend.
  // The result is thus between 1 and 200.
  const int64_t into = ((consume_gold % kGoldPerLuckyDraw) + kGoldPerLuckyDraw) % kGoldPerLuckyDraw;
  return kGoldPerLuckyDraw - into;
}

int ActDrawsData::GetLuckyDrawRemindNum() const {
  return lucky_draw.Received() && lucky_draw->lucky_draw_reward_can_fetch_count > 0 ? 1 : 0;
}

}  // namespace corvanth
