/*
 * Decides whether a function's condition beyond its trigger holds, and gives the tip if it does
 * not. The constructor registers conditions by function name in the registry that features can add
 * to, and Check looks the row's name up there. Activity rows have to pass IsActivityAvailable
 * first, and a name in kAwaitCondition stays locked while no condition is registered for it. The
 * conditions read live state at each call, so an answer holds only for that moment.
 */
#include "player/unlock/special_rules.h"

#include "base/maths.h"
#include "base/text.h"
#include "framework/constants/fun_name.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/values/vo_store.h"
#include "player/activity/activity_data.h"
#include "player/task/task_data.h"
#include "player/unlock/fun_open.h"
#include "player/vip/money_path.h"
#include "protocol/activity_type.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

constexpr std::string_view kActivityMark = "activity_";

// The functions whose condition comes from a feature.
constexpr std::string_view kAwaitCondition[] = {
    FunName::ShouChong,  FunName::RechargeAgain, FunName::RechargeThird,
    FunName::InvestPlan, FunName::DailyRecharge, FunName::DailyTotalRecharge,
    FunName::SuperVip,   FunName::ExpPool,       FunName::ShengLingEquip,
};

// An empty key gives a lock without a tip; Lang is asked only when there is a key.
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

// Stricter than IsActivityAvailable: only OPEN counts, and an absent ActivityData or status counts
// as not running.
bool IsActivityRunning(int type) {
  const ActivityData* activities = ActivityData::TryInstance();
  const std::optional<ActivityStatus> status =
      activities ? activities->GetActivityStatuByType(type) : std::nullopt;
  return status && status->status == ACTIVITY_STATUS::OPEN;
}

// The rebate stands aside while the opening or the merging of servers has events of its own.
FunState RebateOutsideServerEvents(const FunOpenRow& row) {
  using namespace ACTIVITY_TYPE;
  const bool has_server_events =
      IsActivityRunning(OPEN_SERVER) || IsActivityRunning(COMBINE_SERVER);
  // RechargeIsOn is used for its truth alone, so a refusal here carries no tip.
  return Unless(!has_server_events && RechargeIsOn(row) && !IS_AUDIT_VERSION());
}

// The gift of the opening week goes to those whose top-ups the server has told.
FunState GiftInOpeningWeek(const FunOpenRow&) {
  return Unless(IsActivityRunning(ACTIVITY_TYPE::OPEN_SERVER) && MoneyPath::Record().Received());
}

// A repeatable task's function is offered while none is left today or one can be taken now.
FunState WhileTaskOnOffer(const FunOpenRow& row, int task_type, bool can_accept) {
  if (TaskData::Instance().GetTaskRemainTimes(task_type) == 0 || can_accept) return {};
  return FunState::Locked(FunOpen::GetFunUnOpenCommonTip(row));
}

FunState EscortOnOffer(const FunOpenRow& row) {
  return WhileTaskOnOffer(row, GameEnum::TASK_TYPE_HU,
                          TaskData::Instance().GetIsCanAcceptHusongTask());
}

FunState GuildTaskOnOffer(const FunOpenRow& row) {
  // Membership comes first, so that a role without a guild is told to join one instead of getting
  // the row's common tip.
  if (FunState guild = InGuild(row); !guild) return guild;
  const TaskData& tasks = TaskData::Instance();
  const TaskConfig* task = tasks.GetOneActiveTask(GameEnum::TASK_TYPE_MENG);
  // With no active task the pointer is null, which counts as not acceptable.
  const bool can_accept =
      task && tasks.GetTaskStatus(task->task_id) == GameEnum::TASK_STATUS_CAN_ACCEPT;
  return WhileTaskOnOffer(row, GameEnum::TASK_TYPE_MENG, can_accept);
}

}  // namespace

SpecialRules::SpecialRules() {
  const std::pair<std::string_view, Condition> own[] = {
      {FunName::GuildJianXian, InGuild},
      {FunName::GuildShenshou, InGuild},
      {FunName::MarryFB, Married},
      {FunName::Recharge, RechargeIsOn},
      {FunName::BossVip, InPaidBuild},
      {FunName::RechargeVip, InPaidBuild},
      {FunName::FuBenPanel, OnHomeServer},
      {FunName::HusongTask, EscortOnOffer},
      {FunName::GuildTask, GuildTaskOnOffer},
      {FunName::FanliActivity, RebateOutsideServerEvents},
      {FunName::SuperGift, GiftInOpeningWeek},
  };
  for (const auto& [name, condition] : own) {
    // own_conditions_ is declared after the registry, so it is destroyed first, while `conditions`
    // still exists.
    own_conditions_ += conditions.Register(std::string(name), condition);
  }
}

// Passing the activity test does not open a row yet: a condition registered under the same name
// still has its say.
FunState SpecialRules::Check(const FunOpenRow& row, bool skip_live_checks) const {
  if (row.name.empty()) return FunState::Locked();
  if (const size_t mark = row.name.find(kActivityMark); mark != std::string::npos) {
    if (skip_live_checks) return {};
    // For "activity_27" the mark is found at 0 and the number starts at 9, giving 27; text that is
    // no number gives type 0.
    const int type = ParseInt(row.name.substr(mark + kActivityMark.size())).value_or(0);
    if (!IsActivityAvailable(type)) return FunState::Locked();
  }
  if (row.name == FunName::HusongTask && skip_live_checks) return {};
  if (const Condition* condition = conditions.Find(row.name)) return (*condition)(row);
  // With no condition registered, a row is open unless its name waits for a feature to supply one.
  return Unless(!Contains(kAwaitCondition, row.name));
}

bool SpecialRules::IsActivityAvailable(int type) const {
  using namespace ACTIVITY_TYPE;
  const bool is_standing = type >= PAIMINGJINGJICHANG && type < OPEN_SERVER;
  // Types from PAIMINGJINGJICHANG up to, but not including, OPEN_SERVER pass without a look at
  // their status, as does a type that a hook vouches for.
  if (type == HUSONG || type == QUESTION || is_standing || activity_is_available.Any(type)) {
    return true;
  }
  const ActivityData* activities = ActivityData::TryInstance();
  const std::optional<ActivityStatus> status =
      activities ? activities->GetActivityStatuByType(type) : std::nullopt;
  // Any status but CLOSE will do, so an activity can be available without being OPEN.
  return status && status->status != ACTIVITY_STATUS::CLOSE;
}

}  // namespace corvanth
