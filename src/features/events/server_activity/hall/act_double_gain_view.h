#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/events/server_activity/hall/act_page_bases.h"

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

  // Each dungeon kind of the list in order: its name where its drops are doubled, then a blank.
  static std::string DoubledDungeonNames(const std::vector<int>& fb_open_list);

  bool ClockShown() const;
  int64_t ClockSeconds() const;

 private:
  void InitView() override;
  void RefreshTop();
  std::string DoubledDungeons() const;
  bool IsDoubleKind(int open_type) const;
  void StartCountDown(int64_t seconds);
  void OnClickJoin();

  Handle<FuBenTimeNumberBar> clock_;
  Token count_down_;
};

}  // namespace corvanth
