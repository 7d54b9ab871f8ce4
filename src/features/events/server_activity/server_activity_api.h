#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/cornucopia.h"
#include "protocol/invest.h"

// What the operator events offer others: the investment plans' and the cornucopia's state, rows
// and requests.
namespace corvanth::server_activity {

// One level reward of an investment plan.
struct InvestPlanRow {
  int type = 0;
  int seq = 0;  // The slot less 1.
  int need_level = 0;
  int64_t reward_gold = 0;
  int64_t reward_gold_bind = 0;
};

struct InvestPlanState {
  bool bought = false;
  uint32_t fetched = 0;  // Bit k-1: slot k is claimed.
};

// Nothing before the server's first word, or for a type that the record lacks.
std::optional<InvestPlanState> GetInvestPlanInfo(int plan_type);
// The plan's rows in slot order.
std::vector<InvestPlanRow> GetInvestPlanCfg(int plan_type);
void SendTouzijihuaActive(int plan_type);
void SetFetchTouZiJiHuaReward(int plan_type, int seq);

// One cell of the cornucopia's wheel: its reward rate in hundredths (150 pays 1.5 times the stake).
struct CornucopiaCell {
  int reward_rate = 0;
};

// The wheel's cells in wheel order.
std::vector<CornucopiaCell> GetIWGRollerCfg();
// The role's record; null before the server's first word.
const SCRACornucopiaInfo* GetIWGInfo();
int GetIwgMaxLun();
// The stage's stake in gold, which is also the top-up total it asks for; none for no such stage.
std::optional<int64_t> GetIwgChargeByLun(int lun);
bool GetCounucopiaIsOpened();
// A RendActOperaType request of the cornucopia.
void SendCornucopiaReq(int opera_type);

}  // namespace corvanth::server_activity
