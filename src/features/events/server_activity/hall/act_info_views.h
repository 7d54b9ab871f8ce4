#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "features/events/server_activity/hall/act_link_views.h"
#include "features/events/server_activity/hall/act_page_bases.h"
#include "framework/tables/config_manager.h"

namespace corvanth {

// A channel's row of the channel table, as the super-VIP notice reads it.
struct AgentAdaptRow {
  std::string spid;       // The channel's id; "dev" on the desktop.
  std::string contect_3;  // The channel's contact line for its super-VIP players.
  FIELDS(spid, contect_3)
};

struct AgentAdaptTable {
  static constexpr TableName kTable{.name = "agent_adapt_auto", .partial = true};
  std::vector<AgentAdaptRow> agent_adapt;
  FIELDS(agent_adapt)
};

// The super-VIP notice: five fixed lines, and below the VIP level that makes a super VIP a button
// to the recharge window; from that level on, the channel's contact line for such players.
class ActChaoJiVipView final : public ActBaseView {
 public:
  static constexpr std::string_view kLayout = "layout_act_chaoji_vip";
  static constexpr int kSuperVipLevel = 7;
  static constexpr int kLines = 5;

  explicit ActChaoJiVipView(const OperatorPageArgs& args);

  void RefreshView(std::string_view flush_param) override;

 private:
  Table<AgentAdaptTable> channels_;
};

// The fishing notice: a button, titled by the row's "title#...", that puts the hall away and opens
// the fish pond.
class ActFishingView final : public ActWindowLinkView {
 public:
  explicit ActFishingView(const OperatorPageArgs& args);
};

}  // namespace corvanth
