// The guild controller's requests, and the server's word on membership, the guild's
// information and invitations.
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/war/guild_rankings.h"

#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/social/chat/chat_api.h"
#include "features/social/chat/chat_filter.h"
#include "features/social/guild/chat/guild_chat.h"
#include "features/social/guild/fortune/guild_fortune.h"
#include "features/social/guild/guild_api.h"
#include "features/social/guild/help/guild_help.h"
#include "features/social/guild/popups/guild_he_bing_show.h"
#include "features/social/guild/popups/guild_pop_applyfor.h"
#include "features/social/guild/popups/guild_pop_appoint.h"
#include "features/social/guild/popups/guild_pop_create.h"
#include "features/social/guild/popups/guild_pop_enlist.h"
#include "features/social/guild/popups/guild_pop_setting.h"
#include "features/social/guild/popups/guild_pop_stops.h"
#include "features/social/guild/red_pocket/guild_red_pockets.h"
#include "features/social/guild/storage/guild_storage.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/util/frequency_limiter.h"
#include "player/guild/guild_posts.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/task/task_ctrl.h"
#include "player/task/task_data.h"
#include "ui/controls/alert.h"
#include "ui/notices/avatar_manager.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/notices/system_hint.h"
#include "ui/text/markup.h"
#include "world/actors/main_role.h"
#include "world/actors/role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

namespace InfoType = GuildDataConst::GUILD_INFO_TYPE;

// The frequency limiter's key and wait for guild invitations.
constexpr std::string_view kInviteLimiterKey = "inviteguide";
constexpr double kInviteInterval = 1;

// At most this many invitation tips stand on the HUD at once.
constexpr int kMaxInviteTips = 10;

// Good news and refusals share this path: "CreateGuildSuccess" and "DontDelate" are both keys of
// the "Guild" section shown through ErrorRemind.
void Notice(std::string_view key) { SysMsgCtrl::ErrorRemind(Lang("Guild", key)); }

// Reads the role's own record, not data_.GUILDVO. The two are written at different moments
// (OnCreateGuild fills only GUILDVO), so they can differ for a while. 0 means the role has no
// guild.
int OwnGuildId() { return RoleData::Vo().guild_id; }

}  // namespace

// ---- Requests -----------------------------------------------------------------------------------

void GuildCtrl::SendCreateGuildReq(std::string_view name, int type, int bag_index,
                                   std::string_view notice) {
  // The message owns copies of both texts, so the caller's buffers need to last only for this
  // call.
  Send(CSCreateGuild{std::string(name), type, bag_index, std::string(notice)});
}

void GuildCtrl::SendDismissGuildReq(int guild_id) { Send(CSDismissGuild{guild_id}); }
void GuildCtrl::SendJoinGuildReq(int guild_id) { Send(CSApplyForJoinGuild{guild_id}); }

void GuildCtrl::SendGuildAppointReq(int guild_id, int64_t role_id, int post) {
  Send(CSAppointGuild{guild_id, role_id, post});
}

void GuildCtrl::SendGuildApplyforJoinReq(int guild_id, int result,
                                         const std::vector<int64_t>* uid_list) {
  // A null list sends nothing, but an empty one still goes out, with a count of 0.
  if (!uid_list) return;
  // The count is taken from the vector itself, so it cannot disagree with the ids that follow:
  // three applicants send 3 and then their three ids.
  Send(CSApplyForJoinGuildAck{guild_id, result, static_cast<int>(uid_list->size()), *uid_list});
}

void GuildCtrl::SendExigGuildReq(int guild_id) { Send(CSQuitGuild{guild_id}); }

void GuildCtrl::SendKickoutGuildReq(int guild_id, const std::vector<int64_t>* uid_list) {
  // As with the applicants' answer, null means no request, while an empty list is sent with a
  // count of 0.
  if (!uid_list) return;
  Send(CSKickoutGuild{guild_id, static_cast<int>(uid_list->size()), *uid_list});
}

// The notice goes out through the word filter, as every member reads it.
void GuildCtrl::SendGuildChangeNoticeReq(int guild_id, std::string_view notice) {
  Send(CSGuildChangeNotice{guild_id, ChatFilter::Instance().Filter(notice)});
}

// The size counts bytes, not characters: a text of two characters that take three bytes each sends
// a length of 6.
void GuildCtrl::SendGuildMailReq(int guild_id, std::string_view subject, std::string_view text) {
  // The plain rule sends a length of 0 beside the text, and a server that reads the text by its
  // length would then lose the whole mail: the length sent is the text's own, in bytes.
  Send(CSGuildMailAll{guild_id, std::string(subject), static_cast<int>(text.size()),
                      std::string(text)});
}

void GuildCtrl::SendGuildDelateReq(int guild_id, int bag_index) {
  Send(CSGuildDelate{guild_id, bag_index});
}

void GuildCtrl::SendSettingGuildReq(int guild_id, int mode, int64_t capability, int level) {
  Send(CSApplyforSetup{guild_id, mode, capability, level});
}

void GuildCtrl::SendGuildCallInReq(int guild_id, std::string_view text) {
  Send(CSGuildCallIn{guild_id, std::string(text)});
}

void GuildCtrl::SendCheckCanDelateReq(int guild_id) { Send(CSGuildCheckCanDelate{guild_id}); }

void GuildCtrl::SendInviteGuild(int64_t role_id) {
  // One key serves every invited role, so inviting a second player counts against the same wait as
  // the first. The guild id is read inside the callback, so it is the one held when the message is
  // sent.
  FrequencyLimiter::Run(kInviteLimiterKey, kInviteInterval, [role_id] {
    Send(CSInviteGuild{OwnGuildId(), role_id});
  });
}

void GuildCtrl::SendGuildMergeReq(int target_guild_id) { Send(CSGuildCombineReq{target_guild_id}); }

void GuildCtrl::SendGuildMergeAck(int target_guild_id, int agree) {
  Send(CSGuildCombineAck{target_guild_id, agree, 0});
}

// ---- Membership ---------------------------------------------------------------------------------

void GuildCtrl::OnGuildInfoChange(const SCRoleGuildInfoChange& message) {
  // On a cross server the push is dropped whole: no role is changed, and none of the requests at
  // the end are made.
  if (IS_ON_CROSSSERVER()) return;
  auto* role = dynamic_cast<Role*>(Scene::Instance().GetObjectByObjId(message.obj_id));
  // Covers both an object id that the scene doesn't hold and an object that is not a Role, as
  // dynamic_cast gives null for each.
  if (!role) return;
  // This is a reference to the live record, so the old id, post and gongxian must be copied out
  // before the setters below run. Read afterwards, they would equal the new values and no change
  // would ever be noticed.
  const RoleVo& vo = role->GetVo();
  const int old_guild_id = vo.guild_id;
  const int old_post = vo.guild_post;
  const int64_t old_gongxian = vo.guild_gongxian;
  role->SetRoleVoValue(&RoleVo::guild_id, message.guild_id);
  role->SetRoleVoValue(&RoleVo::guild_post, message.guild_post);
  role->SetRoleVoValue(&RoleVo::guild_name, message.guild_name);
  role->SetRoleVoValue(&RoleVo::guild_gongxian, message.guild_gongxian);
  role->SetRoleVoValue(&RoleVo::guild_total_gongxian, message.guild_total_gongxian);

  // Other roles in the scene get only their RoleVo updated. The model, the notices and the window
  // follow the main role alone.
  if (role->IsMainRole()) {
    GuildVo& own = data_.GUILDVO;
    own.guild_id = role->GetVo().guild_id;
    own.guild_name = role->GetVo().guild_name;
    own.guild_post = role->GetVo().guild_post;
    own.guild_gongxian = role->GetVo().guild_gongxian;
    own.guild_total_gongxian = role->GetVo().guild_total_gongxian;
    own.guild_exp = message.guild_exp;
    own.guild_money = message.guild_money;
    own.guild_level = message.guild_level;

    // A change of guild takes precedence over a change of post, so a role that joins with a post
    // gets no appointment notice. Going straight from guild 5 to guild 8 counts as joining, since
    // the new id is not 0.
    if (message.guild_id != old_guild_id) {
      OnJoinedOrLeft(message.guild_id != 0);
    } else if (message.guild_post != old_post) {
      // Only a post for which the authority list yields something is announced; a move to another
      // post passes without a notice.
      if (GuildPosts::GUILD_POST_AUTHORITY_LIST(message.guild_post))
        SysMsgCtrl::ErrorRemind(
            Lang("Guild", "AppointTip", GuildPosts::PostName(message.guild_post)));
    }
    // Only a rise from a known amount is shown: 120 to 150 floats 30, while 0 to 50 and 150 to 120
    // stay silent. Skipping 0 keeps the first amount received from showing as a gain.
    if (old_gongxian != 0 && old_gongxian < message.guild_gongxian)
      SystemHint::FloatingLabel(
          Lang("SysRemind", "AddGongXian", message.guild_gongxian - old_gongxian));
    // Comes after GUILDVO is filled, so that the pages draw the new membership.
    RedrawEveryPage();
    // Every word on the main role's membership while in a guild asks for the warehouse, once,
    // after the full refresh of a guild just joined.
    if (message.guild_id > 0) GuildStorage::SendSorgeReqInfo();
    // Covers both joining (0 to 7) and leaving (7 to 0). A change of post or gongxian inside the
    // same guild leaves the tabs alone.
    if (message.guild_id == 0 || old_guild_id == 0) view_->SetTabVisible();
  }
  // From here on the steps run for any role's change, not just the main role's.
  UpdataRemindNum();
  GuildRedPockets::AskForRedPocketList();
  GuildRankings::RequestGuildWarRanking();
}

void GuildCtrl::OnCreateGuild(const SCCreateGuild& message) {
  if (message.ret != 0) return;
  // Only the model's copy is set here. The role's own record, which OwnGuildId() reads, is left to
  // the push handled in OnGuildInfoChange.
  data_.GUILDVO.guild_id = message.guild_id;
  data_.GUILDVO.guild_name = message.guild_name;
  Close();
  Notice("CreateGuildSuccess");
}

void GuildCtrl::OnNotifyGuildSuper(const SCNotifyGuildSuper& message) {
  namespace NotifyType = GuildDataConst::GUILD_NOTIFY_TYPE;
  // The tip is raised in any case, but the list is asked for again only while the pop-up is there
  // to show it. The answer reaches OnGuildApplyForList, which takes the tip away if nobody is
  // left.
  if (message.notify_type == NotifyType::APPLYFOR) {
    MainuiTipApplyfor(1);
    if (pop_apply_for_view_->IsOpen())
      guild::SendGetGuildInfoReq(InfoType::GUILD_APPLY_FOR_INFO, data_.GUILDVO.guild_id);
    return;
  }
  const bool members_changed = message.notify_type == NotifyType::MEMBER_ADD ||
                               message.notify_type == NotifyType::MEMBER_REMOVE;
  // Types other than the two member changes end here, as does a member change that reaches a role
  // without a guild.
  if (!members_changed || OwnGuildId() == 0) return;
  // Two answers are needed: the member list brings the entries, while the head count,
  // cur_member_count, comes with the guild's information.
  guild::SendGetGuildInfoReq(InfoType::GUILD_MEMBER_LIST, OwnGuildId());
  guild::SendGetGuildInfoReq(InfoType::GUILD_INFO, data_.GUILDVO.guild_id);
}

void GuildCtrl::OnApplyForJoinGuild(const SCApplyForJoinGuild& message) {
  if (message.ret == 0) Notice("ApplyForJoinGuild");
}

// Only result 1, a refusal, is reported; any other result shows nothing here.
void GuildCtrl::OnApplyForJoinGuildAck(const SCApplyForJoinGuildAck& message) {
  // Another player chose the guild's name: it shows as written.
  if (message.result == 1)
    SysMsgCtrl::ErrorRemind(Lang("Guild", "RefuseJoinGuild", EscapeMarkup(message.guild_name)));
}

// Changes the page of an open window and nothing else. The stored membership is cleared by the
// role's guild change in OnGuildInfoChange.
void GuildCtrl::OnExitGuild(const SCQuitGuild&) {
  if (view_->IsOpen()) view_->OnTabChangeHandler(GuildViewIndex::XM);
}

void GuildCtrl::OnKickoutGuild(const SCKickoutGuild& message) {
  if (message.ret == 0) Notice("KickoutGuild");
}

void GuildCtrl::OnChangeNotice(const SCChangeNotice& message) {
  if (message.ret != 0) return;
  Notice("ModNoticeResult");
  // The new text is not taken from this message. It comes back with the guild's information, where
  // OnGuildInfo filters it before storing it.
  guild::SendGetGuildInfoReq(InfoType::GUILD_INFO, message.guild_id);
}

void GuildCtrl::OnGuildMailAll(const SCGuildMailAll& message) {
  if (message.ret != 0) return;
  pop_mail_view_->Close();
  Notice("MailSendSuccess");
}

void GuildCtrl::OnGuildCheckCanDelate(const SCGuildCheckCanDelateAck& message) {
  // The server's permission only leads on to the window's confirm handler; any value other than 1
  // ends with the notice.
  if (message.can_delate == 1) return view_->OnConfirmTanHeMengZhuHandler();
  Notice("DontDelate");
}

void GuildCtrl::OnAppointGuild(const SCAppointGuild& message) {
  if (message.ret != 0) return;
  if (pop_appoint_view_->IsOpen()) pop_appoint_view_->Close();
  if (message.post == GUILD_POST::TUANGZHANG) view_->DestroyMemberMenuView();
  Notice("AppointSuccess");
}

// ---- Information --------------------------------------------------------------------------------

void GuildCtrl::OnGuildInfo(const SCGuildBaseInfo& message) {
  // Designated initializers must keep the order in which GuildInfoRecord declares its fields, so a
  // new field goes in at its declared place. The notice is filtered on arrival too, which covers
  // text written by other players.
  GuildInfoRecord record{.guild_id = message.guild_id,
                         .guild_name = message.guild_name,
                         .guild_level = message.guild_level,
                         .guild_exp = message.guild_exp,
                         .guild_max_exp = message.guild_max_exp,
                         .cur_member_count = message.cur_member_count,
                         .max_member_count = message.max_member_count,
                         .tuanzhang_uid = message.tuanzhang_uid,
                         .tuanzhang_name = message.tuanzhang_name,
                         .create_time = message.create_time,
                         .camp = message.camp,
                         .vip_level = message.vip_level,
                         .applyfor_setup = message.applyfor_setup,
                         .guild_notice = ChatFilter::Instance().Filter(message.guild_notice),
                         .auto_kickout_setup = message.auto_kickout_setup,
                         .applyfor_need_capability = message.applyfor_need_capability,
                         .applyfor_need_level = message.applyfor_need_level,
                         .guild_callin_times = message.callin_times,
                         .my_lucky_color = message.my_lucky_color,
                         .guild_money = message.guild_money,
                         .hall_level_list = message.hall_level_list,
                         .stuff_list = message.stuff_list};
  data_.SetGuildActiveDegree(message.active_degree);
  // Without a role id the answer cannot be told apart as the own guild's or another's. It stops
  // here before any route is consumed, so waiting routes stay in place.
  if (RoleData::Vo().role_id == 0) return;
  GuildIOpen& routes = data_.GUILD_IOPEN;
  // The routes could be lowered by whichever answer comes first, and an own-guild answer held
  // back from the pages while the merge route waits. An own-guild update arriving before the
  // asked guild's answer would then fill the merge windows or the info pop-up with the wrong guild
  // and leave the pages unredrawn. A route is taken only by the answer for the guild it asked
  // about, so an own-guild update that arrives first neither fills another guild's pop-up nor is
  // held back.
  const bool to_merge_windows = routes.Consume(GuildIOpen::FlushGuildListShow, record.guild_id);
  // Say the own guild is 5 and the merge route waits for 8. An answer for 5 is stored and redraws
  // the pages; the one for 8 skips this block and goes to the merge windows. Had the route asked
  // for 5 itself, the record would be stored without a redraw. The route's result is kept in a
  // variable because it is needed again below and consuming uses the route up.
  if (record.guild_id == OwnGuildId()) {
    data_.SetOwnGuildInfo(record);
    if (!to_merge_windows) RedrawEveryPage();
  }
  // This route is separate from the merge route, so a single answer can serve both.
  if (routes.Consume(GuildIOpen::InfoView, record.guild_id)) OpenInfoGuildView(record);
  if (to_merge_windows) FlushGuildListShow(record);
  UpdataRemindNum();
  pop_setting_view_->Flush();
}

void GuildCtrl::OnAllGuildInfoList(const SCAllGuildBaseInfo& message) {
  data_.SetGuildInfoList(message.is_first, message.count, message.info_list);
  GuildViewFlush(GuildViewIndex::XM);
}

void GuildCtrl::OnGuildApplyForList(const SCGuildGetApplyForList& message) {
  data_.GUILD_APPLYFOR_LIST.Replace(message.count, message.apply_list);
  // An empty list takes the tip away, but a filled one does not raise it; that is done by the
  // notification in OnNotifyGuildSuper.
  if (message.count == 0) MainuiTipApplyfor(0);
  if (pop_apply_for_view_->IsOpen()) pop_apply_for_view_->Flush();
  Remind::Instance().DoRemind(RemindId::guild_fuli);
  GuildViewFlush(GuildViewIndex::XX);
}

void GuildCtrl::OnGuildEventList(const SCGuildEventList& message) {
  data_.SetGuildEventList(message.count, message.event_list);
  GuildViewFlush(GuildViewIndex::LS);
  // The events feed a second list in the window besides the page redrawn above.
  view_->FlushCangKuList();
}

void GuildCtrl::OnGuildMemberList(const SCGuildMemberList& message) {
  data_.GUILD_MEMBER_LIST.Replace(message.count, message.member_list);
  // The avatar keys are set before the window and the listeners are told, so whoever draws a
  // member in response finds the keys of the new list.
  for (const GuildMemberEntry& member : data_.GUILD_MEMBER_LIST.list)
    AvatarManager::Instance().SetAvatarKey(member.uid, member.avatar_key_big,
                                           member.avatar_key_small);
  view_->OnFlushMember();
  // Emitted last, when the model already holds the new members for listeners to read.
  member_list_changed.Emit();
}

void GuildCtrl::OnGuildOperaSucc(const SCGuildOperaSucc& message) {
  namespace OperaType = GuildDataConst::GUILD_OPERA_TYPE;
  // Each confirmed operation closes the pop-up it was made from. New application settings also ask
  // for the guild list again; other operation types are ignored.
  if (message.opera_type == OperaType::APPLY_SET) {
    pop_setting_view_->Close();
    guild::SendGetGuildInfoReq(InfoType::ALL_GUILD_BASE_INFO, data_.GUILDVO.guild_id);
  } else if (message.opera_type == OperaType::CALL_IN) {
    pop_enlist_view_->Close();
  }
}

void GuildCtrl::OnGuildResetName(const SCGuildResetName& message) {
  // A rename of some other guild is ignored.
  if (message.guild_id != OwnGuildId()) return;
  // The name is stored even when the scene has no main role yet. Only the name board needs the
  // actor, so HasMainRole() must be asked before GetMainRole().
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_name, message.new_name);
  if (Scene::Instance().HasMainRole()) Scene::Instance().GetMainRole().UpdateNameBoard();
}

void GuildCtrl::OnGuildCombineReq(const SCGuildCombineReq& message) {
  // Stored first, because the open window and the tip's click both work from the model rather than
  // from this message.
  data_.SetGuildCombineReq(message.target_guild_id, message.target_guild_name);
  if (guild_hebing_show_->IsOpen()) guild_hebing_show_->Flush();
  Hud::ShowTip(merge_tip_,
               {.type = MAINUI_TIP_TYPE::GUILDMERGE, .on_click = [this] { OpenMergeView(); }});
}

// ---- Invitations --------------------------------------------------------------------------------

void GuildCtrl::OnInviteNotify(const SCInviteNotify& message) {
  // One invitation is kept per inviter. While it waits for an answer, another from the same player
  // is ignored, even if it names a different guild.
  if (data_.invitation_list.contains(message.invite_uid)) return;
  // A copy that the click handler can keep, as the handler runs after the message is gone and
  // perhaps after the list entry is too.
  const GuildInvitation invitation{message.guild_id, message.invite_uid, message.invite_name,
                                   message.guild_name};
  data_.invitation_list[message.invite_uid] = invitation;
  Token tip = Hud::AddTip({.type = MAINUI_TIP_TYPE::TEAM_INVITE,
                           .most = kMaxInviteTips,
                           .on_click = [this, invitation] { OpenInvitePanle(invitation); }});
  // Only an active tip is kept, under its inviter, so that InviteHandler can remove it. The
  // invitation stays in the list either way.
  if (tip.Active()) invite_tips_[invitation.invite_uid] = std::move(tip);
}

void GuildCtrl::OpenInvitePanle(const GuildInvitation& invitation) {
  // The button captions are set once with the dialog. The text and both button handlers are
  // replaced on every opening, so the buttons answer the invitation opened last.
  if (!invite_alert_) {
    invite_alert_ = std::make_unique<Alert>();
    invite_alert_->SetCancelString(Lang("Guild", "JUJUE"));
    invite_alert_->SetOkString(Lang("Guild", "TONGYI"));
  }
  // The player's own camp picks the colour, and both names are drawn in it.
  const std::string color = CAMP_COLOR[RoleData::Vo().camp].Hex();
  // The inviter chose both names: they enter the markup escaped.
  invite_alert_->SetLableString(Lang("Guild", "GUILDINVITE", color,
                                     EscapeMarkup(invitation.invite_name), color,
                                     EscapeMarkup(invitation.guild_name)));
  // Both handlers capture the invitation by value, because the dialog outlives this call and the
  // reference passed in.
  invite_alert_->SetOkFunc([this, invitation] { InviteHandler(invitation, 0); });
  invite_alert_->SetCancelFunc([this, invitation] { InviteHandler(invitation, 1); });
  invite_alert_->Open();
}

// By value: the invitation may be an entry of the list that this erases.
void GuildCtrl::InviteHandler(GuildInvitation invitation, int result) {
  // Only this inviter gets a reply, whatever happens to the other invitations below.
  Send(CSInviteGuildAck{invitation.guild_id, invitation.invite_uid, result});
  // With invitations from A, B and C, refusing A leaves B and C waiting with their tips. Accepting
  // A falls through and drops all three, sending nothing to B or C.
  if (result == 1) {
    data_.invitation_list.erase(invitation.invite_uid);
    // An invitation without a stored tip is fine here, as erasing a missing key does nothing.
    invite_tips_.erase(invitation.invite_uid);
    return;
  }
  data_.invitation_list.clear();
  invite_tips_.clear();
}

void GuildCtrl::GoToTaskTarget(int task_id) {
  // A task id without a configuration does nothing.
  if (const TaskConfig* task = TaskData::Instance().GetTaskConfig(task_id))
    TaskCtrl::OperateFollowTask(*task);
}

}  // namespace corvanth
