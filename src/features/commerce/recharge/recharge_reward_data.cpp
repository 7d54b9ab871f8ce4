/*
 * Answers which recharge rewards are out of reach, claimable or claimed by comparing the server's
 * top-up record with the configured tables. Results are worked out anew on each call, so they
 * follow the record, the role's level and the server time. The record is read through Record() and
 * Read(); the latter gives zero while no record has arrived, so the reminder checks test
 * HasRecord() first. Rows are picked by tier, level band, weekday or cycle day and handed out as
 * copies. Claims are bits in flag words, and the number of the first bit differs between rewards.
 */
#include "features/commerce/recharge/recharge_reward_data.h"

#include <algorithm>
#include <string>

#include "base/maths.h"
#include "features/commerce/recharge/recharge_data.h"
#include "framework/constants/fun_name.h"
#include "framework/tables/config_manager.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/items/item_catalogue.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "player/vip/money_path.h"

namespace corvanth::RechargeRewardData {
namespace {

constexpr int kSunday = 7;  // As the calendar counts; the tables count it 0.
constexpr int kFlagBits = 32;

// The pointer leads into the mirror that MoneyPath owns, so callers use it at once and do not keep
// it.
const SCChongZhiInfo* Record() {
  const Mirror<SCChongZhiInfo>& record = MoneyPath::Record();
  return record.Received() ? &*record : nullptr;
}

template <typename Field>
Field Read(Field SCChongZhiInfo::*field) {
  // Field{} is 0 for the numeric fields, which makes a missing record look like an empty one. A
  // caller that must tell the two apart asks HasRecord() or Record().
  const SCChongZhiInfo* record = Record();
  return record ? record->*field : Field{};
}

// True without a record too, since the bits then read clear; the unlock condition therefore tests
// HasRecord() before calling this.
bool AnyFirstRechargeLeft() {
  for (int tier = 1; tier <= kFirstRechargeTiers; ++tier) {
    if (!IsFirstRechargeFetched(tier)) return true;
  }
  return false;
}

FunState OpenIf(bool open) { return open ? FunState{} : FunState::Locked(); }

// The band's rows of a sheet grouped by ascending band, in table order.
template <typename Row>
std::vector<Row> RowsOfBand(const std::vector<Row>& rows) {
  // Rows at levels 1, 1, 50, 50, 100 give the bands 1, 50, 100. A role of level 60 falls into band
  // 50 and gets the third and fourth rows; at level 100 it gets none.
  std::vector<int> bands;
  for (const Row& row : rows) {
    // Only neighbours are compared, so a band whose rows were not adjacent would be listed twice.
    if (bands.empty() || bands.back() != row.role_level) bands.push_back(row.role_level);
  }
  const std::optional<int> band = FindBand(bands, RoleData::Level());
  std::vector<Row> of_band;
  if (!band) return of_band;
  for (const Row& row : rows) {
    // Relies on the ascending order: past the band no further row can match.
    if (row.role_level > *band) break;
    if (row.role_level == *band) of_band.push_back(row);
  }
  return of_band;
}

std::vector<ItemDataWrapper> GiftContents(const ItemDataWrapper& gift) {
  // An id of 0 or less means that no gift is set, so the catalogue is not asked.
  return gift.item_id > 0 ? ItemCatalogue::GetItemListInGift(gift.item_id)
                          : std::vector<ItemDataWrapper>{};
}

std::optional<RechargeRewardOtherRow> OtherRow() {
  const auto table = ConfigManager::GetAutoConfig<RechargeRewardSheets>();
  const auto& other = table->other;
  // Only the sheet's first row is used; front() on an empty sheet would be undefined, hence the
  // test.
  return other.empty() ? std::nullopt : std::optional(other.front());
}

// The state only counts once the record holds a lifetime total.
bool StateIsClaimable(int state) { return HasRecord() && state == kClaimable; }

}  // namespace

bool HasRecord() { return Record() != nullptr; }

std::optional<int> FindBand(std::span<const int> bands, int level) {
  // With bands 1, 50, 100, level 0 gives 1, level 50 gives 50 and level 100 gives nothing. Writing
  // i + 1 < size() rather than i < size() - 1 keeps an empty span from wrapping round; a single
  // band also gives nothing.
  for (size_t i = 0; i + 1 < bands.size(); ++i) {
    if (level < bands[i + 1]) return bands[i];
  }
  return std::nullopt;
}

// ---- First-recharge tiers ----

bool IsFirstRechargeFetched(int tier) {
  // The bit number is the tier itself, 1 to 3, whereas the daily total tiers use tier - 1.
  return HasBit(Read(&SCChongZhiInfo::special_first_chongzhi_fetch_reward_flag), tier);
}

std::optional<FirstRechargeRow> GetFirstRechargeRow(int tier) {
  const auto table = ConfigManager::GetAutoConfig<FirstRechargeTable>();
  const auto& rows = table->first_chongzhi_reward;
  const FirstRechargeRow* row = FindBy(rows, &FirstRechargeRow::first_chongzhi_type, tier);
  return row ? std::optional(*row) : std::nullopt;
}

std::optional<int64_t> GetFirstRechargeNeedGold(int tier) {
  const std::optional<FirstRechargeRow> row = GetFirstRechargeRow(tier);
  return row ? std::optional(row->need_total_chongzhi) : std::nullopt;
}

std::optional<int64_t> GetFirstRechargeMaxNeedGold() {
  const auto table = ConfigManager::GetAutoConfig<FirstRechargeTable>();
  const auto& rows = table->first_chongzhi_reward;
  // Takes the last row for the highest, so the sheet has to list its tiers in ascending order of
  // amount.
  return rows.empty() ? std::nullopt : std::optional(rows.back().need_total_chongzhi);
}

std::vector<ItemDataWrapper> GetFirstRechargeRewardData(int tier) {
  const std::optional<FirstRechargeRow> row = GetFirstRechargeRow(tier);
  if (!row) return {};
  const std::vector<ItemDataWrapper>* lists[] = {&row->reward_item_prof_1, &row->reward_item_prof_2,
                                                 &row->reward_item_prof_3,
                                                 &row->reward_item_prof_4};
  // Professions count from 1 and the lists from 0. A profession without a list yields no rewards.
  const auto* list = At(lists, RoleData::BaseProf() - 1);
  if (!list) return {};
  // Copied because the star is written below, and the table's own row must stay unchanged.
  std::vector<ItemDataWrapper> rewards = **list;
  constexpr int kStarredPlace = 1;
  if (tier == 1 && rewards.size() > kStarredPlace) {
    rewards[kStarredPlace].has_param = 1;
    rewards[kStarredPlace].param.star_level = 1;
  }
  return rewards;
}

bool CanGetFirstRechargeReward() {
  // Without a record the lifetime total reads 0 and the bits read clear, so a row asking for 0
  // would pass as claimable.
  if (!HasRecord()) return false;
  const int64_t history = Read(&SCChongZhiInfo::history_recharge);
  for (int tier = 1; tier <= kFirstRechargeTiers; ++tier) {
    const std::optional<int64_t> need = GetFirstRechargeNeedGold(tier);
    if (need && *need <= history && !IsFirstRechargeFetched(tier)) return true;
  }
  return false;
}

ClaimState FirstRechargeState(int tier) {
  if (IsFirstRechargeFetched(tier)) return ClaimState::kClaimed;
  const std::optional<int64_t> need = GetFirstRechargeNeedGold(tier);
  const bool reached = need && *need <= Read(&SCChongZhiInfo::history_recharge);
  return reached ? ClaimState::kClaim : ClaimState::kTopUp;
}

int ChooseFirstRechargeTier(int shown) {
  // With tier 1 claimed and tiers 2 and 3 not, this gives 2 even if the amount of tier 2 is not
  // reached.
  for (int tier = 1; tier <= kFirstRechargeTiers; ++tier) {
    if (!IsFirstRechargeFetched(tier)) return tier;
  }
  return shown;
}

// ---- The repeat and third rewards ----

ClaimState OnceRewardState(int state) {
  switch (state) {
    case kClaimable:
      return ClaimState::kClaim;
    case kClaimed:
      return ClaimState::kClaimed;
    default:
      return ClaimState::kTopUp;
  }
}

int AgainState() { return Read(&SCChongZhiInfo::zai_chongzhi_fetch_reward_flag); }
int ThirdState() { return Read(&SCChongZhiInfo::third_chongzhi_reward_flag); }
bool CanGetRechargeAgainReward() { return StateIsClaimable(AgainState()); }
bool CanGetRechargeThirdReward() { return StateIsClaimable(ThirdState()); }

std::vector<ItemDataWrapper> GetZaiRechargeExtraReward() {
  const std::optional<RechargeRewardOtherRow> other = OtherRow();
  return other ? GiftContents(other->zai_chongzhi_reward_item) : std::vector<ItemDataWrapper>{};
}

std::vector<ItemDataWrapper> GetSanRechargeExtraReward() {
  const std::optional<RechargeRewardOtherRow> other = OtherRow();
  return other ? GiftContents(other->third_chongzhi_reward_item) : std::vector<ItemDataWrapper>{};
}

// ---- Daily total top-up tiers and the days with a top-up ----

std::optional<DailyTotalRechargeRow> GetDailyTotalRechargeReward(int tier) {
  const auto table = ConfigManager::GetAutoConfig<DailyTotalRechargeTable>();
  const auto& rows = table->daily_total_recharge_reward;
  const std::vector<DailyTotalRechargeRow> band = RowsOfBand(rows);
  // The sheet's seq counts from 0, so tier 1 is seq 0. The search covers the role's band alone,
  // and the row is copied out before the local band vector goes away.
  const DailyTotalRechargeRow* row = FindBy(band, &DailyTotalRechargeRow::seq, tier - 1);
  return row ? std::optional(*row) : std::nullopt;
}

bool GetTotalRechargeFetchRewardFlag(int seq) {
  return HasBit(Read(&SCChongZhiInfo::daily_total_recharge_fetch_reward_flag), seq);
}

int GetTotalRechargeTotalDay() { return Read(&SCChongZhiInfo::daily_total_recharge_total_day); }

bool GetTotalRechargeTotalDayFetchRewardFlag(int n) {
  return HasBit(Read(&SCChongZhiInfo::daily_total_recharge_total_day_fetch_reward_flag), n);
}

std::vector<RechargeDayEntry> GetDailyTotalRechargeRightReward() {
  const auto table = ConfigManager::GetAutoConfig<DailyTotalRechargeTable>();
  const auto& rows = table->total_recharge_day_reward;
  const int days = GetTotalRechargeTotalDay();
  std::vector<RechargeDayEntry> entries;
  for (const RechargeDayRow& row : RowsOfBand(rows)) {
    // The place within the band, taken before the entry is added, is also its claim bit. With rows
    // asking for 1, 3 and 7 days, 3 days so far and only bit 0 set, the flags come out as 1, 0,
    // -1.
    const int k = static_cast<int>(entries.size());
    RechargeDayEntry& entry = entries.emplace_back(RechargeDayEntry{
        .reward_item = row.reward_item, .total_recharge_day = row.total_recharge_day});
    // A place past the flag word has no bit to claim it by: it stays out of reach.
    if (row.total_recharge_day <= days && k < kFlagBits) {
      // An entry that is not reached skips this and keeps the default of -1.
      entry.fetch_flag = GetTotalRechargeTotalDayFetchRewardFlag(k) ? 1 : 0;
    }
  }
  return entries;
}

bool GetDailyTotalRechargeRemind() {
  if (!HasRecord()) return false;
  const int64_t today = Read(&SCChongZhiInfo::today_recharge);
  for (int tier = 1; tier <= kDailyTotalTiers; ++tier) {
    const std::optional<DailyTotalRechargeRow> row = GetDailyTotalRechargeReward(tier);
    // The amount may be met exactly: a row asking for 500 is reached at 500. The claim bit is tier
    // - 1, the row's seq.
    if (row && row->need_recharge_gold <= today && !GetTotalRechargeFetchRewardFlag(tier - 1)) {
      return true;
    }
  }
  return std::ranges::any_of(GetDailyTotalRechargeRightReward(),
                             [](const RechargeDayEntry& entry) { return entry.fetch_flag == 0; });
}

ClaimState DailyTierState(int tier) {
  const std::optional<DailyTotalRechargeRow> row = GetDailyTotalRechargeReward(tier);
  // Reach is tested before the claim bit. For a row asking for 500, a total of 300 today offers
  // the top-up; at 500 the bit decides between claim and claimed.
  if (!row || row->need_recharge_gold > Read(&SCChongZhiInfo::today_recharge)) {
    return ClaimState::kTopUp;
  }
  return GetTotalRechargeFetchRewardFlag(tier - 1) ? ClaimState::kClaimed : ClaimState::kClaim;
}

std::optional<int> LowestClaimableDailyTier() {
  for (int tier = 1; tier <= kDailyTotalTiers; ++tier) {
    if (DailyTierState(tier) == ClaimState::kClaim) return tier;
  }
  return std::nullopt;
}

// ---- Weekday cumulative stages ----

int WeekdayOf(int64_t server_seconds) {
  // The shift makes the day change at six. Monday 05:59 becomes Sunday 23:59, which the calendar
  // calls 7 and this returns as 0; Monday 06:00 becomes Monday 00:00 and returns 1. Times under
  // six hours are held at 0 so that the calendar gets no negative value.
  const int weekday = TimeUtil::ToCalendar(
                          static_cast<double>(std::max<int64_t>(server_seconds - kWeekdayShift, 0)))
                          .weekday;
  return weekday == kSunday ? 0 : weekday;
}

std::optional<int64_t> GetTotalRecharge() {
  const SCChongZhiInfo* record = Record();
  // Does not go through Read(), so that a missing record stays distinct from a total of 0.
  return record ? std::optional(record->diff_wd_chongzhi_value) : std::nullopt;
}

std::optional<WeekdayStageRow> GetWeekdayStageRow(int seq) {
  const int weekday = WeekdayOf(TimeCtrl::GetServerSeconds());
  const auto table = ConfigManager::GetAutoConfig<RechargeRewardSheets>();
  const auto& rows = table->weekday_total_chongzhi;
  const WeekdayStageRow* row = FindIf(rows, [&](const WeekdayStageRow& row) {
    // A stage has a row per weekday, so seq alone does not settle it. The weekday is taken from
    // the clock on each call, and the same seq can give another row after six in the morning.
    return row.seq == seq && row.day_of_week == weekday;
  });
  return row ? std::optional(*row) : std::nullopt;
}

std::optional<int64_t> GetChongzhiBySeq(int seq) {
  const std::optional<WeekdayStageRow> row = GetWeekdayStageRow(seq);
  return row ? std::optional(row->need_total_chongzhi) : std::nullopt;
}

std::vector<ItemDataWrapper> GetItemListBySeq(int seq) {
  const std::optional<WeekdayStageRow> row = GetWeekdayStageRow(seq);
  return row ? GiftContents(row->reward_item) : std::vector<ItemDataWrapper>{};
}

uint32_t GetRechargeFetchFlag() {
  return Read(&SCChongZhiInfo::daily_total_chongzhi_fetch_reward_flag);
}

bool CanGetRechargeTotalDailyReward() {
  const std::optional<int64_t> total = GetTotalRecharge();
  if (!total) return false;
  for (int seq = 0; seq < kWeekdayStages; ++seq) {
    const std::optional<int64_t> need = GetChongzhiBySeq(seq);
    // The stage's seq, 0 to 3, is both the row key and the claim bit, with no offset between them.
    if (need && *need <= *total && !HasBit(GetRechargeFetchFlag(), seq)) return true;
  }
  return false;
}

std::optional<ClaimState> StageState(int seq) {
  const std::optional<int64_t> total = GetTotalRecharge();
  const std::optional<int64_t> need = GetChongzhiBySeq(seq);
  if (!total || !need) return std::nullopt;
  // The claim bit comes first: a claimed stage stays claimed whatever the total says.
  if (HasBit(GetRechargeFetchFlag(), seq)) return ClaimState::kClaimed;
  return *need <= *total ? ClaimState::kClaim : ClaimState::kTopUp;
}

int FirstUnclaimedStagePage() {
  for (int seq = 0; seq < kWeekdayStages; ++seq) {
    // Stages count from 0 and pages from 1: with bits 0 and 1 set, stage 2 is the first unclaimed
    // and page 3 is returned. Before a record the bits read clear, which gives page 1.
    if (!HasBit(GetRechargeFetchFlag(), seq)) return seq + 1;
  }
  return 1;
}

// ---- The daily first-recharge series ----

int CycleDay(int open_server_day) {
  if (open_server_day <= 0) return 0;
  // The remainder of the cycle's last day is 0 and is turned back into 8: day 8 gives 8, day 9
  // gives 1 and day 16 gives 8.
  const int day = open_server_day % kCycleDays;
  return day == 0 ? kCycleDays : day;
}

std::optional<DailyFirstRechargeRow> GetCurDayDailyRechargeReward(int type) {
  const int day = CycleDay(TimeCtrl::GetCurOpenServerDay());
  const auto table = ConfigManager::GetAutoConfig<FirstRechargeTable>();
  const auto& rows = table->daily_chongzhi_reward;
  const DailyFirstRechargeRow* row = FindIf(rows, [&](const DailyFirstRechargeRow& row) {
    return row.opengame_day == day && row.daily_first_chongzhi_type == type;
  });
  return row ? std::optional(*row) : std::nullopt;
}

bool GetDailyRechargeFetchFlag(int type) {
  return HasBit(Read(&SCChongZhiInfo::daily_total_chongzhi_fetch_reward_flag), type);
}

int GetDailyRechargeTotalDays() { return Read(&SCChongZhiInfo::total_chongzhi_day_count); }

bool GetIsHasRechargeDailyReward() {
  if (!HasRecord()) return false;
  const int64_t today = Read(&SCChongZhiInfo::today_recharge);
  for (int type = 1; type <= kDailyFirstTypes; ++type) {
    // Two kinds of reward can answer yes: first today's amounts by type, then the rewards by
    // number of days.
    const std::optional<DailyFirstRechargeRow> row = GetCurDayDailyRechargeReward(type);
    if (row && row->need_total_chongzhi <= today && !GetDailyRechargeFetchFlag(type)) return true;
  }
  const int rows = static_cast<int>(
      ConfigManager::GetAutoConfig<FirstRechargeTable>()->total_chongzhi_reward.size());
  const uint32_t days_fetched = Read(&SCChongZhiInfo::daily_day_chongzhi_fetch_reward_flag);
  // The smaller count bounds the loop: 5 rows and 9 days check days 1 to 5. The day is its own bit
  // number, so days from 32 on have no bit in the word and are passed over.
  for (int day = 1; day <= std::min(rows, GetDailyRechargeTotalDays()); ++day) {
    if (day < kFlagBits && !HasBit(days_fetched, day)) return true;
  }
  return false;
}

void RegisterUnlockConditions(Scope& scope) {
  struct Rule {
    std::string_view name;
    bool (*open)();
  };
  // Captureless lambdas convert to plain function pointers, which lets the rules sit in a constant
  // table.
  static constexpr Rule kRules[] = {
      {FunName::ShouChong, [] { return AnyFirstRechargeLeft(); }},
      {FunName::RechargeAgain, [] { return AgainState() != kClaimed; }},
      {FunName::RechargeThird, [] { return AgainState() == kClaimed && ThirdState() != kClaimed; }},
      {FunName::InvestPlan, [] { return true; }},
      {FunName::DailyRecharge, [] { return true; }},
      {FunName::DailyTotalRecharge, [] { return true; }},
  };
  for (const Rule& rule : kRules) {
    // The scope takes what Register returns, so the conditions last as long as it does. The
    // function pointer is copied into the callback, which therefore does not refer to the loop
    // variable.
    scope += FunOpen::Instance().special_rules.conditions.Register(
        std::string(rule.name), [open = rule.open](const FunOpenRow&) {
          // HasRecord() has to come before open(): without a record the repeat state reads 0,
          // which is not claimed and would open the function.
          return OpenIf(RechargeData::IsOpenRecharge() && HasRecord() && open());
        });
  }
}

}  // namespace corvanth::RechargeRewardData
