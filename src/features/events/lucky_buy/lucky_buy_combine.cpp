#include "features/events/lucky_buy/lucky_buy_combine.h"

#include <algorithm>

#include "base/maths.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "protocol/activity_type.h"

namespace corvanth {
namespace {

constexpr int64_t kDaySeconds = 86400;

}  // namespace

CombineOtherRow LuckyBuyCombine::GetCombineActivityOtherConfig() const {
  return table_->other.empty() ? CombineOtherRow{} : table_->other.front();
}

std::vector<CloudBuyRow> LuckyBuyCombine::GetLuckyBuyCommonCfg(int batch) const {
  return RowsOfBatch(table_->cloud_buy_item, batch);
}

std::vector<CloudBuyRow> LuckyBuyCombine::GetLuckyBuySpecialCfg(int batch) const {
  return RowsOfBatch(table_->cloud_buy_flush, batch);
}

std::vector<CloudBuyRecord> LuckyBuyCombine::GetLuckyBuyRank() const {
  const std::vector<CloudBuyRecord>& records = activity_info->role_cloud_buy_record_list;
  const auto count = static_cast<size_t>(std::max(0, activity_info->cloud_buy_record_count));
  return {records.begin(),
          records.begin() + static_cast<ptrdiff_t>(std::min(count, records.size()))};
}

// A part day counts as a whole one.
std::optional<int64_t> LuckyBuyCombine::CelebrationStartDay() {
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::COMBINE_SERVER);
  if (!status || !status->start_time) return std::nullopt;
  const int64_t since_start =
      SaturatingSub(*status->start_time, TimeCtrl::GetServerRealStartTime());
  const int64_t whole_days = FloorDiv(since_start, kDaySeconds);
  return FloorMod(since_start, kDaySeconds) == 0 ? whole_days : whole_days + 1;
}

// The first row whose day is not before the start day fixes the day group; the batch's rows of
// that group are the answer.
std::vector<CloudBuyRow> LuckyBuyCombine::RowsOfBatch(const std::vector<CloudBuyRow>& sheet,
                                                      int batch) {
  const std::optional<int64_t> start_day = CelebrationStartDay();
  if (!start_day) return {};
  const auto group = std::ranges::find_if(
      sheet, [&](const CloudBuyRow& row) { return row.opengame_day >= *start_day; });
  if (group == sheet.end()) return {};
  std::vector<CloudBuyRow> rows;
  for (auto row = group; row != sheet.end(); ++row) {
    if (row->opengame_day == group->opengame_day && row->batch == batch) rows.push_back(*row);
  }
  return rows;
}

}  // namespace corvanth
