/*
 * Answers questions about top-ups from VipData's mirror, keeping "not told yet" apart from an
 * amount of zero.
 */
#include "player/vip/money_path.h"

#include "player/vip/vip_data.h"

namespace corvanth::MoneyPath {
namespace {

const Mirror<SCChongZhiInfo> kNoRecord;

// Null covers both a missing VipData and a record not yet received, so the getters need only one
// test.
const Mirror<SCChongZhiInfo>* Received() {
  const VipData* data = VipData::TryInstance();
  return data && data->recharge.Received() ? &data->recharge : nullptr;
}

}  // namespace

// The reference is valid in either case: kNoRecord serves while there is no VipData.
const Mirror<SCChongZhiInfo>& Record() {
  const VipData* data = VipData::TryInstance();
  return data ? data->recharge : kNoRecord;
}

std::optional<int64_t> HistoryRecharge() {
  const Mirror<SCChongZhiInfo>* record = Received();
  return record ? std::optional((*record)->history_recharge) : std::nullopt;
}

std::optional<int> HistoryRechargeCount() {
  const Mirror<SCChongZhiInfo>* record = Received();
  return record ? std::optional((*record)->history_recharge_count) : std::nullopt;
}

bool IsSuperVip() {
  const VipData* data = VipData::TryInstance();
  return data && HistoryRecharge().value_or(0) >= data->SuperVipActiveMoney();
}

}  // namespace corvanth::MoneyPath
