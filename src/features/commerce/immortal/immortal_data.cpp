/*
 * Reads the state of the cards out of the last server record and their terms out of the card
 * table. Three words of the record hold one bit per card type, for permanent, running and daily
 * gold fetched, and all three are tested through the same guard. The end times give the days left,
 * from which the buying dialog gets its months.
 */
#include "features/commerce/immortal/immortal_data.h"

#include "base/maths.h"
#include "framework/time_ctrl.h"

namespace corvanth {
namespace {

// The dialog's count of months by the days that the card has left.
constexpr int64_t kFirstMonthDays = 31;
constexpr int64_t kSecondMonthDays = 60;

}  // namespace

// Bit 0 stands for no card.
bool ImmortalData::Marked(uint32_t word, int type) const {
  return info.Received() && word > 0 && type >= 1 && type <= kCardTypes && HasBit(word, type);
}

bool ImmortalData::CheckIfForEverAcivityMark(int type) const {
  return Marked(info->is_forever_open, type);
}

bool ImmortalData::CheckIfAcivityMark(int type) const {
  return Marked(info->card_is_activate, type);
}

bool ImmortalData::CheckActivateByName(int type) {
  const bool active = CheckIfForEverAcivityMark(type) || CheckIfAcivityMark(type);
  if (active) open_remind_num_ = 1;
  return active;
}

bool ImmortalData::CheckDailyRewardMark(int type) const {
  return Marked(info->gold_bind_is_get_flage, type);
}

int64_t ImmortalData::EndOf(int type) const {
  switch (type) {
    case 1:
      return info->bronze_timestamp;
    case 2:
      return info->silver_timestamp;
    case 3:
      return info->jewel_timestamp;
    default:
      return 0;
  }
}

int64_t ImmortalData::GetTimesByType(int type) const {
  const double left = static_cast<double>(EndOf(type)) - TimeCtrl::GetServerTime();
  // 90000 seconds left are about 1.04 days; the floor of -1.04 is -2, so the result is 2.
  return -FloorToInt64(-left / kDaySeconds);  // Rounded up.
}

FairyBuddhaCardRow ImmortalData::GetCardTypeCfg(int type) const {
  const FairyBuddhaCardRow* row = At(table_->fairy_buddha_card, int64_t{type} - 1);
  return row ? *row : FairyBuddhaCardRow{};
}

// 31 days left give 2 and 32 give 1; 61 give 3, as does the negative count of a card never bought.
int ImmortalData::MonthsOffered(int64_t days_left) {
  if (days_left >= 0 && days_left <= kFirstMonthDays) return 2;
  if (days_left > kFirstMonthDays && days_left <= kSecondMonthDays) return 1;
  return 3;
}

}  // namespace corvanth
