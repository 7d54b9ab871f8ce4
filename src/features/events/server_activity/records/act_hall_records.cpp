/*
 * Answers questions about the hall's standings and rebates from the mirrors of the server's
 * messages and from the config sheet, without changing either. Queries on a mirror check
 * Received() first and give null, nullopt or 0 before the first message. The seven-day rebate
 * builds up in steps: DaySpent reads one day, GetTotalYuanbaoByIndex adds days up, and
 * SevenDayRemindNum sets spending against the claim flags. The pointers returned lead into the
 * mirrors and are not copies.
 */
#include "features/events/server_activity/records/act_hall_records.h"

#include <algorithm>

#include "base/bit.h"
#include "base/maths.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

// The rate is a tenth: whole gold divides without the rounding of a fraction.
constexpr int64_t kRebateDivisor = 10;
// Ties the integer divisor to the protocol's rate: changing one without the other stops the build.
static_assert(GameEnum::SEVENDAY_DISCOUNT_RATE * kRebateDivisor == 1.0);

}  // namespace

const SCZhanchangZhengbaInfo* ActHallRecordsData::GetZhanchangzhenbaInfo() const {
  return zhengba.Received() ? &*zhengba : nullptr;
}

std::array<int, 3> ActHallRecordsData::GetZhengbaTitles() const {
  if (table_->zhanchangzhengba.empty()) return {};
  const ZhengbaTitleRow& row = table_->zhanchangzhengba.front();
  return {row.title1, row.title2, row.title3};
}

const SCOpenGameBossHunterInfo* ActHallRecordsData::GetBossHunterInfo() const {
  return boss_hunter.Received() ? &*boss_hunter : nullptr;
}

std::vector<BossHunterGuild> ActHallRecordsData::GetBossHunterList() const {
  return std::vector<BossHunterGuild>(table_->boss_hunter_reward.size());
}

int64_t ActHallRecordsData::GetBossHunterJiangLi(std::optional<int> place) const {
  if (!place) return 0;
  const auto& rows = table_->boss_hunter_reward;
  const auto row = std::ranges::find(rows, *place, &BossHunterRewardRow::rank);
  // A negative amount in the sheet counts as 0.
  return row == rows.end() ? 0 : std::max<int64_t>(row->reward_gold, 0);
}

std::optional<std::map<std::string, TitleOwner>> ActHallRecordsData::GetTitleOwnerInfo() const {
  if (!title_owners.Received()) return std::nullopt;
  std::map<std::string, TitleOwner> owners;
  // Should a title come twice, its last record wins.
  for (const TitleOwner& owner : title_owners->owner_list) owners[owner.title_name] = owner;
  return owners;
}

const SCRAConsumeGoldFanliInfo* ActHallRecordsData::GetRAConsumeGoldFanliData() const {
  return consume_fanli.Received() ? &*consume_fanli : nullptr;
}

// A record whose day index is 0 or less also gives null, so callers may take the day to be at
// least 1.
const SCRAQitianXiaofeiInfo* ActHallRecordsData::GetQitianXiaofeiInfo() const {
  return qitian.Received() && qitian->activity_day_index > 0 ? &*qitian : nullptr;
}

int64_t ActHallRecordsData::DaySpent(int day) const {
  if (!qitian.Received()) return 0;
  // Days count from 1 and the list from 0, so day 1 reads slot 0. The day is widened before the
  // subtraction, which therefore cannot overflow.
  const int64_t* spent = At(qitian->consume_data, int64_t{day} - 1);
  return spent ? std::max<int64_t>(*spent, 0) : 0;
}

int ActHallRecordsData::GetFetchFlagByIndex(int index) const {
  if (!qitian.Received() || index < 0 || index >= bit::kFlagBits) return 0;
  return bit::Flag(qitian->fetch_flag, index) ? 1 : 0;
}

int64_t ActHallRecordsData::GetTotalYuanbaoByIndex(int day) const {
  int64_t total = 0;
  // The cap at 7 makes the claim day, 8, add up all seven days; a day below 1 adds nothing and
  // gives 0.
  for (int d = 1; d <= std::min(day, kRebateDays); ++d) total = SaturatingAdd(total, DaySpent(d));
  return total;
}

// Integer division drops the rest: 99 gold gives 9.
int64_t ActHallRecordsData::Rebate(int64_t spent) { return spent > 0 ? spent / kRebateDivisor : 0; }

int ActHallRecordsData::SevenDayRemindNum() const {
  const SCRAQitianXiaofeiInfo* info = GetQitianXiaofeiInfo();
  if (!info || info->activity_day_index != kClaimDay) return 0;
  int count = 0;
  for (int index = 0; index < kRebateDays; ++index) {
    // Flags go by index and spending by day, hence the + 1. With gold spent on days 1 and 3 and
    // flag 0 set, only day 3 counts and the result is 1.
    if (DaySpent(index + 1) > 0 && GetFetchFlagByIndex(index) == 0) ++count;
  }
  return count;
}

int ActHallRecordsData::ConvertCrazyLeft(int seq) const {
  if (!convert_crazy.Received()) return 0;
  const int* allowed = At(convert_crazy->can_convert_num_list, int64_t{seq});
  const int* made = At(convert_crazy->convert_info_list, int64_t{seq});
  // With 5 allowed and 2 made, 3 are left. A missing entry on either side counts as 0, and the
  // result may be negative, so callers test for <= 0.
  return ClampToInt(int64_t{allowed ? *allowed : 0} - (made ? *made : 0));
}

}  // namespace corvanth
