#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/handle.h"
#include "features/social/guild/window/guild_rows.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class GuildData;
class ProgressBar;

// Where the welfare bar and its four lights stand on the screen: the bar's left edge and width,
// and each light's centre and width.
struct GuildFuliBarGeometry {
  static constexpr int kLights = 4;
  float left = 0;
  float width = 0;
  std::array<float, kLights> light_x{};
  std::array<float, kLights> light_w{};
};

// How far the day's contribution has come along the members' rewards.
struct GuildFuliBar {
  int segment = 1;  // The reward row being worked towards, from 1.
  int64_t lo = 0;   // The threshold passed last.
  int64_t hi = 0;   // The next threshold; 0 once every one is passed.
  double percent = 0;
  std::array<bool, GuildFuliBarGeometry::kLights> lights{};
};

// The thresholds in reward order. With no thresholds, or none between them, the bar stands at 0.
GuildFuliBar GuildFuliBarOf(const std::vector<int64_t>& thresholds, int64_t contribution,
                            const GuildFuliBarGeometry& geometry);

// The territory welfare: the leader's daily reward, and the members' rewards for the day's
// contribution, with a bar over their thresholds.
class GuildFuliPage : public TabPage {
 public:
  explicit GuildFuliPage(GuildData& data) : data_(data) {}

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void OnClickLeaderReward();
  bool IsLeader() const;
  void DrawBar();
  GuildFuliBarGeometry Geometry() const;

  GuildData& data_;
  Handle<ProgressBar> bar_;
  Handle<ListView<GuildFuliItem>> list_;
};

}  // namespace corvanth
