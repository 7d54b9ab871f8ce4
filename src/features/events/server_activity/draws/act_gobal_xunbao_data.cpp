/*
 * Works out how full the treasure hunt's bar is and which milestones can be fetched. Both the bar
 * and the red dot go through Milestones, which cuts the table to the rows that have a mark, so a
 * row past the eighth moves neither. Progress is measured by the server's total of hand-ins.
 */
#include "features/events/server_activity/draws/act_gobal_xunbao_data.h"

#include <algorithm>

#include "base/maths.h"

namespace corvanth {

double ActGobalXunbaoData::GetPercent(int k) {
  // Mark 3 lies at 0.32; a k outside 1 to 8 takes the nearest end, 0.08 or 0.92.
  const int mark = std::clamp(k, 1, kMarks);
  return kFirstMark + kMarkStep * (mark - 1);
}

double ActGobalXunbaoData::GetBarPercent(const std::vector<int64_t>& milestones, int64_t count) {
  const size_t m = std::min(milestones.size(), static_cast<size_t>(kMarks));
  if (m < 2 || count <= 0) return 0;
  // Only a count past the last milestone fills the bar; with eight milestones, meeting the last
  // one exactly gives 0.92.
  if (count > milestones[m - 1]) return 1;
  const int64_t first = milestones[0];
  if (count <= first) {
    return first > 0 ? kFirstMark * static_cast<double>(count) / static_cast<double>(first) : 0;
  }
  for (size_t i = 0; i + 1 < m; ++i) {
    const int64_t low = milestones[i];
    const int64_t high = milestones[i + 1];
    // A count equal to a milestone matches the lower segment first, and both neighbours would give
    // the same fill there.
    if (count < low || count > high) continue;
    const int mark = static_cast<int>(i) + 1;
    // The plain rule divides by the segment's span; two milestones of one count have none, so
    // they share the upper mark rather than fill the bar with a division by zero.
    if (high <= low) return GetPercent(mark + 1);
    // With milestones at 100 and 300, a count of 200 is halfway from mark 1 to mark 2: 0.08 + 0.12
    // * 0.5 = 0.14.
    return GetPercent(mark) +
           kMarkStep * static_cast<double>(count - low) / static_cast<double>(high - low);
  }
  return 0;  // Milestones out of order: no honest fill.
}

std::vector<NationalCelebrationProgressRow> ActGobalXunbaoData::Milestones() const {
  const std::vector<NationalCelebrationProgressRow>& rows = table_->nationa_celebration_progress;
  const size_t shown = std::min(rows.size(), static_cast<size_t>(kMarks));
  return {rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(shown)};
}

double ActGobalXunbaoData::BarPercent() const {
  std::vector<int64_t> counts;
  for (const NationalCelebrationProgressRow& row : Milestones()) {
    counts.push_back(row.need_progress_var);
  }
  return GetBarPercent(counts, info->server_commit_times);
}

std::vector<ItemDataWrapper> ActGobalXunbaoData::ShownRewards() const {
  std::vector<ItemDataWrapper> shown;
  for (const NationalCelebrationTimesRow& row : table_->nationa_celebration_times) {
    // Rows not marked to show take up no cell, so the limit counts shown rewards only.
    if (row.show != 1) continue;
    if (shown.size() >= static_cast<size_t>(kRewardCells)) break;
    shown.push_back(row.reward_item);
  }
  return shown;
}

const NationalCelebrationOtherRow* ActGobalXunbaoData::Other() const {
  return table_->other.empty() ? nullptr : &table_->other.front();
}

// The flag word holds 32 milestones.
bool ActGobalXunbaoData::IsFetched(int seq) const {
  constexpr int kFlagBits = 32;
  // Here seq is the bit itself, counted from 0. The flag is widened to 64 bits, so the limit keeps
  // a seq of 32 or more from reading beyond the word.
  return seq < kFlagBits && HasBit(static_cast<uint64_t>(info->fetch_flag), seq);
}

bool ActGobalXunbaoData::CanFetch(const NationalCelebrationProgressRow& milestone) const {
  // Milestones of another reward_type never count as fetchable here, even when reached, and so
  // never light the red dot.
  return milestone.reward_type == kFetchedHere && !IsFetched(milestone.seq) &&
         milestone.need_progress_var <= info->server_commit_times;
}

int ActGobalXunbaoData::GetRemindNum() const {
  if (!info.Received()) return 0;
  const std::vector<NationalCelebrationProgressRow> milestones = Milestones();
  return std::ranges::any_of(milestones, [this](const auto& row) { return CanFetch(row); }) ? 1 : 0;
}

}  // namespace corvanth
