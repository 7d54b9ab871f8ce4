#include "features/social/marriage/marry_love_box.h"

#include <algorithm>

namespace corvanth {
namespace {

constexpr double kDaySeconds = 86400;
constexpr double kBoxDays = 30;

}  // namespace

const LoveBoxRow* MarryLoveBox::GetBaoXiaInfo(int type) const {
  const std::vector<LoveBoxRow>& rows = table_->love_box;
  const auto found = std::find_if(rows.begin(), rows.end(),
                                  [&](const LoveBoxRow& row) { return row.type == type; });
  return found == rows.end() ? nullptr : &*found;
}

int MarryLoveBox::Price() const {
  const LoveBoxRow* row = GetBaoXiaInfo(BAOXIA_TYPE::BUY_BAOXIA);
  return row ? row->need_gold : 0;
}

// Never below zero: a box the server has not yet cleared would otherwise read as lasting a
// negative number of days.
double MarryLoveBox::DaysLeft(int64_t bought_at, double now) {
  return std::max(0.0, kBoxDays - (now - static_cast<double>(bought_at)) / kDaySeconds);
}

bool MarryLoveBox::GivenBoxLasts(double now) const {
  return Gave() && now - static_cast<double>(buy_info->lovebox_lover_buytime) < kBoxSeconds;
}

bool MarryLoveBox::CanBaoXiaRemind() const {
  return Owns() && (fetch_info->fetch_lovebox_buy_reward_flag == 0 ||
                    fetch_info->fetch_lovebox_day_reward_flag == 0);
}

}  // namespace corvanth
