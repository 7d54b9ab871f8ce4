#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/token.h"
#include "framework/tables/recharge_reward_tables.h"
#include "framework/tables/recharge_table.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"

namespace corvanth {

// The sheets of chongzhireward_auto that the rewards read.
using RechargeRewardSheets = RechargeRewardTable;

// One reward for the days with a top-up, of the role's band.
struct RechargeDayEntry {
  int fetch_flag = -1;  // -1 not reached, 0 to claim, 1 claimed.
  ItemDataWrapper reward_item;
  int total_recharge_day = 0;
};

// The recharge rewards: the top-up record that the server keeps, read against their tables. It
// decides nothing; before the first record no reward can be claimed, every bit reads clear and
// every count 0.
namespace RechargeRewardData {

inline constexpr int kFirstRechargeTiers = 3;
inline constexpr int kDailyTotalTiers = 3;
inline constexpr int kWeekdayStages = 4;
inline constexpr int kDailyFirstTypes = 3;
inline constexpr int kCycleDays = 8;
// A weekday's stages run from six in the morning to six the next.
inline constexpr int64_t kWeekdayShift = 6 * 3600;
// The repeat and third rewards' states.
inline constexpr int kNotReached = 0;
inline constexpr int kClaimable = 1;
inline constexpr int kClaimed = 2;

bool HasRecord();

// What a reward's button offers: to top up while it is out of reach, to claim it, or nothing once
// it was claimed.
enum class ClaimState { kTopUp, kClaim, kClaimed };

// ---- Level bands ----
// The band of a level among bands in ascending order: the highest not above it, the first for a
// level below them all, and none at or above the last, which only closes the table.
std::optional<int> FindBand(std::span<const int> bands, int level);

// ---- First-recharge tiers (1 to 3) ----
// Bit t of the first-recharge flags.
bool IsFirstRechargeFetched(int tier);
std::optional<int64_t> GetFirstRechargeNeedGold(int tier);
// The highest tier's amount; nothing without tiers.
std::optional<int64_t> GetFirstRechargeMaxNeedGold();
std::optional<FirstRechargeRow> GetFirstRechargeRow(int tier);
// A copy of the tier's rewards for the role's base profession; tier 1's second reward comes with
// one star.
std::vector<ItemDataWrapper> GetFirstRechargeRewardData(int tier);
// A tier whose amount the lifetime top-up reaches is not claimed yet.
bool CanGetFirstRechargeReward();
// A tier without a row is never reached.
ClaimState FirstRechargeState(int tier);
// The lowest tier not claimed yet, reached or not; `shown` once all are claimed.
int ChooseFirstRechargeTier(int shown);

// ---- The repeat and third rewards ----
int AgainState();
int ThirdState();
bool CanGetRechargeAgainReward();
bool CanGetRechargeThirdReward();
// 0 not reached, 1 to claim, 2 claimed; any other state is out of reach.
ClaimState OnceRewardState(int state);
// The contents of their gifts.
std::vector<ItemDataWrapper> GetZaiRechargeExtraReward();
std::vector<ItemDataWrapper> GetSanRechargeExtraReward();

// ---- Daily total top-up tiers (1 to 3) and the days with a top-up, by the role's band ----
// Nothing for a tier that the role's band lacks: such a tier cannot be reached.
std::optional<DailyTotalRechargeRow> GetDailyTotalRechargeReward(int tier);
// Bit seq of the daily tiers' claims.
bool GetTotalRechargeFetchRewardFlag(int seq);
std::vector<RechargeDayEntry> GetDailyTotalRechargeRightReward();
int GetTotalRechargeTotalDay();
// Bit n of the recharge-days claims.
bool GetTotalRechargeTotalDayFetchRewardFlag(int n);
// A daily tier is reached and unclaimed, or a recharge-days reward is there to claim.
bool GetDailyTotalRechargeRemind();
// Today's top-up against the tier's row: a tier that the band lacks is out of reach.
ClaimState DailyTierState(int tier);
// The lowest tier to claim; nothing while none is.
std::optional<int> LowestClaimableDailyTier();

// ---- Weekday cumulative stages (0 to 3) ----
// 0 for Sunday to 6 for Saturday, of the server time less six hours, in local time.
int WeekdayOf(int64_t server_seconds);
// What the stages count; nothing without a record.
std::optional<int64_t> GetTotalRecharge();
std::optional<WeekdayStageRow> GetWeekdayStageRow(int seq);
std::optional<int64_t> GetChongzhiBySeq(int seq);
std::vector<ItemDataWrapper> GetItemListBySeq(int seq);
uint32_t GetRechargeFetchFlag();
bool CanGetRechargeTotalDailyReward();
// Nothing without the record or without today's row for the stage.
std::optional<ClaimState> StageState(int seq);
// The page (from 1) of the first stage not claimed yet; page 1 once all are.
int FirstUnclaimedStagePage();

// ---- The daily first-recharge series ----
// 1 to 8 for an open-server day from 1, then again; 0 for none.
int CycleDay(int open_server_day);
std::optional<DailyFirstRechargeRow> GetCurDayDailyRechargeReward(int type);
// Bit i of the series' word, which the weekday stages share.
bool GetDailyRechargeFetchFlag(int type);
int GetDailyRechargeTotalDays();
bool GetIsHasRechargeDailyReward();
// The series has no window, icon or caller left. So its cycle day is asked through CycleDay, and
// there is no getter of the day rewards' flag word, of the extra reward item or of the gift of one
// special day (whose sheet ships no rows): each would be code that nothing reads.

// The unlock conditions of the functions that read the record, for as long as the scope lives: each
// opens only while recharge is on and the server's record is there, the first recharge while a
// tier is still to be claimed, the repeat reward until it is claimed and the third after it.
void RegisterUnlockConditions(Scope& scope);

}  // namespace RechargeRewardData
}  // namespace corvanth
