#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "base/singleton.h"
#include "base/token.h"
#include "features/social/guild/model/guild_data.h"
#include "framework/base_controller.h"
#include "protocol/guild.h"

namespace corvanth {

class Alert;
struct RouteParams;

// The windows the controller owns. Each is built with the model, `GuildView(GuildData&)`, and
// the controller reaches it only through these operations and those of XuiBaseView:
//   GuildView: OnTabChangeHandler(int), SetTabVisible(), SetGuildAuthority(),
//     DestroyMemberMenuView(), OnFlushMember(), FlushCangKuList(), OnConfirmTanHeMengZhuHandler()
//   GuildPopCreate: SelectCostIndex(int)
//   GuildPopInfo: SetData(const GuildInfoRecord&)      GuildPopAppoint: SetData(const
//   GuildMemberEntry&) GuildListHeBing, GuildHeBingShow: FlushGuildListShow(const GuildInfoRecord&)
class GuildView;
class GuildPopCreate;
class GuildPopInfo;
class GuildPopEnlist;
class GuildPopSetting;
class GuildPopMail;
class GuildPopApplyfor;
class GuildPopAppoint;
class GuildPopTempBag;
class GuildListHeBing;
class GuildHeBingShow;
class GuildChat;
class GuildActivities;
class GuildLieKun;
class GuildRealm;
class GuildWars;
class GuildParty;
class GuildRankings;
class GuildRedPockets;
class GuildStorage;
class GuildDonation;
class GuildEmblem;
class GuildFortune;
class GuildHelp;
class GuildTasks;
class EditBox;
class MainUiIcon;

// The guild's membership and its window: owns the model, the window and the membership pop-ups,
// registers the membership messages and the red dots, and asks for the guild's state when the
// world is ready. Each part of the guild (the warehouse, donations, red packets, tasks, help calls,
// the emblem, the fortune, activities, wars ...) lives in its own folder, binds its own messages
// and adds its own pages; the others reach the guild through `guild_api.h`. The server decides
// every operation; the client learns of membership only from the push of a role's guild change.
class GuildCtrl : public BaseController, public Singleton<GuildCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[GuildCtrl]:Attempt to create singleton twice!";

  GuildCtrl();
  ~GuildCtrl() override;

  GuildData& Data() { return data_; }
  // The timed activities and wars, with their pages and the bonfire's window.
  GuildActivities& Activities() { return *activities_; }
  // The cross-server hunting ground's page, boss list and follow panel.
  GuildLieKun& LieKun() { return *liekun_; }
  // The secret realm's page and panels, the forbidden ground's panel and the guild scenes' logics.
  GuildRealm& Realm() { return *realm_; }
  void OpenGuildJiuSheDaoFBFollowView();
  void CloseGuildJiuSheDaoFBFollowView();
  // The siege, the guild war and the end ranking of a battle.
  GuildWars& Wars() { return *wars_; }

  // After each member list, for the windows elsewhere that invite guild members: the team
  // finder's and the meridian formation's.
  Signal<> member_list_changed;

  // ---- Windows ----

  // At a page (a tab index), or the window's own choice; a player without a guild always gets
  // the guild list. `sub_view_name` "CreateGuild" also opens the create pop-up with the token.
  void Open(std::optional<int> tab = {}, const RouteParams* params = nullptr);
  void Close();
  GuildView& GetGuildView() { return *view_; }
  // Redraws that page while the window is open.
  void GuildViewFlush(std::optional<int> tab = {});
  // With a cost (1 coin, 2 founding token) preselected.
  void OpenCreateGuildView(std::optional<int> cost_index = {});
  void OpenInfoGuildView(const GuildInfoRecord& record);
  // Asks for that guild's information; the pop-up opens when the answer for it arrives.
  void IOpenGuildInfoView(std::optional<int> guild_id);
  // Hands a guild's information to the merge windows that are open.
  void FlushGuildListShow(const GuildInfoRecord& record);
  void OpenApplyForView();
  // Opens the applicant list and asks for it again.
  void IOpenGuildApplyforView();
  // Shows (1) or hides (0) the HUD's applicant tip.
  void MainuiTipApplyfor(int count);
  void OpenEnlistView();
  void OpenSettingView();
  void OpenMailView();
  void OpenAppointView(const GuildMemberEntry& member);
  // The warehouse's bag of that grid kind; nothing without a kind.
  void OpenTempBagView(std::optional<int> grid_kind);
  void RefreshTempBagView();
  void OpenGuildListHeBingView();
  void OpenGuildHeBingShowView();
  // The merge request received, with the HUD's merge tips taken away.
  void OpenMergeView();
  void OpenLkBossListView();
  // The hunting ground's follow panel on the HUD, from entering the ground until leaving it.
  void OpenLieKunFollow();
  void CloseLieKunFollow();

  // ---- The floating guild chat ----

  GuildChat& GetGuildChatView() { return *guild_chat_; }
  // Builds it on first use, out of sight beyond the right edge.
  void OpenGuildChatView();
  void OpenGuildChatSetViewX(float x);
  void SetGuildChatIsShow(bool show);
  void IRefreshGuildChat();
  EditBox* GetEditText();
  bool IsGuildChatOpen() const;

  // The guild's places on the rankings, the tax and the battle's red dots.
  GuildRankings& Rankings() { return *rankings_; }

  // ---- Data and red dots ----

  // Asks for the own guild's information, members and the guild list; in a guild also its
  // bosses, applicants, emblem and siege, and counts the red dots again.
  void GetAllGuildData();
  void UpdataRemindNum();
  int CheckGuildRemind(std::string_view remind_id);
  void GoToTaskTarget(int task_id);

  // The guild party's count-down.
  GuildParty& Party() { return *party_; }
  // The wine pot over the gather last asked for.
  void ShowToastEffect(bool show);

  // ---- Requests ----

  static void SendCreateGuildReq(std::string_view name, int type, int bag_index,
                                 std::string_view notice);
  static void SendDismissGuildReq(int guild_id);
  static void SendJoinGuildReq(int guild_id);
  static void SendGuildAppointReq(int guild_id, int64_t role_id, int post);
  // Nothing without a list.
  static void SendGuildApplyforJoinReq(int guild_id, int result,
                                       const std::vector<int64_t>* uid_list);
  static void SendExigGuildReq(int guild_id);
  // Nothing without a list.
  static void SendKickoutGuildReq(int guild_id, const std::vector<int64_t>* uid_list);
  // The notice has passed the chat filter.
  static void SendGuildChangeNoticeReq(int guild_id, std::string_view notice);
  // The length sent is the text's, in bytes.
  static void SendGuildMailReq(int guild_id, std::string_view subject, std::string_view text);
  static void SendGuildDelateReq(int guild_id, int bag_index);
  static void SendSettingGuildReq(int guild_id, int mode, int64_t capability, int level);
  static void SendGuildCallInReq(int guild_id, std::string_view text);
  static void SendCheckCanDelateReq(int guild_id);
  // Through the frequency limiter.
  static void SendInviteGuild(int64_t role_id);
  static void SendGuildMergeReq(int target_guild_id);
  static void SendGuildMergeAck(int target_guild_id, int agree);

  // The red packets, with their page, pop-up and messages.
  GuildRedPockets& RedPockets() { return *red_pockets_; }

  // ---- Handlers ----

  void OnGuildInfoChange(const SCRoleGuildInfoChange& message);
  void OnCreateGuild(const SCCreateGuild& message);
  void OnNotifyGuildSuper(const SCNotifyGuildSuper& message);
  void OnApplyForJoinGuild(const SCApplyForJoinGuild& message);
  void OnApplyForJoinGuildAck(const SCApplyForJoinGuildAck& message);
  void OnExitGuild(const SCQuitGuild& message);
  void OnKickoutGuild(const SCKickoutGuild& message);
  void OnChangeNotice(const SCChangeNotice& message);
  void OnGuildMailAll(const SCGuildMailAll& message);
  void OnGuildCheckCanDelate(const SCGuildCheckCanDelateAck& message);
  void OnAppointGuild(const SCAppointGuild& message);
  void OnGuildInfo(const SCGuildBaseInfo& message);
  void OnAllGuildInfoList(const SCAllGuildBaseInfo& message);
  void OnGuildApplyForList(const SCGuildGetApplyForList& message);
  void OnGuildEventList(const SCGuildEventList& message);
  void OnGuildMemberList(const SCGuildMemberList& message);
  void OnGuildOperaSucc(const SCGuildOperaSucc& message);
  void OnInviteNotify(const SCInviteNotify& message);
  void OnGuildResetName(const SCGuildResetName& message);
  void OnGuildCombineReq(const SCGuildCombineReq& message);

  // The invitation dialog for one inviter; `result` 0 accepts, 1 refuses.
  void OpenInvitePanle(const GuildInvitation& invitation);
  void InviteHandler(GuildInvitation invitation, int result);

 private:
  void RegisterAllEvents();
  void RegisterAllProtocols();
  void RegisterAnswers();
  void RegisterWindows();
  void RegisterGuildChat();
  void RegisterRedPockets();
  void MainuiOpenCreate();
  void RedrawEveryPage();
  bool IsViewOpen() const;
  void OnJoinedOrLeft(bool joined);

  GuildData data_;
  std::unique_ptr<GuildView> view_;
  std::unique_ptr<GuildPopCreate> pop_create_view_;
  std::unique_ptr<GuildPopInfo> pop_info_view_;
  std::unique_ptr<GuildPopEnlist> pop_enlist_view_;
  std::unique_ptr<GuildPopSetting> pop_setting_view_;
  std::unique_ptr<GuildPopMail> pop_mail_view_;
  std::unique_ptr<GuildPopApplyfor> pop_apply_for_view_;
  std::unique_ptr<GuildPopAppoint> pop_appoint_view_;
  std::unique_ptr<GuildPopTempBag> pop_tempbag_view_;
  std::unique_ptr<GuildListHeBing> guild_list_hebing_view_;
  std::unique_ptr<GuildHeBingShow> guild_hebing_show_;
  std::unique_ptr<GuildChat> guild_chat_;
  std::unique_ptr<GuildActivities> activities_;
  std::unique_ptr<GuildLieKun> liekun_;
  std::unique_ptr<GuildRealm> realm_;
  std::unique_ptr<GuildWars> wars_;
  std::unique_ptr<GuildParty> party_;
  std::unique_ptr<GuildRankings> rankings_;

  // The invitation dialog, made on first use and reused.
  std::unique_ptr<Alert> invite_alert_;
  // The HUD's tips: the single ones, and the invitations by inviter.
  Token apply_tip_;
  Token merge_tip_;
  std::map<int64_t, Token> invite_tips_;
  // The parts that plug in on their own: each binds its messages and adds its pages.
  std::unique_ptr<GuildStorage> storage_;
  std::unique_ptr<GuildDonation> donation_;
  std::unique_ptr<GuildRedPockets> red_pockets_;
  std::unique_ptr<GuildTasks> tasks_;
  std::unique_ptr<GuildHelp> help_;
  std::unique_ptr<GuildEmblem> emblem_;
  std::unique_ptr<GuildFortune> fortune_;
};

}  // namespace corvanth
