#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "features/events/server_activity/hall/act_page_bases.h"
#include "features/events/server_activity/hall/act_rows.h"
#include "ui/lists/list_view.h"

namespace corvanth {

class Tabbar;

// Where a group buy's page reads its tiers: the count of buyers that each tier needs, in table
// order, the rows of one count, the count so far, and the title over the list. The page's look
// differs by event: where the time line goes, whether the description shows above it, and whether
// a tier without rows ends the red dots' pass (the later tabs keep the dots they had).
struct GroupBuySource {
  std::function<std::vector<int>()> needs;
  std::function<std::vector<ActRewardRecord>(int need)> group;
  std::function<std::optional<int64_t>()> current;
  std::string_view heading;
  // The painting behind the page; empty takes the list page's own choice by activity.
  std::string_view painting;
  std::string_view time_line = "rich_text_two";
  bool shows_desc = true;
  bool empty_tier_ends_dots = false;
};

// The group buy: rewards that unlock once enough roles of the server have bought, a tab for each
// count of buyers, with the time left and the count so far above them.
class ActGroupBuyingView : public ActBaseListView {
 public:
  static constexpr std::string_view kLayout = "layout_group_buying";
  static constexpr float kRowInterval = 8;
  static constexpr float kMargin = 4;
  static constexpr float kTabSpacing = 7;
  static constexpr int kRemindTabs = 5;  // Only the first tabs show their red dot.

  explicit ActGroupBuyingView(const OperatorPageArgs& args);
  // A group buy of another event, over the painting and layout of this one.
  ActGroupBuyingView(const OperatorPageArgs& args, GroupBuySource source);

  void RefreshView(std::string_view flush_param) override;
  const std::vector<int>& Tabs() const { return tab_list_; }
  // Until the midnight that ends the open-server day, for a row that counts by it.
  static std::optional<ActivityLeftTime> OpenDayLeftTime();

 private:
  void InitSubView(const ClientActivityRow& row);
  void OnSelectSubCallback(int tab);
  void ShowGroup();

  GroupBuySource source_;
  std::vector<int> tab_list_;
  int cur_type_ = 0;
  Handle<Tabbar> tabbar_;
  Handle<ListView<ActRewardListRender>> list_;
};

}  // namespace corvanth
