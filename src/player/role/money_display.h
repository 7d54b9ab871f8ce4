#pragma once

#include "base/token.h"
#include "protocol/role.h"

namespace corvanth {

// Brings the server's balances into the model, with a text for each gain and a shower of coins for
// gold. A window that animates a reward holds this back, so that the prize is not given away.
class MoneyDisplay {
 public:
  void OnMoneyChange(const SCMoneyChange& balances);
  bool IsHeldBack() const { return delay_show_money_; }
  void HoldBack(bool holds);

 private:
  void Show();
  void AnnounceGains() const;
  void Apply();

  SCMoneyChange money_info_;
  bool first_time_set_money_ = true;
  bool delay_show_money_ = false;
  Token money_show_delay_;
};

}  // namespace corvanth
