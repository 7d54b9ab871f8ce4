#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/handle.h"
#include "base/token.h"
#include "features/events/server_activity/act_page_bases.h"

namespace corvanth {

class FuBenTimeNumberBar;

// Double experience, double dungeon drops or the boss hunt: when the event runs, a clock of the
// time left in digit pictures, and a way to the world bosses.
class ActDoubleGainView final : public ActBaseViewTwo {
 public:
  static constexpr std::string_view kLayout = "layout_double_gain";
  // One key for every such page: the page refreshed last owns it.
  static constexpr std::string_view kCountDownKey = "activity_end_countdown";

  explicit ActDoubleGainView(const OperatorPageArgs& args);
  ~ActDoubleGainView() override;

  void RefreshView(std::string_view flush_param) override;

  bool ClockShown() const;
  int64_t ClockSeconds() const;

 private:
  void InitView() override;
  void RefreshTop();
  bool IsDoubleKind(int open_type) const;
  void StartCountDown(int64_t seconds);
  void OnClickJoin();

  Handle<FuBenTimeNumberBar> clock_;
  Token count_down_;
};

}  // namespace corvanth
