#pragma once

#include <optional>

#include "base/signal.h"
#include "practice/feature.h"

namespace corvanth::practice {

// The server's clock and its days, which turn at local midnight.
class Calendar : public Feature {
 public:
  explicit Calendar(Server& server);

  // 1 on the day the server opened.
  int OpenDay() const { return open_day_; }
  int64_t OpenTime() const;
  // When the server was merged with others; nothing for a server never merged. Tells everyone.
  std::optional<int64_t> CombineTime() const;
  void SetCombineTime(std::optional<int64_t> time);

  void OnEnter(Player& player) override { SendTime(player); }
  void OnTick(double elapsed) override;

  // For those who reset something daily. Roles that are offline must compare OpenDay on entry.
  Signal<> day_passed;

 private:
  void SetOpenDay(int day);
  void CountDays();
  void SendTime(Player& player) const;

  int open_day_ = 0;
  double next_midnight_ = 0;
};

}  // namespace corvanth::practice
