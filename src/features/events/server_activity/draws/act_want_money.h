#pragma once

#include <cstdint>
#include <vector>

#include "base/fields.h"
#include "base/signal.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "protocol/want_money.h"

namespace corvanth {

// A tier of the recharge draw: once the role's top-ups reach `charged`, one draw pays at least
// `random_min` bound gold.
struct WantMoneyTierRow {
  int reward_state = 0;  // The tier's key, as the role's record names it.
  int64_t charged = 0;
  int random_min = 0;
  int random_max = 0;  // The server's to draw within.
  FIELDS(reward_state, charged, random_min, random_max)
};

struct WantMoneyTable {
  static constexpr TableName kTable{.name = "randactivityconfig_auto", .partial = true};
  std::vector<WantMoneyTierRow> chongzhi_want_money;
  FIELDS(chongzhi_want_money)
};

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
