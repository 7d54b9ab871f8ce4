#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/events/server_activity/hall/act_page_bases.h"
#include "features/events/server_activity/ranks/act_rank_rows.h"
#include "features/events/server_activity/server_activity_data.h"
#include "ui/lists/list_view.h"

namespace corvanth {

// What the two daily rank pages share: the header lines, the reward tiers with their holders, and
// the overlay that lists who holds each place. The pages send nothing but the ranking's query.
class DailyRankBoard {
 public:
  enum class TimeForm { kDaysHoursMinutes, kHoursMinutes };

  DailyRankBoard(const LayoutNodes& nodes, OperatorEventHost& host, int act_id, TimeForm form);

  // Once, with the page's nodes built.
  void SetUp();
  void Refresh(std::string_view flush_param);

  // The time line's text for a time left; empty for none.
  static std::string TimeText(TimeForm form, const std::optional<ActivityLeftTime>& left);
  bool OverlayShown() const;

 private:
  void OnClickOperation() const;
  std::vector<ActRewardRecord> Tiers() const;

  const LayoutNodes& nodes_;
  OperatorEventHost& host_;
  int act_id_ = 0;
  TimeForm form_;
  std::vector<std::string> open_param_;
  Handle<ListView<ActDailyRankWelfareRender>> rewards_;
  Handle<ListView<ActRightListRanking>> ranking_;
  Token rank_arrived_;
};

// A day's ranking over its own layout record: tiers, holders and a time left in days.
class ActCsaDailyRankView final : public ActBaseViewTwo {
 public:
  static constexpr std::string_view kLayout = "layout_csa_reward_list_ranking";

  explicit ActCsaDailyRankView(const OperatorPageArgs& args);
  void RefreshView(std::string_view flush_param) override;

 private:
  void InitView() override;

  DailyRankBoard board_;
};

// A day's ranking as a plain page: tiers, holders and a time left in hours.
class ActDailyRankWelfareView final : public ActBaseView {
 public:
  static constexpr std::string_view kLayout = "layout_daily_rank_welfare";

  explicit ActDailyRankWelfareView(const OperatorPageArgs& args);
  void RefreshView(std::string_view flush_param) override;
  const DailyRankBoard& Board() const { return board_; }

 private:
  DailyRankBoard board_;
};

}  // namespace corvanth
