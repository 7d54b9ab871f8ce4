#include "features/commerce/recharge/recharge_reward_data.h"

#include <string>

#include "base/maths.h"
#include "features/commerce/recharge/recharge_data.h"
#include "framework/constants/fun_name.h"
#include "player/unlock/fun_open.h"
#include "player/vip/money_path.h"

namespace corvanth::RechargeRewardData {
namespace {

const SCChongZhiInfo* Record() {
  const Mirror<SCChongZhiInfo>& record = MoneyPath::Record();
  return record.Received() ? &*record : nullptr;
}

template <typename Field>
Field Read(Field SCChongZhiInfo::*field) {
  const SCChongZhiInfo* record = Record();
  return record ? record->*field : Field{};
}

bool AnyFirstRechargeLeft() {
  for (int tier = 1; tier <= kFirstRechargeTiers; ++tier) {
    if (!IsFirstRechargeFetched(tier)) return true;
  }
  return false;
}

FunState OpenIf(bool open) { return open ? FunState{} : FunState::Locked(); }

}  // namespace

bool HasRecord() { return Record() != nullptr; }

bool IsFirstRechargeFetched(int tier) {
  return HasBit(Read(&SCChongZhiInfo::special_first_chongzhi_fetch_reward_flag), tier);
}

int AgainState() { return Read(&SCChongZhiInfo::zai_chongzhi_fetch_reward_flag); }
int ThirdState() { return Read(&SCChongZhiInfo::third_chongzhi_reward_flag); }
int GetDailyRechargeTotalDays() { return Read(&SCChongZhiInfo::total_chongzhi_day_count); }

int GetDailyTotalRechargeTotalDay() {
  return Read(&SCChongZhiInfo::daily_total_recharge_total_day);
}

bool GetDailyRechargeFetchFlag(int type) {
  return HasBit(Read(&SCChongZhiInfo::daily_total_chongzhi_fetch_reward_flag), type);
}

bool GetTotalRechargeTotalDayFetchRewardFlag(int n) {
  return HasBit(Read(&SCChongZhiInfo::daily_total_recharge_total_day_fetch_reward_flag), n);
}

void RegisterUnlockConditions(Scope& scope) {
  struct Rule {
    std::string_view name;
    bool (*open)();
  };
  static constexpr Rule kRules[] = {
      {FunName::ShouChong, [] { return AnyFirstRechargeLeft(); }},
      {FunName::RechargeAgain, [] { return AgainState() != kClaimed; }},
      {FunName::RechargeThird, [] { return AgainState() == kClaimed && ThirdState() != kClaimed; }},
      {FunName::InvestPlan, [] { return true; }},
      {FunName::DailyRecharge, [] { return true; }},
      {FunName::DailyTotalRecharge, [] { return true; }},
  };
  for (const Rule& rule : kRules) {
    scope += FunOpen::Instance().special_rules.conditions.Register(
        std::string(rule.name), [open = rule.open](const FunOpenRow&) {
          return OpenIf(RechargeData::IsOpenRecharge() && HasRecord() && open());
        });
  }
}

}  // namespace corvanth::RechargeRewardData
