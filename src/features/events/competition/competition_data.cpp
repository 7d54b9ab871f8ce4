/*
 * Keeps the rankings' messages and works out from them, the tables and the server time which stage
 * to show, when a ranking settles and whether a red dot is due. Each accepted message is stored
 * twice: as the latest of all, which the page reads, and under its own type, which the red dot
 * reads. Stage choice depends on the claim flags alone; the power needed is compared only for the
 * red dot.
 */
#include "features/events/competition/competition_data.h"

#include <algorithm>

#include "base/bit.h"
#include "base/maths.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"

namespace corvanth {
namespace {

constexpr int64_t kDaySeconds = TimeUtil::kSecondsPerDay;

// Only bits 0 to 31 are flags; a row past them could never read as claimed.
bool IsFlagSeq(int seq) { return seq >= 0 && seq < bit::kFlagBits; }

}  // namespace

bool CompetitionData::IsBipinType(int type) { return PageOfType(type).has_value(); }

int CompetitionData::TypeOfPage(int page) {
  // Page 0 or less gives the first ranking and page 8 or more the last, so the array index stays
  // in range.
  return BP_TYPE_T[static_cast<size_t>(std::clamp(page, 1, kPages) - 1)];
}

std::optional<int> CompetitionData::PageOfType(int type) {
  const auto found = std::ranges::find(BP_TYPE_T, type);
  if (found == BP_TYPE_T.end()) return std::nullopt;
  return static_cast<int>(found - BP_TYPE_T.begin()) + 1;
}

void CompetitionData::SetRABipinCapabilityInfo(const SCRABipinCapabilityInfo& info) {
  if (!IsBipinType(info.bipin_activity_type)) return;
  competition_info_ = info;
  infos_[info.bipin_activity_type] = info;
}

const SCRABipinCapabilityInfo* CompetitionData::GetRABipinCapabilityInfo(int type) const {
  // A newer message about another ranking makes this null, even though the older one is still kept
  // in infos_.
  if (!competition_info_ || competition_info_->bipin_activity_type != type) return nullptr;
  return &*competition_info_;
}

const SCRABipinCapabilityInfo* CompetitionData::GetRankingInfo(int type) const {
  return Find(infos_, type);
}

// One pass finds both the smallest unclaimed seq and the largest seq, so the rows may stand in any
// order. With stages 0, 1 and 2 and the first two claimed, stage 2 is returned as claimable; with
// all three claimed, stage 2 again but not claimable.
std::optional<BipinStage> CompetitionData::GetBipinAllCfg(int type, uint32_t flags) const {
  const BipinStageRow* first_open = nullptr;
  const BipinStageRow* last = nullptr;
  for (const BipinStageRow& row : table_->bipin_all) {
    if (row.activity_type != type || !IsFlagSeq(row.seq)) continue;
    if (!last || row.seq > last->seq) last = &row;
    if (bit::Flag(flags, row.seq)) continue;
    if (!first_open || row.seq < first_open->seq) first_open = &row;
  }
  if (first_open) return BipinStage{.row = *first_open, .claimable = true};
  if (last) return BipinStage{.row = *last, .claimable = false};
  return std::nullopt;
}

const BipinRankRow* CompetitionData::GetBipinRankCfg(int type) const {
  return FindBy(table_->bipin_rank, &BipinRankRow::activity_type, type);
}

int64_t CompetitionData::SettleTime(int64_t start, int reward_day) {
  // The days are added in seconds before NowDayTimeStart is applied, so a start with 3 reward days
  // passes on the start plus 259200. The sum saturates instead of overflowing.
  return TimeCtrl::NowDayTimeStart(
      static_cast<double>(SaturatingAdd(start, int64_t{reward_day} * kDaySeconds)));
}

TimeSpan CompetitionData::GetRemainingTiem(int type) const {
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(type);
  if (!status || !status->start_time) return {};
  const BipinRankRow* row = GetBipinRankCfg(type);
  // A ranking without a table row counts as having 0 reward days. The result is held at 0, so a
  // settled ranking shows no negative time.
  const int64_t settle = SettleTime(*status->start_time, row ? row->reward_day : 0);
  return TimeUtil::Format2TableDHM(
      std::max(0.0, static_cast<double>(settle) - TimeCtrl::GetServerTime()));
}

// Every row is measured from the total ranking's start, not its own. Without that start the answer
// is 1; with two settlement times reached it is 3.
int CompetitionData::GetAccountTimeNum() const {
  const std::optional<ActivityStatus> total =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::BP_CAPABILITY_TOTAL);
  if (!total || !total->start_time) return 1;
  const double now = TimeCtrl::GetServerTime();
  const auto settled = std::ranges::count_if(table_->bipin_rank, [&](const BipinRankRow& row) {
    return static_cast<double>(SettleTime(*total->start_time, row.reward_day)) <= now;
  });
  return 1 + static_cast<int>(settled);
}

std::optional<int> CompetitionData::GetRemindNum() const {
  // The first in page order, so that the window opens on the earliest such ranking.
  for (const int type : BP_TYPE_T) {
    const SCRABipinCapabilityInfo* info = GetRankingInfo(type);
    if (!info) continue;
    const std::optional<BipinStage> stage = GetBipinAllCfg(type, info->fetch_reward_flag);
    // Only the stage on show is compared, and power equal to the need is enough. A ranking with no
    // message yet is passed over.
    if (stage && stage->claimable && stage->row.need_capability <= info->capability) return type;
  }
  return std::nullopt;
}

bool CompetitionData::IsAnyOpen() {
  return std::ranges::any_of(
      BP_TYPE_T, [](int type) { return ActivityData::Instance().GetActivityIsOpen(type); });
}

}  // namespace corvanth
