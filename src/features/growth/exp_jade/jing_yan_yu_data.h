#pragma once

#include <cstdint>
#include <optional>

#include "base/singleton.h"
#include "features/growth/exp_jade/exp_jade_table.h"
#include "protocol/exp_jade.h"

namespace corvanth {

// The experience jade: what it stores, what it holds at each level, and today's takes.
class JingYanYuData : public Singleton<JingYanYuData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[JingYanYuData] attempt to create singleton twice!";

  void SetJingYanYuAccumulationExp(const SCExpJadeInfo& message);
  // Absent until the server has said.
  std::optional<int64_t> GetJingYanYuAccumulationExp() const { return exp_jade_store_exp_; }
  void SetJingYanYuNum(int takes) { jingyanyu_num_ = takes; }
  int GetJingYanYuNum() const { return jingyanyu_num_; }
  // The takes at one and a half times, which have their own free allowance.
  void SetJingYanYuVipNum(int takes) { jingyanyu_vipnum_ = takes; }
  int GetJingYanYuVipNum() const { return jingyanyu_vipnum_.value_or(0); }

  // 0 for a level without a row.
  int64_t GetCurLevelExp(int level) const;
  int GetCurLevelReward(int level) const;
  const ExpJadeVipRow* GetVipCurLevelExp(int vip_level) const;
  // Counted from 1.
  const ExpJadeOtherRow* GetJingYanYuOther(int number) const;
  // The stored share of the capacity, 0 to 100; 0 without a capacity.
  double FillPercent(int level) const;

 private:
  const ExpJadeLevelRow* LevelRow(int level) const;

  std::optional<int64_t> exp_jade_store_exp_;
  int jingyanyu_num_ = 0;
  std::optional<int> jingyanyu_vipnum_;
  Table<ExpJadeTable> table_;
};

}  // namespace corvanth
