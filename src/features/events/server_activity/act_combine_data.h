#pragma once

#include <cstdint>
#include <optional>

#include "features/events/server_activity/server_activity_tables.h"
#include "framework/tables/config_manager.h"

namespace corvanth {

struct ActivityLeftTime;

// The sub-activities of the merged server's celebration.
namespace CSActSubType {
inline constexpr int REQ_INFO = 0;
inline constexpr int CSA_SUB_TYPE_LOGIN_REWARD = 1;
inline constexpr int CSA_SUB_TYPE_COLLECT_WORD = 2;
inline constexpr int CSA_SUB_TYPE_CONSUME = 3;
inline constexpr int CSA_SUB_TYPE_DOUBLE_EXP = 4;
inline constexpr int CSA_SUB_TYPE_GUILD_BATTLE1 = 5;
inline constexpr int CSA_SUB_TYPE_GUILD_BATTLE2 = 6;
inline constexpr int CSA_SUB_TYPE_PANIC_BUY = 7;
inline constexpr int CSA_SUB_TYPE_LIMIT_BUY = 8;
inline constexpr int CSA_SUB_TYPE_FB_DOUBLE = 9;
inline constexpr int CSA_SUB_TYPE_RECHARGE_RANK = 10;
inline constexpr int CSA_SUB_TYPE_RECHARGE_CHOU = 11;
inline constexpr int TYPE_MAX = 12;
}  // namespace CSActSubType

// The merged server's celebration: so far, when each of its sub-activities ends, which the events
// hall's pages show as their end. The celebration's records, its sub-activities' states and the
// rows of its pages join this model with the celebration itself.
class ActCombineData {
 public:
  // The last row of the sub-activity's times; null without one.
  const CombineActTimeRow* GetCombineActTimeConfig(int sub_type) const;
  // Server seconds: the row's end hour and minute, local, on its end day counted from the day of
  // the merge as day 1. 0 without the row or without a merge.
  int64_t GetCombineActEndTime(int sub_type) const;
  // Until that end, never below 0; none when the end is unknown.
  std::optional<ActivityLeftTime> GetCombineActTimeLeft(int sub_type) const;

 private:
  Table<CombineActivityTable> table_;
};

}  // namespace corvanth
