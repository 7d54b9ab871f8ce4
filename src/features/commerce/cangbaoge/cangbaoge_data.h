#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/treasure_house_table.h"
#include "protocol/cangbaoge.h"
#include "protocol/common_struct.h"

namespace corvanth {

// A discount as its badge shows it: 7.5 is 7 and 5.
struct ShopDiscount {
  int whole = 0;
  int tenths = 0;
  bool operator==(const ShopDiscount&) const = default;
};

// The treasure pavilion as the server last told it, and its rules.
class CangBaoGeData : public Singleton<CangBaoGeData> {
 public:
  static constexpr int kFreeGift = 0;
  static constexpr int kPurchases = 2;  // Seq 1 and 2.
  static constexpr int kLastDay = 7;

  Mirror<SCTreasureHouseInfo> info;  // CangBaoGeCtrl registers it.

  int64_t GetChonZhiNum() const { return info->first_chongzhi_time; }
  int GetOpenDay() const { return info->interval_days; }
  // 1 when the offer of that seq is taken today.
  int GetRewardState(int seq) const;

  std::vector<const TreasureHouseRow*> GetCfgByDay(int day) const;
  // Today's row of that seq, or null.
  const TreasureHouseRow* TodayRow(int seq) const;
  // Seq 0: the gift's items. Any other: the first item of each purchase, in seq order.
  std::vector<ItemDataWrapper> GetDalyReward(int seq) const;
  // -1 for a seq that today lacks.
  int64_t GetPriceGold(int seq) const;
  ShopDiscount GetShopDiscount(int seq) const;

  // The day of the first top-up is day 1, the next calendar day day 2; 0 before it.
  int GetOpenGeDay() const;
  // Whether the pavilion is open by the record and the clock, in a build that may show it.
  bool IsOpenByRecord() const;
  // Something of today's is still to take.
  bool HasSomethingLeft() const;
  // The time left until the device's next midnight, as "1h 30m".
  std::string GetUpdateTime() const;
  static std::string RefreshText(int hour, int minute);

 private:
  Table<TreasureHouseTable> table_;
};

}  // namespace corvanth
