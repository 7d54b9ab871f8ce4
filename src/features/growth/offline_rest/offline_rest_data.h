#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/singleton.h"
#include "features/growth/offline_rest/rest_table.h"
#include "protocol/offline_rest.h"

namespace corvanth {

// The offline rest that the server keeps for the role, and the rules read from it: the count of
// offline-time items that still fits, whether a use passes the cap, and when the hang-up
// efficiency may show.
class OfflineRestData : public Singleton<OfflineRestData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[OfflineRestData] Attemp to create a singleton twice !";

  // The most offline rest time a role can hold, in seconds (20 hours).
  static constexpr int64_t OfflineTotalTime = 72000;
  // Below this much time left, the player is told at login.
  static constexpr int64_t kLowTimeSeconds = 18000;
  static constexpr int kTwoHourItem = 22536;
  static constexpr int kFiveHourItem = 22537;
  // The efficiency shows this long after hang-up starts, and until this long after a message.
  static constexpr double kEfficiencyDelay = 60;

  void SetOfflineRestData(const SCOfflineRestInfo& message, double now);
  const SCOfflineRestInfo& Info() const { return info_; }

  int64_t GetRemainOfflineRestTime() const { return info_.remain_offline_rest_time; }
  int64_t GetExpPerMinute() const { return info_.get_exp_per_minute; }
  int64_t GetExpPerMinutePankValue() const { return info_.get_exp_per_minute_pank_value; }
  int GetOfflineRestLimitLevel() const;
  int GetHangBeginCalcTime() const;

  // The seconds one item adds, for the two offline-time items.
  static std::optional<int64_t> IsOfflineItem(int item_id);
  // "1h0m0s": hours when above 0, minutes when above 0 or after hours, seconds always.
  static std::string GetTimeStr(int64_t seconds);
  // For an offline-time item, how many still fit under the cap (0 when not one does); else 1.
  int64_t NeedUserNum(int item_id) const;
  // True when `count` of an offline-time item would take the time above the cap.
  bool IsOverstep(int item_id, int64_t count) const;

  void SetStartGuajiTime(double now) { start_guaji_time_ = now; }
  bool CanShowGuaJiEfficiency(double now) const;

 private:
  SCOfflineRestInfo info_;
  double start_guaji_time_ = 0;        // Frame time.
  double update_guaji_data_time_ = 0;  // Frame time of the last message.
  Table<RestTable> table_;
};

}  // namespace corvanth
