#include "player/unlock/special_rules.h"

#include "base/maths.h"
#include "base/text.h"
#include "framework/constants/fun_name.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/values/vo_store.h"
#include "protocol/activity_type.h"

namespace corvanth {
namespace {

constexpr std::string_view kActivityMark = "activity_";

// The functions whose condition comes from a feature.
constexpr std::string_view kAwaitCondition[] = {
    FunName::HusongTask,     FunName::GuildTask,          FunName::ShouChong,
    FunName::RechargeAgain,  FunName::RechargeThird,      FunName::InvestPlan,
    FunName::DailyRecharge,  FunName::DailyTotalRecharge, FunName::FanliActivity,
    FunName::SuperVip,       FunName::SuperGift,          FunName::ExpPool,
    FunName::ShengLingEquip,
};

FunState Unless(bool passes, std::string_view tip_key = {}) {
  if (passes) return {};
  return FunState::Locked(tip_key.empty() ? "" : Lang("Common", tip_key));
}

FunState InGuild(const FunOpenRow&) {
  return Unless(VoStore::MainRole().guild_id != 0, "PleaseJoinGuild");
}

FunState Married(const FunOpenRow&) {
  return Unless(VoStore::MainRole().lover_uid > 0, "NotMarry");
}

FunState RechargeIsOn(const FunOpenRow&) {
  return Unless(GLOBAL_CONFIG().param_list.switch_list.open_chongzhi);
}

FunState InPaidBuild(const FunOpenRow&) {
  return Unless(!IS_AUDIT_VERSION() && !IS_FREE_VERSION());
}

FunState OnHomeServer(const FunOpenRow&) { return Unless(!IS_ON_CROSSSERVER()); }

}  // namespace

SpecialRules::SpecialRules() {
  const std::pair<std::string_view, Condition> own[] = {
      {FunName::GuildJianXian, InGuild},   {FunName::GuildShenshou, InGuild},
      {FunName::MarryFB, Married},         {FunName::Recharge, RechargeIsOn},
      {FunName::BossVip, InPaidBuild},     {FunName::RechargeVip, InPaidBuild},
      {FunName::FuBenPanel, OnHomeServer},
  };
  for (const auto& [name, condition] : own) {
    own_conditions_ += conditions.Register(std::string(name), condition);
  }
}

FunState SpecialRules::Check(const FunOpenRow& row, bool skip_live_checks) const {
  if (const size_t mark = row.name.find(kActivityMark); mark != std::string::npos) {
    if (skip_live_checks) return {};
    const int type = ParseInt(row.name.substr(mark + kActivityMark.size())).value_or(0);
    if (!IsActivityAvailable(type)) return FunState::Locked();
  }
  if (row.name == FunName::HusongTask && skip_live_checks) return {};
  if (row.name == FunName::GuildTask && !InGuild(row)) return InGuild(row);
  if (const Condition* condition = conditions.Find(row.name)) return (*condition)(row);
  return Unless(!Contains(kAwaitCondition, row.name));
}

bool SpecialRules::IsActivityAvailable(int type) const {
  using namespace ACTIVITY_TYPE;
  const bool is_standing = type >= PAIMINGJINGJICHANG && type < OPEN_SERVER;
  return type == HUSONG || type == QUESTION || is_standing || activity_is_available.Any(type);
}

}  // namespace corvanth
