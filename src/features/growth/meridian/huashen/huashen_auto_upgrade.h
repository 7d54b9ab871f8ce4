#pragma once

#include <functional>

#include "base/signal.h"
#include "base/token.h"
#include "features/growth/meridian/huashen/huashen_data.h"

namespace corvanth {

// The transformation chosen on the level and guardian-spirit pages, and the level requests: one
// at a time, or a one-key run that sends the next request after each result of 1 until the server
// answers 0, the top is reached, the selection changes or the window moves on.
class HuaShenAutoUpgrade {
 public:
  // The transformation, 1 to buy missing material.
  using Sender = std::function<void(int id, int auto_buy)>;
  // Requests of a run stay this far apart, in seconds.
  static constexpr double kStepGap = 0.1;

  HuaShenAutoUpgrade(const HuaShenData& data, Sender send);

  int SelectIndex() const { return select_index_; }
  // Ends a run that was going on.
  void Select(int id);
  bool IsAuto() const { return is_hsauto_upgrade_; }
  bool AtTop() const;

  // Mode 1 always buys missing material; mode 0 follows the quick-buy setting.
  void OnUpGradeHandler(int mode);
  void AutoUpGrade(int mode);
  // The server's result of a level request: 0 stops a run, 1 lets it go on.
  void OnToBeGodLevelUpgradeResult(int result);
  // A tab shown or the window closed: the run stops where it is.
  void End();

  // Whether both level buttons may be pressed.
  Signal<bool> buttons_enabled;

 private:
  void AutoUpGradeOnceHs();
  void Stop();

  const HuaShenData& data_;
  Sender send_;
  int select_index_ = 0;
  bool is_hsauto_upgrade_ = false;
  double hsjinjie_next_time_ = 0;
  bool has_step_ = false;  // A step was scheduled in this run, so the next one keeps the gap.
  Token upgrade_hstimer_quest_;
};

}  // namespace corvanth
