/*
 * Shows the open rooms with one of them chosen, and sends the requests that take the role into a
 * room or make a new one. Each flush reads the room list afresh and brings selected_ back in step
 * with it, and joining works from that copy. When joining or creating would take the role out of
 * its present team, a question is asked first. The work then ends in JoinRoom or CreateRoom, whose
 * messages go out in a fixed order before the team window opens.
 */
#include "features/dungeons/many_tower/many_tower_view.h"

#include <algorithm>

#include "base/event_bus.h"
#include "base/format.h"
#include "features/common/roles/role_head_cell.h"
#include "features/dungeons/many_tower/many_tower_ctrl.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/society/society_ctrl.h"
#include "player/society/society_data.h"
#include "ui/controls/alert.h"
#include "ui/controls/number_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

// The row's count label spells the same 3 in its own format string, so the two have to change
// together.
constexpr int kFullRoom = 3;
// The least combat power of a room this window makes, and whether it starts by itself.
constexpr int64_t kRoomCapabilityLimit = 500;
constexpr bool kRoomAutoStart = false;

const std::vector<TeamFbRoom>& Rooms() {
  return TeamFbRooms::Instance().GetTeamFbRoomList(TEAM_TYPE::DUORENTAFANG);
}

}  // namespace

void TeamsListItemRender::CreateChild() {
  head_ = Place<RoleHeadCell>("img_head", false);
  capability_ = Place<NumberBar>("ph_capacity", ResPath::GetCommon("num_100_"));
}

void TeamsListItemRender::OnFlush() {
  const TeamFbRoom& room = GetData();
  // The name goes into a rich text, so it is escaped; otherwise markup characters in it would be
  // read as formatting.
  Rich("rich_name").Set(EscapeMarkup(room.leader_name));
  // The last argument is the online flag, which the team window fills from the member's record;
  // here a listed leader is drawn as online in every case.
  head_->SetRoleInfo(room.leader_uid, room.leader_name, room.leader_prof, true);
  capability_->SetNumber(room.leader_capability);
  Text("lbl_count").Set(Format("%d/3", room.menber_num));
}

ManyTowerView::ManyTowerView(ManyTowerData& data)
    : XuiBaseView({.name = "ManyTowerView",
                   .view_name = std::string(GuideModuleName::ManyTowerFb),
                   .title = Lang("ManyTower", "RoomListTitle"),
                   .config_tab = {{"manytower_ui_cfg", "layout_team_panel"}},
                   .texture_path_list = {"res/xui/society.png"}}),
      data_(data) {}

void ManyTowerView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  list_ = Place<ListView<TeamsListItemRender>>("ph_team_list");
  list_->SetSelectCallBack([this](const TeamFbRoom& room, int) {
    // A record with neither a team nor a leader is not taken as a room, and picking it keeps the
    // earlier choice.
    if (room.team_index == 0 && room.leader_uid == 0) return;
    selected_ = room;
  });
  OnClick("btn_join_team", [this] { OnClickJoin(); });
  OnClick("btn_create_team", [this] { OnClickCreate(); });
  list_->SetDataList(Rooms());
}

void ManyTowerView::OnFlush(const FlushRequests&, int) {
  const std::vector<TeamFbRoom>& rooms = Rooms();
  list_->SetDataList(rooms);
  Show("lbl_no_room", rooms.empty());
  if (!selected_) {
    // The first row stands chosen until the player picks another.
    if (!rooms.empty()) {
      selected_ = rooms.front();
      list_->SetSelected(1);
    }
    return;
  }
  // Rooms are matched by team index alone, so a room stays chosen when its leader or its head
  // count changes.
  const auto same = [this](const TeamFbRoom& room) {
    return room.team_index == selected_->team_index;
  };
  const auto found = std::find_if(rooms.begin(), rooms.end(), same);
  if (found != rooms.end()) {
    // The same room as the list now tells it, so that a join weighs how full it is now.
    selected_ = *found;
    // Rows count from 1 while the iterator distance counts from 0: a room found at rooms[2]
    // selects row 3.
    list_->SetSelected(static_cast<int>(found - rooms.begin()) + 1);
    return;
  }
  // The chosen room is gone and no other remains. Clearing the choice makes a later join end in
  // the no-selection notice instead of a request for a vanished room.
  if (rooms.empty()) {
    selected_.reset();
    list_->CancelSelect();
    return;
  }
  selected_ = rooms.front();
  list_->SetSelected(1);
}

// With no choice kept, the next flush starts again from the first row.
void ManyTowerView::ReleaseCallBack() { selected_.reset(); }

void ManyTowerView::BindTeamInfoChange() {
  team_change_ = GlobalEventSystem::Bind(OtherEventType::TEAM_INFO_CHANGE, [this] { Flush(); });
}

void ManyTowerView::OnClickJoin() {
  if (!selected_) return SysMsgCtrl::ErrorRemind(Lang("ManyTower", "NoSelectTeam"));
  // A copy, since a flush can replace or clear selected_ while the question below is still open.
  // The confirm callback then joins the room the player was asked about.
  const TeamFbRoom room = *selected_;
  if (room.menber_num >= kFullRoom) {
    return SysMsgCtrl::ErrorRemind(Lang("ManyTower", "TeamIsMaxMember"));
  }
  const SocietyData& society = SocietyData::Instance();
  if (!society.GetIsInTeam()) return JoinRoom(room, false);
  // The role already belongs to this room's team, so the window opens and no request is sent.
  if (society.GetTeamIndex() == room.team_index) return ManyTowerCtrl::Instance().OpenTeamView();
  UntilClose() += Alert::Ask({.text = Lang("Dungeon", "IfReCreate"),
                              .on_ok = [this, room] { JoinRoom(room, true); },
                              .ok_text = Lang("Common", "Confirm"),
                              .cancel_text = Lang("Common", "Cancel")});
}

// The exit goes out before the join request, so the server hears of the leaving first. The careers
// given out in the old team are dropped with it. The team window opens at once, without waiting
// for an answer.
void ManyTowerView::JoinRoom(const TeamFbRoom& room, bool leave_first) {
  if (leave_first) {
    SocietyCtrl::SendExitTeam();
    data_.ClearCareerInfo();
  }
  SocietyCtrl::SendReqJoinTeam(room.team_index);
  TeamFbRooms::SendTeamFbJoinRoom(TEAM_TYPE::DUORENTAFANG, room.team_index);
  ManyTowerCtrl::Instance().OpenTeamView();
}

void ManyTowerView::OnClickCreate() {
  if (!SocietyData::Instance().GetIsInTeam()) return CreateRoom(false);
  UntilClose() += Alert::Ask({.text = Lang("Dungeon", "IfReCreate"),
                              .on_ok = [this] { CreateRoom(true); },
                              .ok_text = Lang("Common", "Confirm"),
                              .cancel_text = Lang("Common", "Cancel")});
}

void ManyTowerView::CreateRoom(bool leave_first) {
  if (leave_first) {
    // The old team's type is looked at before the exit is sent. A team of another type gets the
    // team exit alone, with no message about a room.
    if (SocietyData::Instance().GetTeamList().team_type == TEAM_TYPE::DUORENTAFANG) {
      TeamFbRooms::SendTeamFbExitRoom();
    }
    SocietyCtrl::SendExitTeam();
  }
  SocietyCtrl::OnCreatTeam(TEAM_TYPE::DUORENTAFANG);
  TeamFbRooms::SendTeamFbCreateRoom(TEAM_TYPE::DUORENTAFANG, kRoomCapabilityLimit, kRoomAutoStart);
  data_.ClearCareerInfo();
  if (leave_first) TeamFbRooms::SendTeamFbReqRoomList(TEAM_TYPE::DUORENTAFANG);
  ManyTowerCtrl::Instance().OpenTeamView();
}

}  // namespace corvanth
