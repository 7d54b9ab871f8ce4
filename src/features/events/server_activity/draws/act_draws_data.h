#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/signal.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/hall_draws_table.h"
#include "framework/tables/server_activity_tables.h"
#include "protocol/hall_draws.h"

namespace corvanth {

// The crazy-high celebration's two lists, marked and sorted for the page.
struct CrazyHighTask {
  CrazyHighTaskRow row;
  int done = 0;
  bool complete = false;
};
struct CrazyHighReward {
  CrazyHighRewardRow row;
  bool is_lingqu = false;  // Fetched.
  bool reached = false;
};

// The draws' records and rows: the crazy-high points and the daily online lottery.
class ActDrawsData {
 public:
  Mirror<SCRACrazyHighInfo> crazy_high;
  Mirror<SCRADailyOnlineLotteryInfo> online_lottery;
  // The server time at which the last lottery record arrived; its seconds online run on from it.
  double online_lottery_at = 0;
  // The slot from 1 of a draw's prize, once per result that names a slot of the ring.
  Signal<int> online_lottery_drawn;
  Mirror<SCRALuckyDrawInfo> lucky_draw;
  // The cell from 0 that a lucky-star draw names, once per result, as the server sent it.
  Signal<int> lucky_draw_drawn;

  // ---- Crazy high ----

  // Open tasks first, then by seq.
  std::vector<CrazyHighTask> GetCrazyHighTasks() const;
  // Rewards not yet fetched first, then cheapest first.
  std::vector<CrazyHighReward> GetCrazyHighRewards() const;
  bool IsCrazyHighFetched(int index) const;
  // 1 while a reached reward waits.
  int GetCrazyHighRemindNum() const;

  // ---- The online lottery ----

  static constexpr int kRingSlots = 12;
  const std::vector<DailyOnlineLotteryRow>& LotterySteps() const {
    return table_->daily_online_lottery;
  }
  // The prize of a slot from 1; null for none.
  const ItemDataWrapper* LotteryPrize(int slot) const;
  // The bar's whole length: the last step's minutes, in seconds; 0 without steps.
  int64_t LotteryFullSeconds() const;
  // The draws left after so many seconds online: those of the last step passed, less those made.
  int LotteryDrawsLeft(int64_t online_seconds) const;
  static int DrawsLeft(const std::vector<DailyOnlineLotteryRow>& steps, int64_t online_seconds,
                       int made);
  int GetOnlineLotteryRemindNum() const;
  // The seconds online today as of now: the server's count when it was sent and the time since.
  int64_t LotteryOnlineSeconds() const;

  // ---- The lucky stars ----

  static constexpr int kLuckyDrawCells = 8;
  static constexpr int64_t kGoldPerLuckyDraw = 200;
  // The prize rows, at most one for each cell.
  std::vector<LuckyDrawRow> LuckyDrawPrizes() const;
  // The gold still to spend for the next draw: 200 at 0 and at 200, 1 at 399.
  static int64_t GoldToNextLuckyDraw(int64_t consume_gold);
  int GetLuckyDrawRemindNum() const;

 private:
  Table<HallDrawsTable> table_;
};

}  // namespace corvanth
