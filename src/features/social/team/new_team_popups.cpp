/*
 * Five pop-up windows around the team finder let the player pick a goal with its level range, join
 * or make a team for a goal, invite roles, answer join requests and take part in the ready check.
 * Each builds its controls on its first load and later redraws them from SocietyData or the shared
 * NewTeamData, so no window owns the team's state. Choices go into NewTeamData before the
 * controller is asked to match, create or redraw, and requests to the server go out through
 * SocietyCtrl, the controller or the guild functions. The ready check differs in that the team's
 * entry stamp drives it: that stamp opens it, times it and closes it.
 */
#include "features/social/team/new_team_popups.h"

#include <algorithm>
#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/maths.h"
#include "base/timers.h"
#include "engine/nodes/label.h"
#include "features/social/guild/guild_api.h"
#include "features/social/team/new_team_controller.h"
#include "framework/constants/colors.h"
#include "framework/constants/fun_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/role/role_data.h"
#include "player/society/society_ctrl.h"
#include "player/unlock/fun_open.h"
#include "protocol/fuben.h"
#include "protocol/guild_records.h"
#include "ui/controls/progress_bar.h"
#include "ui/notices/avatar_manager.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/widgets/slider.h"

namespace corvanth {
namespace {

// Moves the holder sideways until it stands centred over the slider's knob, the slider's last
// piece, whatever scale either is drawn at.
// The level stands over the knob, but never past the ends of the slider's box, where the buttons
// beside it stand.
void FollowKnob(Node& holder, const Slider& slider) {
  const auto pieces = slider.Children();
  Node* parent = holder.Parent();
  if (pieces.empty() || parent == nullptr) return;
  const float knob = parent->ConvertFromScreen(pieces.back()->BoundsOnScreen().Center()).x;
  // Both centres are measured on screen and turned into the parent's coordinates, so the holder
  // can be moved by their difference without knowing its anchor or scale.
  const float centre = parent->ConvertFromScreen(holder.BoundsOnScreen().Center()).x;
  const auto* words = holder.Children().empty()
                          ? nullptr
                          : dynamic_cast<const Label*>(holder.Children().front().get());
  // The words may be wider or narrower than the holder, so their drawn width decides the margin; a
  // holder whose first child is no label falls back to its own width.
  const float half = (words ? words->TextSize().width : holder.ContentSize().width) / 2;
  const float room = parent->ContentSize().width;
  // The clamp is used only while the words are narrower than the parent, because std::clamp needs
  // its lower bound not to exceed the upper. With a parent 300 wide and words 80 wide, a knob at
  // 290 puts the centre at 260.
  const float wanted = half * 2 < room ? std::clamp(knob, half, room - half) : knob;
  holder.SetPosition({holder.Position().x + wanted - centre, holder.Position().y});
}

constexpr std::string_view kModule = "NewTeam";
constexpr double kPrepareFullSeconds = 25;
constexpr int kGuildMemberListType = 3;
constexpr float kAvatarScale = 1.2F;

const SocietyData& Society() { return SocietyData::Instance(); }
NewTeamController& Ctrl() { return NewTeamController::Instance(); }
int OwnLevel() { return RoleData::Vo().level; }

// The level from which the team equipment dungeon is closed, if it ever is.
std::optional<int> EquipCloseLevel() {
  const FunOpenRow* row = FunOpen::Instance().GetFunByName(FunName::FubenpanelEquip);
  // A missing row and a row without a close level both come back empty, which EquipClosed reads as
  // a dungeon that stays open.
  return row ? row->close_trigger_param : std::nullopt;
}

bool EquipClosed(const TeamTargetRow& row) {
  // The close level itself counts as closed: with 300 in the table, a role of level 299 still gets
  // the dungeon and one of level 300 does not. Rows of other dungeon types are never closed here.
  const std::optional<int> close = EquipCloseLevel();
  return row.fb_type == TEAM_EQUIP && close && OwnLevel() >= *close;
}

// The level sliders wear the team finder's own track, fill and knob.
WidgetStyle LevelSliderStyle() {
  WidgetStyle style = Theme::Style("slider");
  style.picture.value = ResPath::GetNewTeam("setting_porg_bg");
  style.picture_on.value = ResPath::GetNewTeam("setting_porg");
  style.icon.value = ResPath::GetNewTeam("setting_btn");
  return style;
}

ViewSettings PopUp(std::string name, std::string_view title, std::string_view layout) {
  return {.name = std::move(name),
          .title = Lang(kModule, title),
          .config_tab = {{"new_team_ui_cfg", std::string(layout)}},
          .texture_path_list = {"res/xui/new_team.png"}};
}

}  // namespace

// ---- Goal buttons ----

void TeamGoalRender::OnFlush() { DrawName(IsSelect()); }

// The name is drawn from the flag handed in, while OnFlush asks IsSelect, so the colour is right
// both when the choice moves and when the row gets new data.
void TeamGoalRender::OnSelectChange(bool selected) { DrawName(selected); }

void TeamGoalRender::DrawName(bool selected) {
  Text("lbl_goal_name")
      .Set(GetData().team_type_name, selected ? COLOR3B::WHITE : COLOR3B::LIGHT_BROWN);
}

// ---- Goal ----

NewTeamChangeGoalView::NewTeamChangeGoalView(NewTeamData& data)
    : XuiBaseView(PopUp("NewTeamChangeGoalView", "GoalTitle", "layout_change_goal")), data_(data) {}

std::vector<TeamTargetRow> NewTeamChangeGoalView::Offered(const NewTeamData& data) {
  std::vector<TeamTargetRow> rows;
  for (const TeamTargetRow& row : data.GetTeamTargetCfg()) {
    if (row.role_min_level <= OwnLevel() && !EquipClosed(row)) rows.push_back(row);
  }
  return rows;
}

void NewTeamChangeGoalView::LoadCallBack(int, int loaded_times) {
  // Controls are placed and wired on the first load only; running this again would place them
  // twice and throw away the player's choice.
  if (loaded_times > 1) return;
  goals_ = Place<ListView<TeamGoalRender>>("ph_goal_list");
  goals_->SetSelectCallBack([this](const TeamTargetRow& row, int) { Choose(row); });
  min_slider_ = Place<Slider>("ph_sliding", LevelSliderStyle());
  max_slider_ = Place<Slider>("ph_sliding1", LevelSliderStyle());
  // A level takes its thousandth of the track from the left end; a drag to the very end reads 0,
  // which the bound lifts to level 1.
  for (Slider* slider : {&*min_slider_, &*max_slider_}) slider->SetRange(0, kTeamTopLevel);
  min_slider_->SetOnChange([this](int value) { SetBound(true, value); });
  max_slider_->SetOnChange([this](int value) { SetBound(false, value); });
  // Stepping the lower bound below 2 jumps back to the goal's own least level.
  OnClick("btn_sub", [this] {
    // From 3 the step gives 2. From 2 it would give 1, so for a goal whose least level is 60 the
    // bound goes to 60 instead; with no goal chosen it simply becomes 1.
    SetBound(true, min_level_ - 1 <= 1 && chosen_ ? chosen_->role_min_level : min_level_ - 1);
  });
  OnClick("btn_add", [this] { SetBound(true, min_level_ + 1); });
  OnClick("btn_sub1", [this] { SetBound(false, max_level_ - 1); });
  OnClick("btn_add1", [this] { SetBound(false, max_level_ + 1); });
  OnClick("btn_confirm", [this] { Confirm(); });
  const std::vector<TeamTargetRow> offered = Offered(data_);
  goals_->SetDataList(offered);
  // The first goal is selected last because Choose writes to both sliders and their labels, which
  // have to be in place by then.
  if (!offered.empty()) goals_->SelectIndex(1);
}

void NewTeamChangeGoalView::ShowIndexCallBack(int) {
  FollowKnob(GetNode("layout_min_level"), *min_slider_);
  FollowKnob(GetNode("layout_max_level"), *max_slider_);
}

void NewTeamChangeGoalView::Choose(const TeamTargetRow& row) {
  // Picking a goal replaces both bounds with the goal's own range, so levels dragged for the goal
  // before are lost. The row is copied, which keeps it valid whatever becomes of the list's data.
  chosen_ = row;
  SetBound(true, row.role_min_level);
  SetBound(false, row.role_max_level);
}

void NewTeamChangeGoalView::SetBound(bool lower, int value) {
  // Each bound is held between 1 and kTeamTopLevel on its own, so steps at either end have no
  // effect. The two may cross while the player is adjusting them; Confirm is where a crossed range
  // is turned down.
  value = std::clamp(value, 1, kTeamTopLevel);
  (lower ? min_level_ : max_level_) = value;
  Slider& slider = *(lower ? min_slider_ : max_slider_);
  slider.SetValue(value);
  Text(lower ? "lbl_min_level" : "lbl_max_level").Set(RoleData::GetLevelString(value));
  // The level stands over the knob, wherever the knob has gone.
  FollowKnob(GetNode(lower ? "layout_min_level" : "layout_max_level"), slider);
}

void NewTeamChangeGoalView::Confirm() {
  if (!chosen_) return;
  const SocietyData& society = Society();
  // All refusals come before the first write, so a rejected range leaves the shared data as it was
  // and the window open for another try. Equal bounds pass; a lower bound above the role's own
  // level does not, since the role would fall outside its own team's range.
  if (min_level_ > max_level_) return SysMsgCtrl::ErrorRemind(Lang(kModule, "Tips"));
  if (min_level_ > OwnLevel()) return SysMsgCtrl::ErrorRemind(Lang(kModule, "Tips1"));
  if (society.GetIsInTeam() && !society.GetIsTeamLeader()) {
    return SysMsgCtrl::ErrorRemind(Lang(kModule, "NotLeaderTip"));
  }
  data_.SetTeamTypeAndMode(chosen_->team_type, chosen_->fb_mode);
  data_.SetTeamLimitLevel(min_level_, max_level_);
  // Outside a team the choice lives only in the shared data. Within one, which by now means as its
  // leader, the server is told as well, with the same values that were just stored.
  if (society.GetIsInTeam()) {
    NewTeamController::SendChangeTeamLimit(chosen_->team_type, chosen_->fb_mode, min_level_,
                                           max_level_);
  }
  Ctrl().FlushFinder();
  Close();
}

// ---- Quick join ----

NewTeamQuickView::NewTeamQuickView(NewTeamData& data)
    : XuiBaseView(PopUp("NewTeamQuickView", "QuickTitle", "layout_quick")), data_(data) {}

std::vector<TeamTargetRow> NewTeamQuickView::Offered(const NewTeamData& data) {
  // Works on a copy, since the table's rows are shared and one name is changed below.
  std::vector<TeamTargetRow> rows = data.GetTeamTargetCfg();
  if (rows.empty()) return rows;
  // The first table row is left out and the second renamed by position, so both steps must come
  // before the level filter. From rows A, B, C the result is B under the current-map name, then C;
  // filtering first could rename the wrong row. Rows of a closed equipment dungeon stay in, unlike
  // in the goal window.
  rows.erase(rows.begin());
  if (!rows.empty()) rows.front().team_type_name = Lang(kModule, "CurMapTeam");
  std::erase_if(rows, [](const TeamTargetRow& row) { return row.role_min_level > OwnLevel(); });
  return rows;
}

void NewTeamQuickView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  goals_ = Place<ListView<TeamGoalRender>>("ph_goal_list");
  goals_->SetSelectCallBack([this](const TeamTargetRow& row, int) { Choose(row); });
  teams_ = Place<ListView<ListedTeam>>(
      "ph_quick_list", [this](RenderNode& node, const ListedTeam& team) {
        node.Show("img9_render_bg", node.GetIndex() % 2 == 0);
        node.Text("lbl_role_name").Set(team.leader_name);
        node.Text("lbl_count").Set(Format("%d/3", team.cur_member_num));
        // The team's index is copied into the handler, which runs long after the row reference has
        // gone. The list is asked for again right after the request so that the counts shown are
        // renewed.
        node.OnClick("btn_apply", [this, index = team.team_index] {
          SocietyCtrl::SendReqJoinTeam(index);
          SendCurGoalTeamList();
        });
      });
  OnClick("btn_flush", [this] { SendCurGoalTeamList(); });
  OnClick("btn_auto_match", [this] {
    if (!chosen_) return;
    // The goal and its full level range are stored before the controller acts, because ToggleMatch
    // is handed no arguments. This window offers no narrower range; that is the goal window's
    // work.
    data_.SetTeamTypeAndMode(chosen_->team_type, chosen_->fb_mode);
    data_.SetTeamLimitLevel(chosen_->role_min_level, chosen_->role_max_level);
    Ctrl().ToggleMatch();
    Close();
  });
  OnClick("btn_create_team", [this] {
    if (!chosen_) return;
    // The same order as for matching: CreateForGoal takes no arguments either, so the goal must
    // already stand in the shared data.
    data_.SetTeamTypeAndMode(chosen_->team_type, chosen_->fb_mode);
    data_.SetTeamLimitLevel(chosen_->role_min_level, chosen_->role_max_level);
    Ctrl().CreateForGoal();
    Close();
  });
  const std::vector<TeamTargetRow> offered = Offered(data_);
  goals_->SetDataList(offered);
  if (!offered.empty()) goals_->SelectIndex(1);
}

void NewTeamQuickView::Choose(const TeamTargetRow& row) {
  chosen_ = row;
  // A closed equipment dungeon can still be picked to look for open teams, but no new team can be
  // made for it from here.
  Show("btn_create_team", !EquipClosed(row));
  SendCurGoalTeamList();
}

void NewTeamQuickView::SendCurGoalTeamList() const {
  // Does nothing until a goal has been chosen, so it can be called from outside at any time.
  if (chosen_) SocietyCtrl::SendTeamListReq(chosen_->team_type, chosen_->fb_mode);
}

void NewTeamQuickView::OnFlush(const FlushRequests&, int) {
  const std::optional<SCTeamListAck>& list = data_.GetNearTeamList();
  // Before the first answer there is no count yet: "no teams" would be said before the server
  // said it.
  Show("layout_blank_tip2", list && list->count == 0);
  // Until the first answer arrives the list is drawn empty, without the blank tip.
  teams_->SetDataList(list ? list->team_list : std::vector<ListedTeam>{});
}

// ---- Invite ----

NewTeamInviteView::NewTeamInviteView(NewTeamData& data)
    : XuiBaseView(PopUp("NewTeamInviteView", "InviteTitle", "layout_invite")), data_(data) {}

void NewTeamInviteView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  list_ = Place<ListView<InviteRow>>("ph_invite_list", [this](RenderNode& node,
                                                              const InviteRow& row) {
    node.GetNode("img_avatar_show").SetScale(kAvatarScale);
    // A team index of 0 or less means the role has no known team and is invited; any higher index
    // turns the button into a request to join that team. The tap handler below splits on the same
    // condition and must stay in step with it.
    node.Button("btn_invite").SetCaption(Lang(kModule, row.team_index <= 0 ? "Invite" : "Apply"));
    node.Text("lbl_role_name").Set(row.gamename);
    node.Text("lbl_role_level").Set(RoleData::GetLevelString(row.level));
    AvatarManager::Instance().UpdateAvatarImg(node.Image("img_avatar_show"), row.user_id, row.prof,
                                              false, !row.is_online);
    // The handler keeps a copy of the whole row, because the list's data is replaced on redraws
    // and by RemoveItemByUid while the button lives on.
    node.OnClick("btn_invite", [this, row] {
      if (row.team_index > 0) {
        SocietyCtrl::SendReqJoinTeam(row.team_index);
      } else {
        // An invitation needs a team to invite into, so a role without one asks for its creation
        // first and sends the invitation straight after, without waiting for an answer.
        if (!Society().GetIsInTeam()) Ctrl().CreateForGoal();
        SocietyCtrl::SendInviteUser(row.user_id);
      }
      // The row goes at once as a sign that the tap was taken. This touches only the drawn copy:
      // the next flush rebuilds the rows from their source, and the role shows again if it is
      // still listed there.
      RemoveItemByUid(row.user_id);
    });
  });
  const std::vector<std::string> titles = Language::Instance().List(kModule, "BtnList");
  for (int tab = 1; tab <= 3; ++tab) {
    const std::string name = Format("btn_tab_%d", tab);
    ToggleButton& toggle = Toggle(name);
    // A language list with fewer than three titles leaves the remaining tabs without a caption
    // instead of reading past its end.
    toggle.SetCaption(At(titles, tab - 1) ? *At(titles, tab - 1) : "");
    toggle.SetCaptionColors(COLOR3B::LIGHT_BROWN, COLOR3B::WHITE);
    OnClick(name, [this, tab] { ChooseTab(tab); });
  }
  UntilRelease() +=
      GlobalEventSystem::Bind(OtherEventType::FRIEND_LIST_CHANGE, [this] { Flush(); });
  UntilRelease() += guild::OnMemberList([this] { Flush(); });
  ChooseTab(1);
}

void NewTeamInviteView::ChooseTab(int tab) {
  // Each tab asks the server for fresh data when chosen. A role without a guild is turned away
  // before select_index_ changes, so the rows drawn and the tab lit go on matching.
  if (tab == 1) SocietyCtrl::SendFriendInfoReq();
  if (tab == 2) NewTeamController::SendGetNearRoleList();
  if (tab == 3) {
    const int guild_id = RoleData::Vo().guild_id;
    if (guild_id == 0) {
      // The tap has lit the guild tab already: the tab chosen before lights again.
      LightTab(select_index_);
      return SysMsgCtrl::ErrorRemind(Lang("Common", "PleaseJoinGuild"));
    }
    guild::SendGetGuildInfoReq(kGuildMemberListType, guild_id);
  }
  select_index_ = tab;
  LightTab(tab);
  // The plain rule leaves the rows of the tab before until the answer redraws the list, so that
  // friends would stand under the nearby or guild tab, with no answer at all where the server has
  // nothing new to say. The chosen tab's rows as known now are drawn at once; the answer redraws.
  Flush();
}

void NewTeamInviteView::LightTab(int tab) {
  // Sets all three toggles, not just the new one, because a tap lights its own button without
  // putting out the others.
  for (int k = 1; k <= 3; ++k) Toggle(Format("btn_tab_%d", k)).SetOn(k == tab);
}

std::vector<InviteRow> NewTeamInviteView::RowsOfTab() const {
  std::vector<InviteRow> rows;
  const int64_t own_id = RoleData::Vo().role_id;
  if (select_index_ == 1) {
    for (const FriendInfo& info : Society().GetFriendList()) {
      // Friends are listed only while online, and the fields left out keep their defaults: team
      // index 0 and online. A friend's button therefore always reads as an invitation.
      if (info.is_online) rows.push_back({info.user_id, info.gamename, info.level, info.prof});
    }
  } else if (select_index_ == 2) {
    for (const NearRole& role : data_.GetNearRoleList()) {
      // Roles nearby are kept even when offline, and their state is passed on for the avatar. The
      // main role needs no test here because NewTeamData has already dropped it from this list,
      // whereas the guild list below does need one.
      rows.push_back({role.user_id, role.gamename, role.level, role.prof, role.team_index,
                      role.is_online != 0});
    }
  } else {
    for (const GuildMemberEntry& member : guild::Members()) {
      if (member.uid == own_id || member.is_online != 1) continue;
      rows.push_back({member.uid, member.role_name, member.level, member.prof, member.team_index,
                      member.is_online == 1});
    }
  }
  return rows;
}

void NewTeamInviteView::OnFlush(const FlushRequests&, int) {
  data_list_ = RowsOfTab();
  static constexpr std::string_view kEmpty[] = {"Friends", "Nearby", "FairyUnion"};
  Show("layout_blank_tip", data_list_.empty());
  // The index is sound because ChooseTab, the only writer of select_index_, is called with 1 to 3
  // and the member starts at 1.
  Text("lbl_blank_tip").Set(Lang(kModule, kEmpty[select_index_ - 1]));
  list_->SetDataList(data_list_);
}

void NewTeamInviteView::RemoveItemByUid(int64_t user_id) {
  // A role that is no longer listed is ignored, which can happen when a redraw came between the
  // tap and this call.
  const auto found = std::ranges::find(data_list_, user_id, &InviteRow::user_id);
  if (found == data_list_.end()) return;
  data_list_.erase(found);
  list_->SetDataList(data_list_);
}

// ---- Join requests ----

NewTeamApplyView::NewTeamApplyView()
    : XuiBaseView(PopUp("NewTeamApplyView", "ApplyTitle", "layout_apply")) {}

void NewTeamApplyView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  list_ = Place<ListView<TeamJoinReq>>(
      "ph_apply_list", [this](RenderNode& node, const TeamJoinReq& req) {
        node.Show("img9_render_bg", node.GetIndex() % 2 == 0);
        node.Text("lbl_role_name").Set(req.req_role_name);
        node.Text("lbl_role_level").Set(Format("%d", req.req_role_level));
        // An answer of 0 accepts the request and 1 refuses it; the refuse-all button below sends
        // the same 1.
        node.OnClick("btn_agree", [this, id = req.req_role_id] { Answer(id, 0); });
        node.OnClick("btn_refuse", [this, id = req.req_role_id] { Answer(id, 1); });
      });
  OnClick("btn_checkbg1", [this] {
    // The tick means that requests need no check, so it is the reverse of the flag: with the flag
    // at 0 the tick shows, and a tap sends 1 and hides it. The tick changes at once, and the next
    // flush sets it again from the stored flag.
    const int must_check = Society().GetTeamMustCheck() == 0 ? 1 : 0;
    Show("img_select1", must_check == 0);
    SocietyCtrl::SendChangeMustCheck(must_check);
  });
  OnClick("btn_auto_refuse", [this] {
    SocietyCtrl& society = SocietyCtrl::Instance();
    // Walks a copy, because answering can take requests out of the stored list and would then
    // break a loop over the list itself.
    for (const TeamJoinReq& req : std::vector(Society().GetReqTeamList())) {
      society.AnswerJoinReq(req.req_role_id, 1);
    }
    Flush();
  });
  UntilRelease() += SocietyData::Instance().JoinReqsChanged().Connect([this] { Flush(); });
  UntilRelease() += SocietyData::Instance().TeamArrived().Connect([this] { Flush(); });
}

// The request leaves the list at once, so that a second tap answers nothing; the window closes a
// frame later, after the tap.
void NewTeamApplyView::Answer(int64_t role_id, int result) {
  // When the controller does not take the answer, nothing is scheduled and the window stays as it
  // is.
  if (!SocietyCtrl::Instance().AnswerJoinReq(role_id, result)) return;
  next_frame_ = GlobalTimerQuest::AddDelayTimer([this, role_id] { DeleteReq(role_id); }, 0);
}

void NewTeamApplyView::DeleteReq(int64_t role_id) {
  SocietyData::Instance().RemoveTeamJoinReq(role_id);
  Flush();
  // The size is read after the removal, so answering the last request closes the window. An id
  // that is no longer listed still leads to this check.
  if (Society().GetReqTeamListSize() <= 0) Close();
}

void NewTeamApplyView::OnFlush(const FlushRequests&, int) {
  list_->SetDataList(Society().GetReqTeamList());
  Show("img_select1", Society().GetTeamMustCheck() == 0);
}

// ---- Ready check ----

NewTeamPrepareView::NewTeamPrepareView(NewTeamData& data)
    : XuiBaseView(PopUp("NewTeamPrepareView", "PrepareTitle", "layout_prepare")), data_(data) {}

void NewTeamPrepareView::FlushPrepareView() {
  // A stamp of 0 means that no check is running, so it is tested first: a member list of one must
  // not send a ready answer without a check.
  if (Society().GetTeamFbEnterTimeStamp() == 0) {
    if (IsOpen()) Close();
    return;
  }
  if (Society().GetTeamMemberList().size() == 1) {
    return SocietyCtrl::SendTeamReadyStateChange(1);
  }
  // An open window is only redrawn. The count-down starts in ShowIndexCallBack, so members'
  // answers arriving here do not restart it.
  if (IsOpen()) return Flush();
  Open();
}

void NewTeamPrepareView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  cells_ = Place<ListView<TeamMember>>(
      "ph_prepare_list", [](RenderNode& node, const TeamMember& member) {
        node.GetNode("img_avatar_show").SetScale(kAvatarScale);
        node.Text("lbl_role_name").Set(member.name);
        // A member's face appears only once that member has said ready, so the row of avatars
        // doubles as the tally of answers.
        node.Show("img_avatar_show", member.fbroom_read == 1);
        if (member.fbroom_read == 1) {
          AvatarManager::Instance().UpdateAvatarImg(node.Image("img_avatar_show"), member.role_id,
                                                    member.prof, false);
        }
      });
  bar_ = Place<ProgressBar>("prog_prepare_time");
  OnClick("btn_agree", [] { SocietyCtrl::SendTeamReadyStateChange(1); });
  OnClick("btn_refuse", [this] {
    SocietyCtrl::SendTeamReadyStateChange(0);
    // The flag must be set before Close, since CloseCallBack reads it and would otherwise be free
    // to send the refusal a second time.
    flag_ = true;
    Close();
  });
}

void NewTeamPrepareView::ShowIndexCallBack(int) {
  // Each showing starts with no refusal given; the closing before it left the flag set.
  flag_ = false;
  // Both times are the server's, so a wrong clock on the device does not shift the count. A stamp
  // of 1000 at server time 985 leaves 15 seconds.
  const double left =
      static_cast<double>(Society().GetTeamFbEnterTimeStamp()) - TimeCtrl::GetServerTime();
  count_down_ = CountDownManager::AddCountDown(
      kCountDownKey,
      {.total_time = left,
       .on_update = [this](double elapsed, double total) { ShowLeft(total - elapsed); },
       .on_complete =
           [this] {
             SocietyCtrl::SendTeamReadyStateChange(1);
             ShowLeft(0);
           }});
  // Draws the first value directly, so the bar and label do not show old figures until the
  // count-down's first update.
  ShowLeft(left);
  // The leader is counted as ready as soon as the check shows and is not asked to press the
  // button.
  if (Society().GetIsTeamLeader()) SocietyCtrl::SendTeamReadyStateChange(1);
}

void NewTeamPrepareView::ShowLeft(double seconds_left) {
  // The entry stamp is the server's: a far one still shows a count that fits.
  const int whole = std::max(0, CeilToInt(seconds_left));
  bar_->SetPercent(100.0 * whole / kPrepareFullSeconds);
  Text("lbl_time").Set(TimeUtil::FormatSecond(whole, TimeUtil::SecondStyle::kMinutes));
}

void NewTeamPrepareView::OnFlush(const FlushRequests&, int) {
  Text("lbl_fb_name").Set(data_.GetTeamFbNameByToTeamTypeAndMode());
  cells_->SetDataList(Society().GetTeamMemberList());
  const TeamMember* own = Society().OwnMember();
  // A role not found in the member list counts as not ready, which leaves both buttons usable.
  const bool ready = own && own->fbroom_read == 1;
  // Once the role has said ready, the refusal greys on its own picture, its words white.
  PushButton& refuse = Button("btn_refuse");
  refuse.SetEnabled(!ready);
  refuse.SetPicture(ResPath::GetCommon(ready ? "btn_104" : "btn_103"));
  refuse.Caption().SetColor(ready ? COLOR3B::WHITE : COLOR3B::LIGHT_BROWN);
  Button("btn_agree").SetEnabled(!ready);
}

// The window's own close button says not ready; the refusal has said it already.
void NewTeamPrepareView::CloseCallBack(CloseReason reason) {
  // A refusal is owed only when the player closed the window, has not refused already and the
  // check still runs. Once the stamp is 0 there is nothing left to answer.
  if (reason == CloseReason::kPlayer && !flag_ && Society().GetTeamFbEnterTimeStamp() != 0) {
    SocietyCtrl::SendTeamReadyStateChange(0);
  }
  flag_ = true;
  count_down_.Reset();
  // Ending the count-down matters beyond the display: left running, its completion would say ready
  // for a player who has just refused.
  CountDownManager::RemoveCountDown(kCountDownKey);
  if (bar_) bar_->SetPercent(100);
  // A window closed before its layout was built has no label to clear.
  if (IsLoaded()) Text("lbl_time").Set("");
}

}  // namespace corvanth
