/*
 * Answers questions about prayer from the last stored VIP record, the role's level and the config
 * table. Until a record arrives info_ is empty, and each method here that reads it has its own
 * fallback.
 */
#include "features/commerce/qifu/qifu_data.h"

#include "base/maths.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "player/vip/vip_data.h"

namespace corvanth {

std::vector<QiFuCell> QiFuData::GetWelfareQiFuDataList() const {
  if (!info_) return {};
  return {{.index = 1,
           .free_buycoin_time = info_->last_free_buycoin_timestamp,
           .gold_buy_times = info_->gold_buycoin_times,
           .qifu_reward_mutiple = info_->qifu_reward_mutiple},
          {.index = 2,
           .gold_buy_times = info_->gold_buyyuanli_times,
           .qifu_reward_mutiple = info_->qifu_reward_mutiple}};
}

// A number past the rows is lowered by one only, not to the last row.
std::optional<QiFuCostRow> QiFuData::GetWelfareQiFuBuyCost(int number) const {
  const std::vector<QiFuCostRow>& rows = table_->qifu_cost;
  // With 10 rows, 11 is looked up as 10 but 12 as 11, which finds a row only if some range covers
  // 11.
  if (number > std::ssize(rows)) --number;
  const QiFuCostRow* row = FindIf(rows, [number](const QiFuCostRow& each) {
    return each.min_buy_times <= number && number <= each.max_buy_times;
  });
  return row ? std::optional(*row) : std::nullopt;
}

int64_t QiFuData::GetWelfareQiFuExpReward() const {
  const QiFuRewardRow* row =
      FindBy(table_->qifu_reward, &QiFuRewardRow::level, RoleData::Vo().level);
  return row ? row->exp : 0;
}

int64_t QiFuData::GetWelfareQiFuCoinReward() const {
  return table_->other.empty() ? 0 : table_->other.front().qifu_coin_num;
}

bool QiFuData::IsFreeNow() const {
  // The comparison is strict: at the stamped second itself the prayer is not yet free, and without
  // a record the answer is false.
  return info_ && TimeCtrl::GetServerSeconds() > info_->last_free_buycoin_timestamp;
}

int QiFuData::RemainQifuTime() const {
  // With no record yet, none count as used: a limit of 5 gives 5, and 3 after two purchases.
  return VipPower::GetParam(VipPowerId::pray_exp_times) - (info_ ? info_->gold_buyyuanli_times : 0);
}

}  // namespace corvanth
