#pragma once

#include <optional>
#include <vector>

#include "base/token.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/love_stamp_table.h"
#include "protocol/attribute.h"
#include "protocol/love_stamp.h"

namespace corvanth {

// The couple's love stamp: seven levels of ten stars, each star bought with stamp score, and the
// appearance that each level unlocks and the role wears.
class LoveStamp {
 public:
  static constexpr int kStarsPerLevel = 10;

  LoveStamp();

  Mirror<SCLoveStampSendAllInfo> info;
  // Who wears which appearance; the main role's own record follows it.
  Mirror<SCLoveStampImgInfo> worn;

  int Level() const { return info->love_stamp_level; }
  int Star() const { return info->love_stamp_star; }
  int GetLoveMarkCurrentTotalStar() const;
  // Null for a total star without a row.
  const LoveStampRow* GetRowByTotalStar(int total_star) const;
  Attribute GetAttrByTotalStar(int total_star) const;
  int64_t GetNeedByTotalStar(int total_star) const;
  int64_t GetCostByTotalStar(int total_star) const;
  int GetMaxLoveMarkTotalStar() const;
  int GetMaxLoveMarkLevel() const;
  // 0 for a level that unlocks none.
  int GetLoveMarkImgIDByLevel(int level) const;
  const std::vector<LoveStampImgRow>& GetImgAllInfo() const { return table_->img; }
  // 1 while the own score pays the current star, 0 at the last star or short of score.
  int GetLoveMarkRemind() const;
  // The bar's fill in per cent; a star without a need shows empty rather than dividing by zero.
  static double ProgressPercent(int64_t progress, int64_t need);

  static void SendLoveStampUpStarReq(int type, int param1 = 0);

 private:
  void OnWorn(const SCLoveStampImgInfo& info) const;

  Table<LoveStampTable> table_;
  Scope scope_;
};

}  // namespace corvanth
