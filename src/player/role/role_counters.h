#pragma once

#include "framework/base_controller.h"
#include "protocol/role.h"

namespace corvanth {

// The messages that each carry one of the main role's secondary currencies or scores.
class RoleCounters : public BaseController {
 public:
  RoleCounters();

 private:
  // `gain_text` is a key of SysRemind; empty for a counter that rises silently. A `log_line`
  // goes to the log with each new value.
  template <Message T, typename Number>
  void Follow(Number T::*value, Number RoleVo::*counter, std::string_view gain_text = {},
              std::string_view log_line = {});

  void OnAllMoney(const SCAllMoney& money);
  void OnMoneyChanges(const SCMoneyChanges& change);
  void OnRoleGongxun(const SCRoleGongxun& merit);
  void OnBattleFieldHonorChange(const SCBattleFieldHonorChange& honour);
  void OnRoleEvilChange(const SCRoleEvilChange& change);
};

}  // namespace corvanth
