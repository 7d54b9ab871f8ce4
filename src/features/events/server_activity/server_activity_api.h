#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/invest.h"

// What the operator events offer others: the investment plans' state, rows and requests.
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

}  // namespace corvanth::server_activity
