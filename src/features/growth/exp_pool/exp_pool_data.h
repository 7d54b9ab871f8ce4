#pragma once

#include <cstdint>
#include <vector>

#include "base/fields.h"
#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/exp_pool_table.h"

namespace corvanth {

// The experience pool of the server's first three days.
class ExpPoolData : public Singleton<ExpPoolData> {
 public:
  static constexpr const char* kSecondCopyLog = "[ExpPoolData] attempt to create singleton twice!";

  // The pool lasts while the server's open day is below this.
  static constexpr int kLastDayBefore = 4;

  void setTotalExp(int64_t value) { total_exp_ = value; }
  // Below 0 when there is no pool to claim.
  int64_t getTotalExp() const { return total_exp_; }
  const std::vector<ExpPoolRow>& GetOrginalExp() const { return table_->exp_pool; }
  int GetRewardLevel() const;
  // 00:00 local time on the third day after the server's real start, in server seconds.
  static double GetExppoolEndTime();

 private:
  int64_t total_exp_ = -1;
  Table<OpenGameActivityTable> table_;
};

}  // namespace corvanth
