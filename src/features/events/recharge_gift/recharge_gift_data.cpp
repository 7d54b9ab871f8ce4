#include "features/events/recharge_gift/recharge_gift_data.h"

#include <algorithm>

#include "base/bit.h"
#include "base/maths.h"
#include "framework/time_ctrl.h"

namespace corvanth {
namespace {

// The smallest seq whose state is 0, or 0 when every seq's is 1.
template <typename Model>
int FirstTierAtZero(const Model& model) {
  for (int seq = 0; seq < bit::kFlagBits; ++seq) {
    if (model.GetRewardState(seq) == 0) return seq;
  }
  return 0;
}

}  // namespace

bool TierBit(uint32_t word, int seq) {
  return seq >= 0 && seq < bit::kFlagBits && HasBit(word, seq);
}

int ChargeGiftData::GetRewardState(int seq) const {
  return TierBit(info->chongzhi_haoli_fetch_reward_flag, seq) ? 1 : 0;
}

int ChargeGiftData::GetCompleteState(int seq) const {
  return TierBit(info->chongzhi_haoli_can_fetch_reward_flag, seq) ? 1 : 0;
}

int ChargeGiftData::GetSelectIndex() const { return FirstTierAtZero(*this); }

std::vector<RechargeGiftTier> ChargeGiftData::GetRechargeGiftList() const {
  std::vector<RechargeGiftTier> tiers;
  for (const RechargeGiftRow& row :
       RowsOfPeriod(table_->recharge_get_gift, TimeCtrl::GetCurOpenServerDay())) {
    tiers.push_back({.row = row,
                     .item_flag = GetCompleteState(row.seq) == 1,
                     .temp_flag2 = GetRewardState(row.seq) == 1,
                     .amount = row.chongzhi_edu});
  }
  std::ranges::stable_sort(tiers, [](const RechargeGiftTier& a, const RechargeGiftTier& b) {
    if (a.temp_flag2 != b.temp_flag2) return !a.temp_flag2;
    return a.item_flag && !b.item_flag;
  });
  return tiers;
}

// The plain rule counts every granted tier whose amount is reached, fetched or not: the dot would
// then stay lit after the last reward was taken, pointing at nothing left to fetch. A fetched tier
// does not count here, though its grant stays set.
int ChargeGiftData::GetRemindChargeGiftNum() const {
  for (const RechargeGiftTier& tier : GetRechargeGiftList()) {
    if (tier.item_flag && !tier.temp_flag2 && info->chongzhi_haoli_count >= tier.amount) return 1;
  }
  return 0;
}

int ChargeGiftTwoData::GetRewardState(int seq) const {
  return TierBit(info->reward_can_fetch_flag, seq) ? 1 : 0;
}

int ChargeGiftTwoData::GetCompleteState(int seq) const {
  return TierBit(info->reward_fetch_flag, seq) ? 1 : 0;
}

int ChargeGiftTwoData::GetSelectIndex() const { return FirstTierAtZero(*this); }

std::vector<RechargeGiftTier> ChargeGiftTwoData::GetRechargeGiftList() const {
  std::vector<RechargeGiftTier> tiers;
  for (const RechargeGiftRow& row :
       RowsOfPeriod(table_->danbi_chonghzi2, TimeCtrl::GetCurOpenServerDay())) {
    tiers.push_back({.row = row,
                     .item_flag = GetRewardState(row.seq) == 1,
                     .temp_flag2 = GetCompleteState(row.seq) == 1,
                     .amount = row.need_chongzhi_num});
  }
  return tiers;
}

int ChargeGiftTwoData::GetRemindChargeGiftNum() const {
  for (const RechargeGiftTier& tier : GetRechargeGiftList()) {
    if (tier.item_flag && !tier.temp_flag2) return 1;
  }
  return 0;
}

}  // namespace corvanth
