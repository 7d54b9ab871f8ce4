#include "features/commerce/cangbaoge/cangbaoge_data.h"

#include <cmath>

#include "base/format.h"
#include "base/maths.h"
#include "base/status.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"

namespace corvanth {
namespace {

constexpr int kDayMinutes = 1440;
constexpr int kHourMinutes = 60;
constexpr double kDaySeconds = 86400;
constexpr int kTenths = 10;

}  // namespace

int CangBaoGeData::GetRewardState(int seq) const {
  return HasBit(info->fetch_reward_flag, seq) ? 1 : 0;
}

std::vector<const TreasureHouseRow*> CangBaoGeData::GetCfgByDay(int day) const {
  std::vector<const TreasureHouseRow*> rows;
  for (const TreasureHouseRow& row : table_->treasurehouse_reward) {
    if (row.open_day == day) rows.push_back(&row);
  }
  return rows;
}

const TreasureHouseRow* CangBaoGeData::TodayRow(int seq) const {
  for (const TreasureHouseRow* row : GetCfgByDay(GetOpenDay())) {
    if (row->seq == seq) return row;
  }
  return nullptr;
}

std::vector<ItemDataWrapper> CangBaoGeData::GetDalyReward(int seq) const {
  if (seq == kFreeGift) {
    const TreasureHouseRow* gift = TodayRow(kFreeGift);
    return gift ? gift->reward_item : std::vector<ItemDataWrapper>{};
  }
  std::vector<ItemDataWrapper> firsts;
  for (const TreasureHouseRow* row : GetCfgByDay(GetOpenDay())) {
    if (row->seq > kFreeGift && !row->reward_item.empty()) firsts.push_back(row->reward_item[0]);
  }
  return firsts;
}

int64_t CangBaoGeData::GetPriceGold(int seq) const {
  const TreasureHouseRow* row = TodayRow(seq);
  return row ? row->need_gold : -1;
}

ShopDiscount CangBaoGeData::GetShopDiscount(int seq) const {
  const TreasureHouseRow* row = TodayRow(seq);
  if (!row || !(row->discount > 0)) return {};
  // Rounded to tenths first, so that 6.5 read as 6.4999 still shows 6 and 5.
  const int64_t tenths = std::llround(row->discount * kTenths);
  return {.whole = ClampToInt(tenths / kTenths), .tenths = static_cast<int>(tenths % kTenths)};
}

int CangBaoGeData::GetOpenGeDay() const {
  const double since =
      TimeCtrl::GetServerTime() -
      static_cast<double>(TimeCtrl::NowDayTimeStart(static_cast<double>(GetChonZhiNum())));
  return since > 0 ? CeilToInt(since / kDaySeconds) : 0;
}

bool CangBaoGeData::IsOpenByRecord() const {
  return !IS_AUDIT_VERSION() && GetChonZhiNum() > 0 && GetOpenGeDay() <= kLastDay &&
         GetOpenDay() != 0;
}

// A purchase that today lacks is nothing to take. Counted as untaken, as a bare test of its bit
// would count it, it would keep the icon's dot lit all day with nothing in the window to clear it.
bool CangBaoGeData::HasSomethingLeft() const {
  if (GetChonZhiNum() > 0 && GetRewardState(kFreeGift) == 0) return true;
  for (int seq = 1; seq <= kPurchases; ++seq) {
    if (TodayRow(seq) && GetRewardState(seq) == 0) return true;
  }
  return false;
}

std::string CangBaoGeData::GetUpdateTime() const {
  const CalendarTime now = TimeUtil::ToCalendar(Status::UnixTime());
  return RefreshText(now.hour, now.min);
}

std::string CangBaoGeData::RefreshText(int hour, int minute) {
  const int left = kDayMinutes - (kHourMinutes * hour + minute);
  const std::string minutes = Format("%d", left % kHourMinutes) + Lang("Common", "TimeList.min");
  if (left < kHourMinutes) return minutes;
  // Each number sits directly against its unit, the groups run on with no gap: "1h30m".
  return Format("%d", left / kHourMinutes) + Lang("Common", "TimeList.h") + minutes;
}

}  // namespace corvanth
