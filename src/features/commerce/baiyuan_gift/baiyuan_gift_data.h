#pragma once

#include <cstdint>
#include <vector>

#include "base/fields.h"
#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/recharge_table.h"
#include "protocol/baiyuan_gift.h"
#include "protocol/common_struct.h"

namespace corvanth {

// The offer's figures, which the recharge rewards' table carries.
using BaiYuanGiftRow = RechargeRewardOtherRow;
using BaiYuanGiftTable = RechargeRewardTable;

// The hundred-yuan offer: bought today or not, as the server last said.
class BaiYuanGiftData : public Singleton<BaiYuanGiftData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[BaiYuanGiftData] attempt to create singleton twice!";

  static constexpr int kShownItems = 5;

  Mirror<SCHundredGiftInfo> info;  // BaiYuanGiftCtrl registers it.

  // An empty row when the table has none.
  BaiYuanGiftRow GetBaiYuanGiftCfg() const;
  int64_t GetRechargeMoney() const { return GetBaiYuanGiftCfg().hundred_recharge; }
  ItemDataWrapper GetRechargeReward() const { return GetBaiYuanGiftCfg().hundred_gift; }
  // What the channel is asked for; 0 when the offer has no price.
  int GetPayMoney() const;
  int GetBaiYuanGiftInfo() const { return info->today_has_buy; }
  bool IsBought() const { return GetBaiYuanGiftInfo() != 0; }
  // The first five of the gift's contents; none for an item that is no plain gift package.
  std::vector<ItemDataWrapper> GetShownItems() const;

 private:
  Table<BaiYuanGiftTable> table_;
};

}  // namespace corvanth
