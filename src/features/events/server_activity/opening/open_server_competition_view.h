#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/handle.h"
#include "features/events/server_activity/hall/act_page_bases.h"
#include "features/events/server_activity/opening/open_server_race_data.h"
#include "features/social/rank/rank_api.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class NumberBar;

// What the day's race shows for a value: a growth line's grade for its star level, the level
// itself, a tenth of the top-ups, or for any other race a tenth plus one, at most 10. A star level
// without a grade row shows as it is.
int64_t CompetitionShownValue(int rush_type, int64_t value);
// A band's requirement as its row shows it: for the server's codes of the growth lines the grade
// of that star level, else the value itself.
int64_t CompetitionRequirement(int server_rush_type, int64_t value);

// A rank band of the day's race with its reward: the places, what they need, and four cells.
class OpenServerCompetitionViewItemRender : public UnmarkedRender<CompetitionRewardRow> {
 public:
  static constexpr int kCells = 4;
  static constexpr int kShownAsItself = 1500;

 private:
  void CreateChild() override;
  void OnFlush() override;
  std::string RankText() const;

  std::array<Handle<BaseCell>, kCells> cells_;
};

// The day's race of the opening week: the role's rank and value, the time left, the rewards by
// band, and shortcuts to where the value is raised. A page shows only its own race: on another day
// it keeps what it showed.
class OpenServerCompetitionView : public ActBaseViewTwo {
 public:
  static constexpr std::string_view kLayout = "layout_open_server_competition";
  static constexpr int kMostIcons = 4;

  explicit OpenServerCompetitionView(const OperatorPageArgs& args);
  ~OpenServerCompetitionView() override;

  void RefreshView(std::string_view flush_param) override;
  // The page's own count-down, apart from every other page's.
  std::string CountDownKey() const;
  // Redraws the controller's recharge ranking while it is open.
  static void OnFlushRankData();

 private:
  void InitView() override;
  std::optional<OpenServerRaceState> GetOpenServerListData() const;
  void FlushViewInfo(const OpenServerRaceState& state);
  void FlushCountDown(int rush_type);
  void CreateBtnList(int rush_type);
  void OnClickGoToGet(int activity_id, const std::string& route) const;
  void OnClickTip() const;
  void UpdateCountDown(double now, double end_time);

  Handle<ListView<OpenServerCompetitionViewItemRender>> list_;
  std::vector<IconJumpRow> shown_icons_;  // What each icon leads to now, by icon.
  int shown_type_ = 0;
  Token count_down_;
};

// A player of the day's recharge ranking.
struct CompetitionRankEntry {
  RankLine line;
  int position = 0;  // In the list, from 1.
};

// A line of the recharge ranking: the medal or place, the name, the value, the VIP digits.
class OpenServerCompetitionRankItemRender : public UnmarkedRender<CompetitionRankEntry> {
 public:
  static constexpr int kMedalRanks = 3;

  void SetIsMyRankItem(bool mine) { is_my_item_ = mine; }

 private:
  void CreateChild() override;
  void OnFlush() override;
  void FlushBg(int rank, int position);

  bool is_my_item_ = false;
  Handle<NumberBar> vip_;
};

// The day's recharge ranking, opened from the recharge race's page or by the route
// "open_server_rank##op=TYPE". The type is set before each opening and forgotten at the close.
class OpenServerCompetitionRankView : public XuiBaseView {
 public:
  static constexpr int kShownLines = 47;

  OpenServerCompetitionRankView();

  // A member name of PersonRankType; an unknown name sets none.
  void SetRankType(std::string_view name);
  int RankType() const { return rank_type_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  int rank_type_ = -1;
  Handle<ListView<OpenServerCompetitionRankItemRender>> list_;
  Handle<OpenServerCompetitionRankItemRender> my_item_;
};

}  // namespace corvanth
