#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "base/handle.h"
#include "base/token.h"
#include "framework/tables/daily_dungeon_tables.h"
#include "protocol/chat.h"
#include "protocol/society.h"
#include "protocol/team_room.h"
#include "ui/lists/list_view.h"
#include "ui/lists/page_scroll_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class DailyData;
class DailyView;
class RoleHeadCell;
class Scope;

// One daily team dungeon on the card row: its name, level, entries left and rewards.
class DailyTeamFbTeamTypeRender : public UnmarkedRender<TeamFubenRow> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  std::array<Handle<BaseCell>, 3> rewards_;
};

// One open room of the selected dungeon: its leader, the power it asks and its members.
class DailyTeamFbTeamListRender : public BaseRender<TeamFbRoom> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<RoleHeadCell> head_;
};

// What a member cell shows: a member of the role's team, or an empty place, which may hold the
// leader's invite button.
struct DailyTeamFbMemberCell {
  std::optional<TeamMember> member;
  bool is_team_leader = false;  // The viewer leads the team.
  bool shows_invite = false;
};

// The taps a member cell hands to its page.
struct DailyTeamFbMemberActions {
  std::function<void(int64_t role_id)> kick;
  std::function<void()> invite;
};

// One place of the role's room.
class DailyTeamFbTeamMemberRender : public BaseRender<DailyTeamFbMemberCell> {
 public:
  explicit DailyTeamFbTeamMemberRender(std::shared_ptr<const DailyTeamFbMemberActions> actions)
      : actions_(std::move(actions)) {}

 private:
  void CreateChild() override;
  void OnFlush() override;

  std::shared_ptr<const DailyTeamFbMemberActions> actions_;
  Handle<RoleHeadCell> head_;
};

// The team-room tab of the daily window: pick a team dungeon, browse and join its rooms or make
// one, and inside a room see the members, mark ready or start, kick, invite and leave.
class DailyTeamFbPage : public TabPage {
 public:
  static constexpr double kRoomListSeconds = 3;
  static constexpr int kRoomPlaces = 4;
  static constexpr std::string_view kShowIndexKey = "show_index_teamfb";
  static constexpr std::string_view kTourStop = "DailyView.TeamRooms";

  explicit DailyTeamFbPage(DailyView* view);

  // The page's tab on the daily window, and its tour stop, until the scope ends.
  static void PlugIn(DailyView& view, Scope& scope);

  // True while the role is in a team of any team dungeon; that dungeon becomes the selected one.
  bool IsInCurrentFbTeam();
  void SetRequestTimerWork(bool on);

  // Brings that dungeon's card to the middle, which selects it.
  void SelectDungeon(int fb_index);
  void OnSelectTeamTypeScrollItem(const TeamFubenRow& row);
  void SelectTeamFbTeamCallBack(const TeamFbRoom& room);
  void OnTeamFbQuickGoInTeam();
  void OnTeamFbCreateTeam();
  void OnTeamFbReadyToFight();
  void OnTeamFbOutOfTeam();
  // The window's close button: while the role is in a room it asks first, keeps the window open
  // and answers true; OK leaves the room and closes.
  bool OnCloseDailyViewHandler();
  void OnDrTeamInvite();
  void OnDrInviteMenuCallback(int entry);
  void OnDrFriendInvite();
  void OnDrbangPaiInvite();
  void OnDrInvite();
  static void ITeamInvite(int64_t role_id);

  const std::optional<TeamFubenRow>& SelectedFb() const { return cur_select_fb_data_; }
  const std::optional<TeamFbRoom>& SelectedRoom() const { return cur_select_team_data_; }
  bool IsReadyToFight() const { return is_ready_to_fight_; }
  bool IsPolling() const { return req_room_list_timer_.Active(); }

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  void OnFlushTeamFbTypeList();
  void OnFlushTeamFbTeamList();
  void OnFlushTeamFbMemBerList();
  void GoToTeamFbTeamListPanel();
  void GoToTeamFbMemberListPanel();
  void UpdateTeamBtn(bool is_leader, int member_count);
  void OpenToNewTeamAlert(std::function<void()> action);
  // Runs the action at once, or after the role has left the team it is in.
  void AfterLeavingTeam(std::function<void()> action);
  void SendChannelInvite(CHANNEL_TYPE channel) const;
  bool PassesLevel(const TeamFubenRow& row) const;
  void RequestRoomList() const;
  void CloseWindow();

  DailyView& view_;
  DailyData& data_;
  std::optional<TeamFubenRow> cur_select_fb_data_;
  std::optional<TeamFbRoom> cur_select_team_data_;
  bool is_ready_to_fight_ = false;
  Token req_room_list_timer_;
  Token is_leave_team_alert_;
  Token to_new_team_alert_;
  Token invite_menu_;
  Token friend_picker_;
  Handle<PageScrollView<DailyTeamFbTeamTypeRender>> type_list_;
  Handle<ListView<DailyTeamFbTeamListRender>> team_list_;
  Handle<BaseGrid<DailyTeamFbTeamMemberRender>> member_list_;
  std::shared_ptr<DailyTeamFbMemberActions> member_actions_;
};

}  // namespace corvanth
