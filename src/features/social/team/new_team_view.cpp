/*
 * The team finder's main window shows the chosen goal, the level range, the members and the
 * experience bonus, and offers matching, creating, inviting and entering. Each flush rebuilds the
 * picture from SocietyData and NewTeamData, and which buttons show depends on whether the role is
 * in a team and leads it. Rows turns members and places still being matched into sorted list rows,
 * and TeamListItem draws each one with its own button and tap menu. Taps go to the controller, to
 * SocietyCtrl or to the dungeon entry, and the handlers rely on OnFlush having hidden the buttons
 * that do not apply.
 */
#include "features/social/team/new_team_view.h"

#include <algorithm>

#include "base/format.h"
#include "base/maths.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/social/chat/chat_api.h"
#include "features/social/team/new_team_controller.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/tables/wu_jin_ji_tan_table.h"
#include "framework/util/frequency_limiter.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/shop/shop_ctrl.h"
#include "player/society/lookup_seams.h"
#include "player/society/society_ctrl.h"
#include "protocol/fuben.h"
#include "ui/controls/alert.h"
#include "ui/controls/number_bar.h"
#include "ui/controls/popup_menu.h"
#include "ui/notices/avatar_manager.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "NewTeam";
// One number serves the places drawn, the rows filled up while matching and the size at which a
// team counts as full.
constexpr int kPlaces = 3;
constexpr int kBonusPerMember = 15;
constexpr double kWorldInviteInterval = 10;
constexpr float kAvatarScale = 1.2F;
// The entry of a whole team, as the dungeons take it.
constexpr int kEnterAsTeam = 1;

const SocietyData& Society() { return SocietyData::Instance(); }

// Higher shows first: the leader, the main role, other members, places being matched.
int Rank(const TeamListRow& row) {
  // The matching test comes first because such a row carries no real member. A main role who also
  // leads ranks 3, not 2, so the leader always stands on top.
  if (row.is_match) return 0;
  if (row.member.is_leader) return 3;
  return row.is_own ? 2 : 1;
}

std::string LevelRange(std::pair<int, int> range) {
  return RoleData::GetLevelString(range.first) + "-" + RoleData::GetLevelString(range.second);
}

}  // namespace

void NumberBar_NewTeam::SetHasMinus(bool has_minus) {
  has_minus_ = has_minus;
  Redraw();
}

NumberBar::Glyphs NumberBar_NewTeam::NumberToList(int64_t number) const {
  Glyphs glyphs;
  if (number < 0 && has_minus_) glyphs.emplace_back("minus");
  if (number >= 0 && HasPlus()) glyphs.emplace_back("plus");
  // The size is worked out in unsigned arithmetic, where negating even the lowest int64_t is well
  // defined. With the minus allowed, -15 gives minus, 1, 5, percent; without it the sign is simply
  // left out. Zero counts as positive and may take the plus.
  const auto bits = static_cast<uint64_t>(number);
  AppendDigits(glyphs, number < 0 ? 0 - bits : bits);
  glyphs.emplace_back("percent");
  return glyphs;
}

void TeamListItem::CreateChild() {
  vip_ = Place<NumberBar>("ph_vip_digits", ResPath::GetCommon("num_108_"));
  GetNode("img_avatar_show").SetScale(kAvatarScale);
  // The list selects nothing, so the row listens for its own taps: a tap opens the member menu.
  AddClickEventListener();
}

void TeamListItem::OnFlush() {
  const TeamListRow& row = GetData();
  const TeamMember& member = row.member;
  // A row node can be given other data later, so the button is hidden first and shown again only
  // by the branch that also sets its caption and action.
  Show("btn_operate", false);
  Show("lbl_match_desc", row.is_match);
  for (const std::string_view name : {"lbl_role_name", "lbl_role_level", "lbl_near"}) {
    Show(name, !row.is_match);
  }
  Show("img_leader", member.is_leader);
  // The badge and its digits go together: a row without a VIP level shows neither.
  const bool vip = !row.is_match && member.vip_level.value_or(0) > 0;
  Show("img_vip", vip);
  vip_->SetVisible(vip);
  // A place being matched has no member to draw, so it ends here with the question mark; the name,
  // level and distance labels were hidden above.
  if (row.is_match) {
    Image("img_avatar_show").SetPicture(ResPath::GetNewTeam("question"));
    return;
  }
  const bool present = member.is_online || member.is_hang;
  // A member who is online or hanging up but in another scene reads as away. The main role skips
  // the scene comparison, and an absent member reads as offline whatever scene was last known.
  if (member.scene_id != Scene::Instance().GetSceneId() && !row.is_own && present) {
    Text("lbl_near").Set(Lang(kModule, "Away"), COLOR3B::RED);
  } else if (!present) {
    Text("lbl_near").Set(Lang(kModule, "OffLine"), COLOR3B::GRAY);
  } else {
    Text("lbl_near").Set(Lang(kModule, "Near"), COLOR3B::DARK_GREEN);
  }
  AvatarManager::Instance().UpdateAvatarImg(Image("img_avatar_show"), member.role_id, member.prof,
                                            false);
  if (member.vip_level.value_or(0) > 0) vip_->SetNumber(*member.vip_level);
  Text("lbl_role_name").Set(member.name);
  Text("lbl_role_level").Set(RoleData::GetLevelString(member.level));
  const SocietyData& society = Society();
  // The lone row drawn for a role without a team is its own too, so being in a team is tested as
  // well: there would be nothing to leave.
  if (row.is_own && society.GetIsInTeam()) {
    Show("btn_operate");
    Button("btn_operate").SetCaption(Lang(kModule, "LeaveTeam"));
    OnClick("btn_operate", [] {
      SocietyCtrl::SendExitTeam();
      // The goal is reset as soon as the request is sent, without waiting for the server, so the
      // finder does not keep the goal of the team being left.
      NewTeamController::Instance().Data().SetTeamTypeAndMode(0, 0);
    });
  } else if (!row.is_own && society.GetIsTeamLeader()) {
    Show("btn_operate");
    Button("btn_operate").SetCaption(Lang(kModule, "KickOutTeam"));
    OnClick("btn_operate", [id = member.role_id] { SocietyCtrl::SendKickOutOfTeam(id); });
  }
}

// The member menu: look the member up, befriend it, or, for a leader, hand the lead over.
void TeamListItem::OnTap() {
  const TeamListRow& row = GetData();
  if (row.is_own || row.is_match) return;
  // The menu can stay open after the row has been given other data, so its actions work from
  // copies taken at the tap. That includes the online state: a member who leaves later is still
  // treated as online.
  const TeamMember member = row.member;
  const auto unless_offline = [online = member.is_online](std::function<void()> action) {
    return [online, action = std::move(action)] {
      if (!online) return SysMsgCtrl::ErrorRemind(Lang("Chat", "NotOnline"));
      action();
    };
  };
  const std::vector<std::string> names = LangList(kModule, "OpenMenu");
  constexpr size_t kView = 0;
  constexpr size_t kFriend = 1;
  constexpr size_t kLeader = 2;
  // All three names are required even when the third entry is not offered, so a short language
  // list gives no menu instead of an access past its end.
  if (names.size() <= kLeader) return;
  std::vector<MenuEntry> entries = {
      {names[kView],
       unless_offline([id = member.role_id] { LookupSeams::Instance().open_with_uid(id, 1); })},
      {names[kFriend], unless_offline([id = member.role_id] { SocietyCtrl::AddFriend(id); })}};
  if (Society().GetIsTeamLeader()) {
    entries.push_back({names[kLeader], unless_offline([id = member.role_id] {
                         SocietyCtrl::SendChangeTeamLeader(id);
                       })});
  }
  GetScope() += PopupMenu::Ask(std::move(entries));
}

NewTeamView::NewTeamView(NewTeamData& data)
    : XuiBaseView({.name = "NewTeamView",
                   .view_name = std::string(GuideModuleName::NewTeam),
                   .title = Lang(kModule, "Title"),
                   .config_tab = {{"new_team_ui_cfg", "layout_new_team"}},
                   .texture_path_list = {"res/xui/new_team.png", "res/xui/society.png"}}),
      data_(data) {}

void NewTeamView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetNewTeam("title"));
  list_ = Place<ListView<TeamListItem>>("ph_team_list");
  bonus_ = Place<NumberBar_NewTeam>("img_exp", ResPath::GetCommon("num_107_"));
  NewTeamController& ctrl = NewTeamController::Instance();
  OnClick("btn_match", [&ctrl] { ctrl.ToggleMatch(); });
  OnClick("btn_create_team", [this] { OnCreateOrEnter(); });
  OnClick("btn_change_goal", [this, &ctrl] {
    // The goal is locked while matching runs; the player has to cancel the match before choosing
    // another.
    if (data_.GetIsMatching()) return SysMsgCtrl::ErrorRemind(Lang(kModule, "MatchTip"));
    ctrl.OpenChangeGoalView();
  });
  OnClick("btn_invite", [&ctrl] { ctrl.OpenInviteView(); });
  OnClick("btn_quick_team", [&ctrl] { ctrl.OpenQuickView(); });
  OnClick("btn_apply", [&ctrl] { ctrl.OpenApplyView(); });
  OnClick("btn_word_talk", [this] { OnWorldInvite(); });
}

void NewTeamView::ShowIndexCallBack(int) {
  // The wish to match is read and cleared in one step, so it acts on one showing only. A match
  // already running is left alone, because toggling would cancel it.
  if (std::exchange(is_matching_, false) && !data_.GetIsMatching()) {
    NewTeamController::Instance().ToggleMatch();
  }
}

std::vector<TeamListRow> NewTeamView::Rows(const NewTeamData& data) {
  const int64_t own_id = RoleData::Vo().role_id;
  std::vector<TeamListRow> rows;
  for (const TeamMember& member : Society().GetTeamMemberList()) {
    rows.push_back({.member = member, .is_own = member.role_id == own_id});
  }
  // A role without a team still sees itself in the list, built from its own role data with the
  // other member fields at their defaults.
  if (rows.empty()) {
    const RoleVo& own = RoleData::Vo();
    rows.push_back({.member = {.role_id = own.role_id,
                               .name = own.role_name,
                               .level = own.level,
                               .prof = own.prof},
                    .is_own = true});
  }
  while (data.GetIsMatching() && std::ssize(rows) < kPlaces) rows.push_back({.is_match = true});
  // While matching, empty places were added up to three rows, so a lone leader gets two. The sort
  // is stable: members of equal rank keep the server's order and do not jump about between
  // flushes.
  std::ranges::stable_sort(rows, std::greater{}, Rank);
  return rows;
}

void NewTeamView::OnFlush(const FlushRequests&, int) {
  const TeamTargetRow* row = data_.GoalRow();
  const SocietyData& society = Society();
  const bool in_team = society.GetIsInTeam();
  const bool leader = society.GetIsTeamLeader();
  Text("lbl_fb_name").Set(row ? row->team_type_name : "");
  Text("lbl_lv").Set(LevelRange(data_.GetTeamLimitLevel()));
  Show("btn_quick_team", !in_team);
  Show("btn_apply", in_team && leader);
  Show("btn_word_talk", in_team && leader);
  // A goal without a row keeps the map picture drawn before, while its name is cleared.
  if (row) Image("img_map_bg").SetPicture(ResPath::GetNewTeam(Format("img_map_bg%d", row->image)));
  // Counts the real members, not the rows drawn: without a team no figure is lit, although the
  // list shows the role itself.
  const int members = static_cast<int>(society.GetTeamMemberList().size());
  for (int k = 1; k <= kPlaces; ++k) {
    Image(Format("img_people%d", k))
        .SetPicture(ResPath::GetNewTeam(k <= members ? "people1" : "people"));
  }
  // The bonus is 15 percent for each member that GetExpAdd counts, so two companions in the same
  // scene show 30.
  bonus_->SetNumber(int64_t{NewTeamData::GetExpAdd()} * kBonusPerMember);
  list_->SetDataList(Rows(data_));
  Show("btn_match", leader || !in_team);
  Button("btn_match")
      .SetCaption(Lang(kModule, data_.GetIsMatching() ? "CancelMatch" : "AutoMatch"));
  // A leader gets the button only for a goal with a dungeon to enter, which type 0 lacks. Outside
  // a team it always shows, as the button that creates one.
  Show("btn_create_team", (leader && row && row->fb_type != 0) || !in_team);
  Button("btn_create_team")
      .SetCaption(leader ? Lang("FuBen", "Enterfb") : Lang("Task", "CreateTeam"));
}

void NewTeamView::OnCreateOrEnter() {
  const SocietyData& society = Society();
  // Members who do not lead never see this button, so whoever is not a leader here has no team yet
  // and wants one.
  if (!society.GetIsTeamLeader()) return NewTeamController::Instance().CreateForGoal();
  if (society.GetTeamMemberList().size() == 1) {
    // A leader alone is asked before entering; the handle kept in ask_ belongs to the window, as
    // the answer calls back into it.
    ask_ = Alert::Ask({.text = Lang(kModule, "EnterTip"), .on_ok = [this] { Enter(); }});
    return;
  }
  Enter();
}

void NewTeamView::Enter() {
  // The row is looked up again here because the goal may have changed while the question stood
  // open.
  const TeamTargetRow* row = data_.GoalRow();
  if (!row) return;
  if (row->fb_type == FBCT_WUJINJITAN) {
    const Table<WuJinJiTanTable> tickets;
    const WuJinJiTanTable::Other& ticket = tickets->other;
    if (ItemData::Instance().GetItemNumInBagById(ticket.pass_item_id) <= 0) {
      // Without a ticket the entry is dropped and a purchase offered instead. The handler copies
      // the ticket data, as the table handle is local to this block. Buying does not enter by
      // itself: the player has to press the button again.
      ask_ =
          Alert::Ask({.text = Lang("FuBenPanel", "TicketsInsufficient", ticket.buy_pass_item_gold),
                      .on_ok =
                          [ticket] {
                            // Bound gold is used whenever it covers the price; otherwise the
                            // purchase is sent with the flag at 0.
                            const bool bound =
                                RoleData::GetIsEnoughBindGold(ticket.buy_pass_item_gold);
                            ShopCtrl::SendShopBuy(ticket.pass_item_id, 1, 0, bound ? 1 : 0);
                          },
                      .title = Lang("Common", "Hint")});
      return;
    }
  }
  dungeon::SendEnterFB(row->fb_type, kEnterAsTeam, data_.GetTeamTypeAndMode().second);
}

void NewTeamView::OnWorldInvite() {
  const SocietyData& society = Society();
  // A full team is turned away before the limiter runs, so that tap does not use up the interval.
  if (society.GetTeamMemberList().size() >= kPlaces) {
    return SysMsgCtrl::ErrorRemind(Lang("ManyTower", "TeamIsMaxMember"));
  }
  FrequencyLimiter::Run("world_invite", kWorldInviteInterval, [this, &society] {
    const std::optional<int> index = society.GetTeamIndex();
    // Without a team index the text would give readers nothing to join by, so nothing is posted.
    if (!index) return;
    const auto [min_level, max_level] = data_.GetTeamLimitLevel();
    const std::string text =
        Lang("FuBenPanel", "TeamTips", data_.GetTeamFbName(), RoleData::GetLevelString(min_level),
             RoleData::GetLevelString(max_level), *index);
    // The invitation is said to be posted only once the chat took it: telling it after a refused
    // post would report a failure as success.
    if (chat::SendChannelChat(CHANNEL_TYPE::WORLD, text)) {
      SysMsgCtrl::ErrorRemind(Lang("Society", "WorldInvite"));
    }
  });
}

}  // namespace corvanth
