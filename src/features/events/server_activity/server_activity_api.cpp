/*
 * Offers free functions over the server activities: reads go to the ServerActivityData singleton
 * and requests to ServerActivityCtrl, and no state is kept here. Most only pass a call on; the
 * investment plan, the sprint check and the cornucopia add rules of their own. For the cornucopia,
 * checking a stake and sending the request are separate calls, so a caller asks MayStakeCornucopia
 * before it sends.
 */
#include "features/events/server_activity/server_activity_api.h"

#include <algorithm>

#include "base/maths.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "features/events/server_activity/server_activity_mirrors.h"
#include "framework/language.h"
#include "player/activity/activity_data.h"
#include "player/activity/server_act_client_id.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth::server_activity {

const Mirror<SCTouzijihuaInfo>& InvestPlanInfo() {
  return ServerActivityData::Instance().invest_plan;
}

std::optional<InvestPlanState> GetInvestPlanInfo(int plan_type) {
  const Mirror<SCTouzijihuaInfo>& info = InvestPlanInfo();
  // The At check has to come before plan_bought is indexed below. A plan type outside that list
  // gives nullopt, just like a record not yet received.
  if (!info.Received() || !At(info->plan_bought, plan_type)) return std::nullopt;
  const uint32_t* fetched = At(info->fetch_flags, plan_type);
  // Only the value 1 means bought; a plan without a flags entry counts as having fetched nothing.
  return InvestPlanState{.bought = info->plan_bought[plan_type] == 1,
                         .fetched = fetched ? *fetched : 0};
}

std::vector<InvestPlanRow> GetInvestPlanCfg(int plan_type) {
  return ServerActivityData::Instance().GetInvestPlanCfg(plan_type);
}

int TodayRushType() {
  const SCOpenGameActivityInfo* info = ServerActivityData::Instance().GetOpenServerData();
  // 0 stands for no data yet.
  return info ? info->oga_today_rush_type : 0;
}

bool IsOpenSprintAct(int act_id) {
  // Today's recharge has no answer of its own here: it is judged by the row of the rush recharge.
  // An id without a row counts as closed.
  if (act_id == ServerActClientId::TODAY_RECHARGE) {
    act_id = ServerActClientId::OPEN_SERVER_RUSH_RECHARGE;
  }
  const ServerActivityData& data = ServerActivityData::Instance();
  const ClientActivityRow* row = data.GetClientActCfg(act_id);
  return row && data.IsActOpen(*row);
}

void SendTouzijihuaActive(int plan_type) {
  ServerActivityCtrl::Instance().SendTouzijihuaActive(plan_type);
}

void SetFetchTouZiJiHuaReward(int plan_type, int seq) {
  ServerActivityCtrl::Instance().SetFetchTouZiJiHuaReward(plan_type, seq);
}

const Mirror<SCRACornucopiaInfo>& CornucopiaInfo() {
  return ServerActivityData::Instance().cornucopia;
}

Signal<int>& CornucopiaRolled() { return ServerActivityData::Instance().cornucopia_rolled; }

std::vector<CornucopiaCell> GetIWGRollerCfg() {
  return ServerActivityData::Instance().GetIWGRollerCfg();
}

// The most a stake can bring, at the highest rate among the cells, with rates in hundredths. A
// stake of 50 at a top rate of 255 gives 12750 / 100, rounded down to 127; without cells the
// result is 0.
int64_t CornucopiaTopWin(int64_t stake) {
  constexpr int64_t kRateUnit = 100;
  int top = 0;
  for (const CornucopiaCell& cell : GetIWGRollerCfg()) top = std::max(top, cell.reward_rate);
  return FloorDiv(stake * top, kRateUnit);
}

// The pointer leads into the mirror and is null before the first message.
const SCRACornucopiaInfo* GetIWGInfo() {
  const Mirror<SCRACornucopiaInfo>& info = CornucopiaInfo();
  return info.Received() ? &*info : nullptr;
}

int GetIwgMaxLun() { return ServerActivityData::Instance().GetIwgMaxLun(); }

std::optional<int64_t> GetIwgChargeByLun(int lun) {
  return ServerActivityData::Instance().GetIwgChargeByLun(lun);
}

// Besides answering, this shows the player a notice when it refuses, so it suits a tap and not a
// redraw. A round without a stake, or with one below 1, is refused silently. Recharge is tested
// before gold, so a player short of both is told only about the recharge.
bool MayStakeCornucopia(const SCRACornucopiaInfo& info) {
  const std::optional<int64_t> stake = GetIwgChargeByLun(info.reward_lun);
  if (!stake || *stake < 1) return false;
  if (info.history_chongzhi < *stake) {
    SysMsgCtrl::ErrorRemind(Lang("ActCornucopia", "RechargeLimit"));
    return false;
  }
  if (!RoleData::GetIsEnoughUseGold(*stake)) {
    SysMsgCtrl::ErrorRemind(Lang("ActCornucopia", "BetGoldLimit"));
    return false;
  }
  return true;
}

bool GetCounucopiaIsOpened() {
  return ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::RAND_CORNUCOPIA);
}

void SendCornucopiaReq(int opera_type) {
  ServerActivityCtrl::Instance().SendRandActivityOperaReq(
      {.rand_activity_type = ACTIVITY_TYPE::RAND_CORNUCOPIA, .opera_type = opera_type});
}

void SendRandActivityOperaReq(int rand_activity_type, int opera_type, int param_1) {
  ServerActivityCtrl::Instance().SendRandActivityOperaReq(
      {.rand_activity_type = rand_activity_type, .opera_type = opera_type, .param_1 = param_1});
}

}  // namespace corvanth::server_activity
