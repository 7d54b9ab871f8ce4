#pragma once

#include <cstdint>
#include <vector>

#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/recharge_gift_table.h"
#include "protocol/common_struct.h"
#include "protocol/recharge_gift.h"

namespace corvanth {

// A listed tier with its two marks: granted by the server, and fetched.
struct RechargeGiftTier {
  RechargeGiftRow row;
  bool item_flag = false;   // May be fetched.
  bool temp_flag2 = false;  // Fetched.
  int64_t amount = 0;       // The top-up that it asks for.
};

// A tier's bit of a flag word; false for a seq that names no bit.
bool TierBit(uint32_t word, int seq);

// The recharge gift: tiers of the total topped up while it runs.
class ChargeGiftData : public Singleton<ChargeGiftData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[ChargeGiftData] attempt to create singleton twice!";

  Mirror<SCRAChongZhiHaoLiInfo> info;  // ChargeGiftCtrl registers it.

  int GetRewardState(int seq) const;    // The fetched bit.
  int GetCompleteState(int seq) const;  // The may-fetch bit.
  // The first tier not fetched, or 0 when every one is.
  int GetSelectIndex() const;
  // Not fetched first, and of those the ones that may be fetched.
  std::vector<RechargeGiftTier> GetRechargeGiftList() const;
  // 1 for a listed tier that is granted, reached and not fetched yet.
  int GetRemindChargeGiftNum() const;

 private:
  Table<RechargeGiftTable> table_;
};

// The single-recharge rebate: tiers of one top-up, in the sheet's order.
class ChargeGiftTwoData : public Singleton<ChargeGiftTwoData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[ChargeGiftTwoData] attempt to create singleton twice!";

  Mirror<SCRADanbiChongzhi2Info> info;  // ChargeGiftTwoCtrl registers it.

  int GetRewardState(int seq) const;    // The may-fetch bit.
  int GetCompleteState(int seq) const;  // The fetched bit.
  // The first tier not granted yet, or 0 when every one is.
  int GetSelectIndex() const;
  std::vector<RechargeGiftTier> GetRechargeGiftList() const;
  // 1 for a listed tier that may be fetched and is not.
  int GetRemindChargeGiftNum() const;

 private:
  Table<RechargeGiftTable> table_;
};

}  // namespace corvanth
