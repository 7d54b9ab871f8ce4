#pragma once

#include <cstdint>

#include "base/token.h"

namespace corvanth {

// The recharge rewards as the role's top-up record carries them: the first-recharge tiers, the
// repeat and third rewards, and the day counts and claim bits of the daily rewards. Nothing is
// kept here; every answer reads the server's last record, and before it every bit reads clear
// and every count 0.
namespace RechargeRewardData {

inline constexpr int kFirstRechargeTiers = 3;
// The repeat and third rewards' states.
inline constexpr int kNotReached = 0;
inline constexpr int kClaimable = 1;
inline constexpr int kClaimed = 2;

bool HasRecord();
// Tier t, 1 to 3: bit t of the first-recharge flags.
bool IsFirstRechargeFetched(int tier);
int AgainState();
int ThirdState();
// Days with a recharge, for the daily first-recharge series.
int GetDailyRechargeTotalDays();
// Days with a recharge, for the recharge-days rewards.
int GetDailyTotalRechargeTotalDay();
// Bit i of the daily first-recharge word.
bool GetDailyRechargeFetchFlag(int type);
// Bit n of the recharge-days claims.
bool GetTotalRechargeTotalDayFetchRewardFlag(int n);

// The unlock conditions of the functions that read the record, for as long as the scope lives: each
// opens only while recharge is on and the server's record is there,, the first recharge while a
// tier is still to be claimed, the repeat reward until it is claimed and the third after it.
void RegisterUnlockConditions(Scope& scope);

}  // namespace RechargeRewardData
}  // namespace corvanth
