#pragma once

#include <cstdint>
#include <vector>

#include "base/fields.h"
#include "base/signal.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/want_money_table.h"
#include "protocol/want_money.h"

namespace corvanth {

// The recharge draw as the server last told it, and its tiers. ServerActivityCtrl registers the
// record and announces each paid draw; the draw's page reads both.
class ActWantMoneyData {
 public:
  // The most bound gold that the page's four digits can show.
  static constexpr int kMostShown = 9999;

  Mirror<SCRATotalChongzhiWantMoneyInfo> want_money;
  // A paid draw's bound gold, once for each result that the server sent.
  Signal<int> want_money_drawn;

  // Null before the server's record.
  const SCRATotalChongzhiWantMoneyInfo* GetChongzhiWantmoneyInfo() const {
    return want_money.Received() ? &*want_money : nullptr;
  }
  // Null when no tier has that key: every tier is drawn.
  const WantMoneyTierRow* GetChongzhiWantMnoeyCfg(int reward_state) const;
  // 1 while the event runs, a tier waits and the role's top-ups reach it.
  int GetWantGoldRemindNum() const;

 private:
  Table<WantMoneyTable> table_;
};

}  // namespace corvanth
