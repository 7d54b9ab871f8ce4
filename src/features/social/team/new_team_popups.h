#pragma once

#include <vector>

#include "base/handle.h"
#include "features/social/team/new_team_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class ProgressBar;
class Slider;

// A goal's button in either pop-up: its name light brown, white while it is the chosen one.
class TeamGoalRender : public BaseRender<TeamTargetRow> {
 private:
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void DrawName(bool selected);
};

// Picks the goal and level range that the team forms for.
class NewTeamChangeGoalView : public XuiBaseView {
 public:
  explicit NewTeamChangeGoalView(NewTeamData& data);
  std::pair<int, int> GetLevelLimit() const { return {min_level_, max_level_}; }
  // In table order, less those above the main role's level and, from the level at which the
  // team equipment dungeon closes, that dungeon's.
  static std::vector<TeamTargetRow> Offered(const NewTeamData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  // Once the window stands where it shows, the levels are set over their knobs.
  void ShowIndexCallBack(int index) override;
  void Choose(const TeamTargetRow& row);
  void SetBound(bool lower, int value);
  void Confirm();

  NewTeamData& data_;
  std::optional<TeamTargetRow> chosen_;
  int min_level_ = 0;
  int max_level_ = 0;
  Handle<ListView<TeamGoalRender>> goals_;
  Handle<Slider> min_slider_;
  Handle<Slider> max_slider_;
};

// The open teams of a goal: join one, match, or make one.
class NewTeamQuickView : public XuiBaseView {
 public:
  explicit NewTeamQuickView(NewTeamData& data);
  void SendCurGoalTeamList() const;
  static std::vector<TeamTargetRow> Offered(const NewTeamData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int) override;
  void Choose(const TeamTargetRow& row);

  NewTeamData& data_;
  std::optional<TeamTargetRow> chosen_;
  Handle<ListView<TeamGoalRender>> goals_;
  Handle<ListView<ListedTeam>> teams_;
};

// A role to invite: a friend, somebody nearby or a guild member.
struct InviteRow {
  int64_t user_id = 0;
  std::string gamename;
  int level = 0;
  int prof = 0;
  int team_index = 0;
  bool is_online = true;
};

// Invites friends, roles nearby and guild members, or asks to join the team one of them is in.
class NewTeamInviteView : public XuiBaseView {
 public:
  explicit NewTeamInviteView(NewTeamData& data);
  void RemoveItemByUid(int64_t user_id);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int) override;
  void ChooseTab(int tab);
  void LightTab(int tab);
  std::vector<InviteRow> RowsOfTab() const;

  NewTeamData& data_;
  int select_index_ = 1;
  std::vector<InviteRow> data_list_;
  Handle<ListView<InviteRow>> list_;
};

// The leader's requests to join, and whether they need an answer.
class NewTeamApplyView : public XuiBaseView {
 public:
  NewTeamApplyView();
  // Forgets the request and closes with the last.
  void DeleteReq(int64_t role_id);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int) override;
  void Answer(int64_t role_id, int result);

  Handle<ListView<TeamJoinReq>> list_;
  Token next_frame_;
};

// The check before a team dungeon: each member says ready, or the count-down says it for them.
class NewTeamPrepareView : public XuiBaseView {
 public:
  // The plain rule counts under "prepare_time", the key of the team dungeons' own preparation
  // count-downs: closing this check would then end theirs, and one would replace the other. The
  // check counts under a key of its own.
  static constexpr std::string_view kCountDownKey = "new_team_prepare_time";

  explicit NewTeamPrepareView(NewTeamData& data);
  // Opens, redraws or closes on the team's entry stamp; a team of one says ready unasked.
  void FlushPrepareView();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests&, int) override;
  void CloseCallBack(CloseReason reason) override;
  void ShowLeft(double seconds_left);

  NewTeamData& data_;
  bool flag_ = false;
  Handle<ListView<TeamMember>> cells_;
  Handle<ProgressBar> bar_;
  Token count_down_;
};

}  // namespace corvanth
