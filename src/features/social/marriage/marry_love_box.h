#pragma once

#include <vector>

#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/love_box_table.h"
#include "protocol/common_struct.h"
#include "protocol/marry_love_box.h"

namespace corvanth {

// The love boxes: the one the lover gave the player, the one the player gave, their claims, and
// how long each still lasts.
class MarryLoveBox {
 public:
  static constexpr double kBoxSeconds = 30 * 86400;

  Mirror<SCLoveboxBuyInfo> buy_info;
  Mirror<SCLoveboxFetchReward> fetch_info;

  const LoveBoxRow* GetBaoXiaInfo(int type) const;
  int Price() const;
  bool Owns() const { return buy_info->lovebox_buy_flag == 1; }
  bool Gave() const { return buy_info->lovebox_buy_loverflag == 1; }
  // Days left of a box bought at that server time; fractions kept, never below 0.
  static double DaysLeft(int64_t bought_at, double now);
  // A box the player gave lasts still: the lover cannot be given another.
  bool GivenBoxLasts(double now) const;
  // The player owns a box with a reward still to claim.
  bool CanBaoXiaRemind() const;

 private:
  Table<LoveBoxTable> table_;
};

}  // namespace corvanth
