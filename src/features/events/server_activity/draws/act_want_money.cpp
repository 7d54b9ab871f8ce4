/*
 * Looks up the recharge draw's waiting tier by the server's reward_state and raises its reminder
 * when the role's recharge reaches that tier.
 */
#include "features/events/server_activity/draws/act_want_money.h"

#include <algorithm>

#include "player/activity/activity_data.h"

namespace corvanth {

const WantMoneyTierRow* ActWantMoneyData::GetChongzhiWantMnoeyCfg(int reward_state) const {
  const std::vector<WantMoneyTierRow>& tiers = table_->chongzhi_want_money;
  // Of rows that share a key the first is returned, as a pointer into the table itself.
  const auto tier = std::ranges::find(tiers, reward_state, &WantMoneyTierRow::reward_state);
  return tier == tiers.end() ? nullptr : &*tier;
}

int ActWantMoneyData::GetWantGoldRemindNum() const {
  if (!ActivityData::Instance().GetActivityIsOpen(HallDrawType::RAND_TOTAL_CHONGZHI_WANT_MONEY)) {
    return 0;
  }
  const SCRATotalChongzhiWantMoneyInfo* record = GetChongzhiWantmoneyInfo();
  if (!record) return 0;
  const WantMoneyTierRow* tier = GetChongzhiWantMnoeyCfg(record->reward_state);
  // A total equal to charged is enough: 100 against 100 gives 1, 99 gives 0.
  return tier && record->history_chongzhi >= tier->charged ? 1 : 0;
}

}  // namespace corvanth
