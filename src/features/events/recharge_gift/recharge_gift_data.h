#pragma once

#include <cstdint>
#include <vector>

#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "protocol/common_struct.h"
#include "protocol/recharge_gift.h"

namespace corvanth {

// A tier of either recharge gift: its period's last open day, its flag bit and its reward. The
// recharge gift asks for a top-up total (`chongzhi_edu`), the single-recharge rebate for one
// top-up of an amount (`need_chongzhi_num`).
struct RechargeGiftRow {
  int opengame_day = 0;
  int seq = 0;
  int64_t chongzhi_edu = 0;
  int64_t need_chongzhi_num = 0;
  std::vector<ItemDataWrapper> reward_item;
  FIELDS(opengame_day, seq, chongzhi_edu, need_chongzhi_num, reward_item)
};

struct RechargeGiftTable {
  static constexpr TableName kTable{.name = "randactivityconfig_auto", .partial = true};
  std::vector<RechargeGiftRow> recharge_get_gift;
  std::vector<RechargeGiftRow> danbi_chonghzi2;
  FIELDS(recharge_get_gift, danbi_chonghzi2)
};

// A listed tier with its two marks: granted by the server, and fetched.
struct RechargeGiftTier {
  RechargeGiftRow row;
  bool item_flag = false;   // May be fetched.
  bool temp_flag2 = false;  // Fetched.
  int64_t amount = 0;       // The top-up that it asks for.
};

// The tiers of the current period: from the first row whose period has not ended, the rows of
// that period up to the first row of another.
std::vector<RechargeGiftRow> RowsOfPeriod(const std::vector<RechargeGiftRow>& sheet, int open_day);
// A tier's bit of a flag word; false for a seq that names no bit.
bool TierBit(uint32_t word, int seq);

// The recharge gift: tiers of the total topped up while it runs.
class ChargeGiftData {
 public:
  Mirror<SCRAChongZhiHaoLiInfo> info;  // ChargeGiftCtrl registers it.

  int GetRewardState(int seq) const;    // The fetched bit.
  int GetCompleteState(int seq) const;  // The may-fetch bit.
  // Not fetched first, and of those the ones that may be fetched.
  std::vector<RechargeGiftTier> GetRechargeGiftList() const;
  // 1 for a listed tier that is granted, reached and not fetched yet.
  int GetRemindChargeGiftNum() const;

 private:
  Table<RechargeGiftTable> table_;
};

// The single-recharge rebate: tiers of one top-up, in the sheet's order.
class ChargeGiftTwoData {
 public:
  Mirror<SCRADanbiChongzhi2Info> info;  // ChargeGiftTwoCtrl registers it.

  int GetRewardState(int seq) const;    // The may-fetch bit.
  int GetCompleteState(int seq) const;  // The fetched bit.
  std::vector<RechargeGiftTier> GetRechargeGiftList() const;
  // 1 for a listed tier that may be fetched and is not.
  int GetRemindChargeGiftNum() const;

 private:
  Table<RechargeGiftTable> table_;
};

}  // namespace corvanth
