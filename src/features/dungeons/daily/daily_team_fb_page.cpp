/*
 * Runs the team-room tab, which shows either the rooms of a chosen dungeon or the members of the
 * role's own room. Choosing a card stores the dungeon, asks for its rooms, starts polling and
 * flushes; a changed room list, a team change or new entry counts flush the page again. Each flush
 * asks IsInCurrentFbTeam which of the two panels to show, and that question can itself move the
 * chosen dungeon to the team's. Joining, creating, leaving and inviting all read the stored
 * choice, so it has to be set before them. The renders only draw the data they are given, and
 * member cells hand their taps back through a shared set of actions.
 */
#include "features/dungeons/daily/daily_team_fb_page.h"

#include <algorithm>

#include "base/format.h"
#include "base/timers.h"
#include "features/common/items/base_cell.h"
#include "features/common/roles/role_head_cell.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_view.h"
#include "features/social/chat/chat_api.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/tables/scene_list.h"
#include "framework/util/frequency_limiter.h"
#include "player/role/role_data.h"
#include "player/society/society_ctrl.h"
#include "player/society/society_data.h"
#include "player/society/team_fb_rooms.h"
#include "ui/controls/alert.h"
#include "ui/controls/popup_menu.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/widgets/button.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

constexpr float kCardScale = 0.74f;
constexpr float kHeadScale = 0.9f;
constexpr double kInviteInterval = 10;
// Guild and world calls go to the limiter under separate keys, so that each channel has its own
// interval.
constexpr std::string_view kGuildInviteKey = "guild_invite";
constexpr std::string_view kWorldInviteKey = "world_invite";
constexpr int kRewardCells = 3;
// The values are the entry numbers that OnDrTeamInvite passes to OnDrInviteMenuCallback, so the
// two have to change together.
enum InviteEntry { kInviteFriend = 1, kInviteGuild = 2, kInviteWorld = 3 };
constexpr int kTab = DailyViewIndex::TeamFb;
// The tour shows the first dungeon's rooms, once its list has come.
constexpr int kTourDungeon = 1;
constexpr double kTourRoomsSeconds = 1;

// A team_type of 0 here is a team that belongs to no dungeon, which is why callers test it besides
// GetIsInTeam.
const SCTeamInfo& OwnTeam() { return SocietyData::Instance().GetTeamList(); }

Color Advice(bool fine) { return fine ? COLOR3B::GREEN : COLOR3B::RED; }

std::string Nth(std::string_view prefix, int n) { return Format("%s%d", prefix, n); }

}  // namespace

// ---- Dungeon card ------------------------------------------------------------------------------

void DailyTeamFbTeamTypeRender::CreateChild() {
  // The layout numbers its places from 1 and the array from 0: cell 0 sits at ph_reamfb_reward_1.
  for (int k = 0; k < kRewardCells; ++k) {
    BaseCell& cell = Place<BaseCell>(Nth("ph_reamfb_reward_", k + 1));
    // A reward's tip, not the card's selection.
    cell.AddClickEventListener();
    rewards_[k] = cell;
  }
}

void DailyTeamFbTeamTypeRender::OnFlush() {
  const TeamFubenRow& row = GetData();
  const bool reaches = RoleData::Level() >= row.level_limit;
  const TeamFbLeft left = DailyData::Instance().GetTeamFbLeftTimes(row.team_type);
  // A role below the level limit sees no entries, whatever the server still allows: at level 50, a
  // dungeon for level 60 with 2 entries left shows a red 0.
  const int entries = reaches ? left.enter : 0;
  Text("label_teamfb_name").Set(row.fb_name);
  Text("text_teamfb_need_level").Set(RoleData::GetLevelString(row.level_limit), Advice(reaches));
  Text("text_teamfb_finish_times").Set(Format("%d", entries), Advice(entries > 0));
  for (int k = 0; k < kRewardCells; ++k) {
    if (!rewards_[k]) continue;
    const auto item = static_cast<size_t>(k);
    // A card with fewer rewards than cells clears the rest, or a reused card would keep the
    // rewards of the row it showed before.
    item < row.reward_item.size() ? rewards_[k]->SetData(row.reward_item[item])
                                  : rewards_[k]->ClearData();
  }
  // The assist count is shown for this one team type; the others get an empty text, which also
  // wipes what a reused card had.
  const bool altar = row.team_type == TEAM_TYPE::WUJINJITAN;
  Rich("rich_other_txt").Set(altar ? Lang("Daily", "AssistTimes", left.assist) : "");
}

// ---- Room row ----------------------------------------------------------------------------------

void DailyTeamFbTeamListRender::CreateChild() {
  RoleHeadCell& head = Place<RoleHeadCell>("ph_role_picture");
  head.SetScale(kHeadScale);
  head.SetIsCanOpenMenu(false);
  head_ = head;
}

void DailyTeamFbTeamListRender::OnFlush() {
  const TeamFbRoom& room = GetData();
  if (head_) head_->SetRoleInfo(room.leader_uid, room.leader_name, room.leader_prof);
  Text("text_teamleader_name").Set(room.leader_name);
  // A limit of 0 or less means the room asks for no power, so words stand in place of the number.
  Text("text_capability_need")
      .Set(room.limit_capability > 0 ? std::to_string(room.limit_capability)
                                     : Lang("Daily", "CapNoLimmit"));
  Text("text_member_number").Set(Format("(%d/%d)", room.menber_num, DailyTeamFbPage::kRoomPlaces));
}

// ---- Member cell -------------------------------------------------------------------------------

void DailyTeamFbTeamMemberRender::CreateChild() {
  RoleHeadCell& head = Place<RoleHeadCell>("ph_role_picture");
  head.SetScale(kHeadScale);
  head_ = head;
  // Both this tap and the remove button read the cell's data when tapped, not when bound, because
  // the cell is given new data at each flush and may by then be an empty place.
  AddClickEventListener([this] {
    if (head_ && GetData().member) head_->OpenMenu();
  });
  OnClick("img_team_remove", [this] {
    const std::optional<TeamMember>& member = GetData().member;
    if (member && actions_->kick) actions_->kick(member->role_id);
  });
  OnClick("btn_teamfb_invite", [this] {
    if (actions_->invite) actions_->invite();
  });
}

void DailyTeamFbTeamMemberRender::OnFlush() {
  const DailyTeamFbMemberCell& cell = GetData();
  // Set ahead of the early return, since the invite button belongs to places that have no member.
  Show("btn_teamfb_invite", cell.shows_invite);
  Show("layout_member_body", cell.member.has_value());
  if (!cell.member) return;
  const TeamMember& member = *cell.member;
  if (head_) head_->SetRoleInfo(member.role_id, member.name, member.prof, member.is_online);
  Text("text_teammate_name").Set(member.name);
  Text("text_role_level_num").Set(RoleData::GetLevelString(member.level));
  Text("text_role_capability_num").Set(std::to_string(member.capability));
  // The plain rule would leave the place as it was for a scene the list doesn't know; a cell is
  // reused for another member, so that would show the place of whoever it showed before. Such a
  // place shows nothing here.
  const std::optional<SceneListRow> scene = Config_scenelist(member.scene_id);
  Text("text_role_place_num").Set(scene ? scene->name : "");
  Show("img_team_leader_flag", member.is_leader);
  // The leader has no ready mark to set, so the leader's place counts as ready from the start.
  Show("img_get_ready", member.is_leader || member.fbroom_read == 1);
  // The remove button needs a viewer who leads the team and a member who doesn't, so leaders can't
  // kick themselves.
  Show("img_team_remove", cell.is_team_leader && !member.is_leader);
}

// ---- The page ----------------------------------------------------------------------------------

DailyTeamFbPage::DailyTeamFbPage(DailyView* view) : view_(*view), data_(view->Data()) {}

void DailyTeamFbPage::PlugIn(DailyView& view, Scope& scope) {
  view.AddPage(scope, {.index = kTab,
                       .page = PageOf<DailyTeamFbPage>(&view),
                       .layout = {"daily_team_ui_cfg", "layout_panel_teamfb"},
                       .tour_stop = std::string(kTourStop),
                       .prepare =
                           [&view] {
                             // The tour may call this while the page isn't there, and then no
                             // dungeon is chosen.
                             if (auto* page = view.FindPage<DailyTeamFbPage>(kTab)) {
                               page->SelectDungeon(kTourDungeon);
                             }
                           },
                       .entrance_seconds = kTourRoomsSeconds});
}

void DailyTeamFbPage::LoadCallBack() {
  // A tap on the middle card chooses it, as a tap on a side card does: its rooms are asked for
  // again, whether the page chose it on showing or the player had moved the cards.
  type_list_ = Place<PageScrollView<DailyTeamFbTeamTypeRender>>(
      "ph_teamfb_typelist",
      PageScrollOptions{.item_scale = kCardScale, .click_selects_current = true});
  type_list_->SetSelectCallBack(
      [this](const TeamFubenRow& row, int) { OnSelectTeamTypeScrollItem(row); });
  team_list_ = Place<ListView<DailyTeamFbTeamListRender>>("ph_teamfb_teamlist");
  team_list_->SetSelectCallBack(
      [this](const TeamFbRoom& room, int) { SelectTeamFbTeamCallBack(room); });
  // The actions live in one shared object, so every member cell made by the factory below holds
  // the same kick and invite.
  member_actions_ = std::make_shared<DailyTeamFbMemberActions>(DailyTeamFbMemberActions{
      .kick = [](int64_t role_id) { TeamFbRooms::SendTeamFbKickOut(role_id); },
      .invite = [this] { OnDrTeamInvite(); }});
  member_list_ = Place<BaseGrid<DailyTeamFbTeamMemberRender>>("ph_teamfb_memberlist");
  // The member cell can't be built without its actions, so the grid gets this factory before it
  // makes its cells.
  member_list_->SetRowFactory([actions = member_actions_] {
    return std::make_unique<DailyTeamFbTeamMemberRender>(actions);
  });
  member_list_->CreateCells(kRoomPlaces);
  OnClick("btn_teamfb_quickin", [this] { OnTeamFbQuickGoInTeam(); });
  OnClick("btn_teamfb_create_room", [this] { OnTeamFbCreateTeam(); });
  OnClick("btn_teamfb_ready", [this] { OnTeamFbReadyToFight(); });
  OnClick("btn_teamfb_outteam", [this] { OnTeamFbOutOfTeam(); });
  UntilRelease() += view_.GuardClose([this] { return OnCloseDailyViewHandler(); });
  // Folding the window away passes by the close guard: the role keeps its team and its room.
  OnClick("btn_min_window", [this] { CloseWindow(); });
  // A role that enters or leaves a room changes panels through this event: the buttons only send
  // requests, and the flush after the team data changes shows the outcome.
  UntilRelease() += GlobalEventSystem::Bind(OtherEventType::TEAM_INFO_CHANGE, [this] { Flush(); });
  // The entry counts on the cards.
  UntilRelease() += DailyCtrl::Instance().flush_requested.Connect([this](DailyTab tab) {
    if (tab == DailyTab::kTeam || tab == DailyTab::kAll) Flush();
  });
  UntilRelease() += TeamFbRooms::Instance().RoomListChanged().Connect([this](int team_type) {
    // Room lists of other dungeons are passed over, since the page shows the selected one's rooms
    // alone.
    if (cur_select_fb_data_ && cur_select_fb_data_->team_type == team_type) Flush();
  });
}

// The card in the middle stands full-size, as the chosen one. The plain rule would choose no
// dungeon until the player moves the cards: a tap on the middle card changes nothing, so a first
// showing would list no rooms, and Join and Create would answer nothing at all. Here the middle
// card becomes the chosen dungeon when the page shows without one; a role in a dungeon's team has
// that dungeon chosen by the room test instead.
void DailyTeamFbPage::ShowIndexCallBack() {
  const bool in_dungeon_team = SocietyData::Instance().GetIsInTeam() && OwnTeam().team_type != 0;
  if (cur_select_fb_data_ || in_dungeon_team || !type_list_) return;
  // The jump needs cards to land on, so the list is filled here without waiting for a flush.
  OnFlushTeamFbTypeList();
  type_list_->JumpToPage(type_list_->GetCurPageIndex());
}

void DailyTeamFbPage::ReleaseCallBack() {
  // The polling quest and both questions call back into this page or act for it, so none of them
  // may outlast its controls.
  GlobalTimerQuest::CancelQuest(req_room_list_timer_);
  is_leave_team_alert_.Reset();
  to_new_team_alert_.Reset();
}

void DailyTeamFbPage::OnFlush(const FlushRequests& requests) {
  const SCTeamInfo& team = OwnTeam();
  const bool in_dungeon_team = SocietyData::Instance().GetIsInTeam() && team.team_type != 0;
  // The daily window's title plate belongs to its frame, not to the pages' layouts; a frame
  // without one has nothing to hide.
  if (Node* title = Window().GetRealRootNode()->FindByName("layout_commmon_panel3")) {
    title->SetVisible(in_dungeon_team);
  }
  // A request with this key brings the selected card back to the middle; other flushes leave the
  // cards where the player moved them.
  if (requests.Has(kShowIndexKey) && cur_select_fb_data_) {
    type_list_->JumpToPage(cur_select_fb_data_->fb_index);
  }
  OnFlushTeamFbTypeList();
  if (IsInCurrentFbTeam()) {
    GoToTeamFbMemberListPanel();
    OnFlushTeamFbMemBerList();
    // Inside a room the cards are locked, so that the chosen dungeon stays the team's own; they
    // open again once the role is out.
    type_list_->SetTouchEnabled(false);
  } else {
    GoToTeamFbTeamListPanel();
    OnFlushTeamFbTeamList();
    type_list_->SetTouchEnabled(true);
  }
}

bool DailyTeamFbPage::IsInCurrentFbTeam() {
  if (!SocietyData::Instance().GetIsInTeam()) return false;
  const int team_type = OwnTeam().team_type;
  // A match can't come from a plain team of type 0, because rows of type 0 are never stored as the
  // selection.
  if (cur_select_fb_data_ && cur_select_fb_data_->team_type == team_type) return true;
  if (team_type == 0) return false;
  // The team belongs to another dungeon: that one becomes the selected dungeon, so that leaving,
  // closing and invitations all speak of it.
  const std::vector<TeamFubenRow>& rows = data_.GetTeamFbTypeList();
  const auto row = std::find_if(rows.begin(), rows.end(), [team_type](const TeamFubenRow& r) {
    return r.team_type == team_type;
  });
  // The selection is stored before the jump, so that a flush set off by the jump finds its match
  // at the test above and doesn't jump again.
  if (row != rows.end()) cur_select_fb_data_ = *row;
  if (type_list_) type_list_->JumpToPage(data_.GetTeamFbTypeListIndex(team_type));
  return true;
}

void DailyTeamFbPage::OnFlushTeamFbTypeList() {
  const std::vector<TeamFubenRow>& rows = data_.GetTeamFbTypeList();
  type_list_->SetDataList({rows.begin(), rows.end()});
}

void DailyTeamFbPage::GoToTeamFbTeamListPanel() {
  Show("layout_teamfb_teamlist", true);
  Show("layout_teamfb_memberlist", false);
}

void DailyTeamFbPage::GoToTeamFbMemberListPanel() {
  Show("layout_teamfb_teamlist", false);
  Show("layout_teamfb_memberlist", true);
  // Nothing shows the room list in this panel, so polling stops; OnTeamFbOutOfTeam or a newly
  // chosen card starts it again.
  SetRequestTimerWork(false);
}

void DailyTeamFbPage::OnFlushTeamFbMemBerList() {
  const SocietyData& society = SocietyData::Instance();
  const bool leads = society.GetIsTeamLeader();
  const std::vector<TeamMember>& members = society.GetTeamMemberList();
  const int count = static_cast<int>(members.size());
  // Only the leader gets an invite button, and it sits in the first free place. With 2 members,
  // cells 0 and 1 show them, cell 2 has the button and cell 3 is bare; with 4 members no place is
  // left for it.
  const bool invites = leads && count >= 1 && count < kRoomPlaces;
  std::vector<DailyTeamFbMemberCell> cells;
  for (int k = 0; k < kRoomPlaces; ++k) {
    DailyTeamFbMemberCell cell{.is_team_leader = leads, .shows_invite = invites && k == count};
    if (k < count) cell.member = members[static_cast<size_t>(k)];
    cells.push_back(std::move(cell));
  }
  member_list_->SetDataList(std::move(cells));
  const int64_t own_id = RoleData::Vo().role_id;
  const auto own = std::find_if(members.begin(), members.end(),
                                [own_id](const TeamMember& m) { return m.role_id == own_id; });
  const bool ready = own != members.end() && own->fbroom_read == 1;
  // Stays false for a leader even if the server marks the leader ready, because
  // OnTeamFbReadyToFight would otherwise send 0 instead of a start.
  is_ready_to_fight_ = !leads && ready;
  // Has to follow the line above: the caption is chosen from is_ready_to_fight_.
  UpdateTeamBtn(leads, count);
}

// A leader's button starts the dungeon; a member's button offers to get ready, or to take that
// back once ready.
void DailyTeamFbPage::UpdateTeamBtn(bool is_leader, int) {
  std::string_view title = "JiuXu";
  if (is_leader) {
    title = "KaiQiFb";
  } else if (is_ready_to_fight_) {
    title = "CancelJiuXu";
  }
  Button("btn_teamfb_ready").SetCaption(Lang("Daily", title));
}

void DailyTeamFbPage::OnFlushTeamFbTeamList() {
  if (!cur_select_fb_data_) return;
  const std::vector<TeamFbRoom>& rooms = data_.GetTeamFbRoomList(cur_select_fb_data_->team_type);
  team_list_->SetDataList(rooms);
  team_list_->JumpToIndex(1);
  const bool empty = rooms.empty();
  team_list_->SetVisible(!empty);
  Show("img_word_no_room", empty);
  // Each new list may hold the rooms in another order, so the picked room is found again by its
  // team_index, not by its position. The list counts from 1 and the vector from 0: a room found at
  // k = 2 gives keep = 3 and is read back from rooms[2].
  std::optional<int> keep;
  if (cur_select_team_data_) {
    for (size_t k = 0; k < rooms.size(); ++k) {
      if (rooms[k].team_index == cur_select_team_data_->team_index) keep = static_cast<int>(k) + 1;
    }
  }
  if (keep) {
    // Taking the fresh copy matters for joining, which checks the room's power limit against this
    // stored record.
    cur_select_team_data_ = rooms[static_cast<size_t>(*keep - 1)];
    team_list_->SetSelected(*keep);
  } else {
    // The picked room is gone, so the pick goes too; Join then asks for a room instead of sending
    // an index that is no longer listed.
    cur_select_team_data_.reset();
    team_list_->CancelSelect();
  }
}

void DailyTeamFbPage::OnSelectTeamTypeScrollItem(const TeamFubenRow& row) {
  // Keeps type 0 out of the selection, where it would match a plain team and show the member panel
  // for it.
  if (row.team_type == 0) return;
  // Stored before the calls below, which all read it. The request goes out at once because the
  // polling quest only covers the later ones.
  cur_select_fb_data_ = row;
  RequestRoomList();
  SetRequestTimerWork(true);
  Flush();
}

void DailyTeamFbPage::SelectDungeon(int fb_index) {
  if (type_list_) type_list_->JumpToPage(fb_index);
}

void DailyTeamFbPage::SelectTeamFbTeamCallBack(const TeamFbRoom& room) {
  cur_select_team_data_ = room;
}

void DailyTeamFbPage::SetRequestTimerWork(bool on) {
  // Cancelling first means that switching on twice still leaves one quest, and that switching off
  // needs nothing more. Without a selected dungeon there is nothing to poll.
  GlobalTimerQuest::CancelQuest(req_room_list_timer_);
  if (!on || !cur_select_fb_data_) return;
  req_room_list_timer_ = GlobalTimerQuest::AddRunQuest(
      [this] {
        // The quest goes on while the window is closed or on another tab, but asks for nothing
        // until this page is in front again.
        if (Window().IsOpen() && Window().GetShowIndex() == Index()) RequestRoomList();
      },
      kRoomListSeconds);
}

void DailyTeamFbPage::RequestRoomList() const {
  if (cur_select_fb_data_) DailyCtrl::SendTeamFbReqRoomList(cur_select_fb_data_->team_type);
}

// Tells the player the level needed when it refuses, so callers just return.
bool DailyTeamFbPage::PassesLevel(const TeamFubenRow& row) const {
  if (RoleData::Level() >= row.level_limit) return true;
  SysMsgCtrl::ErrorRemind(
      Lang("Daily", "LevelNotEnough", RoleData::GetLevelString(row.level_limit)));
  return false;
}

void DailyTeamFbPage::OnTeamFbQuickGoInTeam() {
  if (!cur_select_fb_data_) return;
  const TeamFubenRow& row = *cur_select_fb_data_;
  if (!PassesLevel(row)) return;
  const TeamFbLeft left = data_.GetTeamFbLeftTimes(row.team_type);
  // Either kind of entry is enough to join: a role with 0 entries and 1 assist left may still go
  // in.
  if (left.enter < 1 && left.assist < 1) {
    return SysMsgCtrl::ErrorRemind(Lang("Daily", "TodayNoTimes"));
  }
  if (!cur_select_team_data_) return SysMsgCtrl::ErrorRemind(Lang("Daily", "PleaseSelectTeam"));
  // Power equal to the limit passes: a room asking 5000 takes a role with exactly 5000.
  if (cur_select_team_data_->limit_capability > RoleData::Vo().capability) {
    return SysMsgCtrl::ErrorRemind(Lang("Daily", "SelectTeamCapLimit"));
  }
  // Copied out because the action may run only after the player answers a question, and a flush in
  // between can change or clear both selections.
  const int team_type = row.team_type;
  const int team_index = cur_select_team_data_->team_index;
  AfterLeavingTeam([team_type, team_index] {
    DailyCtrl::SendTeamFbJoinRoom(team_type, team_index);
    // Asked for after the join, so that the list that comes back can already count this role.
    DailyCtrl::SendTeamFbReqRoomList(team_type);
  });
}

void DailyTeamFbPage::OnTeamFbCreateTeam() {
  if (!cur_select_fb_data_) return;
  const TeamFubenRow row = *cur_select_fb_data_;
  if (!PassesLevel(row)) return;
  // Assist rewards let a role help in another's room, not open its own.
  if (data_.GetTeamFbLeftTimes(row.team_type).enter < 1) {
    return SysMsgCtrl::ErrorRemind(Lang("Daily", "TodayNoTimes"));
  }
  AfterLeavingTeam(
      [team_type = row.team_type] { DailyCtrl::Instance().OpenDailyTeamView(team_type); });
}

void DailyTeamFbPage::AfterLeavingTeam(std::function<void()> action) {
  if (!SocietyData::Instance().GetIsInTeam()) return action();
  OpenToNewTeamAlert(std::move(action));
}

void DailyTeamFbPage::OpenToNewTeamAlert(std::function<void()> action) {
  // The exit goes out before the action, so the server hears of the old team's end before any
  // join. The action is moved into the answer and runs on OK alone.
  to_new_team_alert_ =
      Alert::Ask({.text = Lang("Daily", "HaveToLeaveTeam"), .on_ok = [action = std::move(action)] {
                    SocietyCtrl::SendExitTeam();
                    action();
                  }});
}

void DailyTeamFbPage::OnTeamFbReadyToFight() {
  // One message serves both uses of the button: 1 from a leader starts and from a member marks
  // ready, while 0 takes a member's mark back.
  DailyCtrl::SendTeamFbStarFb(is_ready_to_fight_ ? 0 : 1);
}

void DailyTeamFbPage::OnTeamFbOutOfTeam() {
  if (!cur_select_fb_data_) return;
  DailyCtrl::SendTeamFbExitRoom();
  // The member panel had stopped the polling, so the list is asked for now and the quest set going
  // again.
  RequestRoomList();
  SetRequestTimerWork(true);
}

bool DailyTeamFbPage::OnCloseDailyViewHandler() {
  // The call also makes the team's dungeon the selected one, which the leaving step needs: it does
  // nothing without a selection.
  if (!IsInCurrentFbTeam()) return false;
  is_leave_team_alert_ = Alert::Ask({.text = Lang("Daily", "IsLeaveTeam"), .on_ok = [this] {
                                       OnTeamFbOutOfTeam();
                                       // Closes the window directly, past the guard, so that OK
                                       // doesn't bring up the same question again.
                                       CloseWindow();
                                     }});
  return true;
}

void DailyTeamFbPage::CloseWindow() { Window().Close(); }

void DailyTeamFbPage::OnDrTeamInvite() {
  const SocietyData& society = SocietyData::Instance();
  // The role can leave the team or lose the lead while the button is still on screen, so both are
  // checked again at the tap.
  if (!society.GetIsInTeam()) return SysMsgCtrl::ErrorRemind(Lang("Society", "CreateTeam"));
  if (!society.GetIsTeamLeader()) return SysMsgCtrl::ErrorRemind(Lang("Society", "DontInviety"));
  invite_menu_ =
      PopupMenu::Ask({{Lang("Society", "FriendInviety"), [this] { OnDrInviteMenuCallback(1); }},
                      {Lang("Society", "BanPaiInviety"), [this] { OnDrInviteMenuCallback(2); }},
                      {Lang("Society", "WorldInviety"), [this] { OnDrInviteMenuCallback(3); }}});
}

void DailyTeamFbPage::OnDrInviteMenuCallback(int entry) {
  switch (entry) {
    case kInviteFriend:
      return OnDrFriendInvite();
    case kInviteGuild:
      return OnDrbangPaiInvite();
    case kInviteWorld:
      return OnDrInvite();
    default:
      return;
  }
}

// The plain rule hands the friend picker a purpose code (9151) that only the social service reads;
// our picker serves every caller alike and has no codes, so the pick callback alone says what the
// pick is for.
void DailyTeamFbPage::OnDrFriendInvite() {
  friend_picker_ = SocietyCtrl::Instance().OpenFriendListView(
      [](const FriendInfo& picked) { ITeamInvite(picked.user_id); });
}

void DailyTeamFbPage::ITeamInvite(int64_t role_id) { SocietyCtrl::ITeamInvite(role_id); }

void DailyTeamFbPage::OnDrbangPaiInvite() {
  FrequencyLimiter::Run(kGuildInviteKey, kInviteInterval, [this] {
    // Checked inside the limited action, at the moment of the call. SendChannelInvite would drop a
    // call without a team by itself, but the notice would already have claimed an invitation.
    if (!SocietyData::Instance().GetTeamIndex()) return;
    if (RoleData::Vo().guild_id == 0) {
      return SysMsgCtrl::ErrorRemind(Lang("Society", "HaveNotXianMeng"));
    }
    SysMsgCtrl::FloatingLabel(Lang("Society", "GuildInvite"));
    SendChannelInvite(CHANNEL_TYPE::GUILD);
  });
}

void DailyTeamFbPage::OnDrInvite() {
  FrequencyLimiter::Run(kWorldInviteKey, kInviteInterval, [this] {
    if (!SocietyData::Instance().GetTeamIndex()) return;
    SendChannelInvite(CHANNEL_TYPE::WORLD);
    SysMsgCtrl::FloatingLabel(Lang("Society", "WorldInvite"));
  });
}

// The call names the dungeon and the room; the channel itself tells who calls.
void DailyTeamFbPage::SendChannelInvite(CHANNEL_TYPE channel) const {
  // What counts is that there is an index, not its value, so a team at index 0 can be called for
  // too.
  const std::optional<int> team_index = SocietyData::Instance().GetTeamIndex();
  if (!team_index || !cur_select_fb_data_) return;
  const TeamFubenRow& row = *cur_select_fb_data_;
  // The dungeon's name is escaped because the line is read as markup, where a stray mark in the
  // name could break it; the type and the index are plain numbers.
  const std::string text =
      Lang("Daily", "ManyTeamFBInvite", EscapeMarkup(row.fb_name), row.team_type, *team_index);
  chat::SendChannelChat(channel, text, CHAT_CONTENT_TYPE::TEXT);
}

}  // namespace corvanth
