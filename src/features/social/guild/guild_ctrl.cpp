/*
 * Owns the guild's windows and feature parts and ties them to the rest of the game. The
 * constructor builds them around one shared data_, then registers red dots, routes, chat, network
 * messages and answers to other modules' questions. Requests to open the window meet in Open(),
 * which settles the tab, while redraws go through GuildViewFlush() and are dropped when the window
 * is shut. Joining or leaving a guild passes through OnJoinedOrLeft(), which resets the chat and
 * asks for the records again. The registered callbacks capture the controller, so they must end
 * before its members do.
 */
#include "features/social/guild/guild_ctrl.h"

#include <algorithm>

#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_icon.h"
#include "features/social/chat/chat_api.h"
#include "features/social/chat/chat_data.h"
#include "features/social/chat/chat_seams.h"
#include "features/social/guild/activity/guild_activities.h"
#include "features/social/guild/activity/guild_party.h"
#include "features/social/guild/build/guild_donation.h"
#include "features/social/guild/chat/guild_chat.h"
#include "features/social/guild/emblem/guild_emblem.h"
#include "features/social/guild/fortune/guild_fortune.h"
#include "features/social/guild/guild_api.h"
#include "features/social/guild/help/guild_help.h"
#include "features/social/guild/liekun/guild_liekun.h"
#include "features/social/guild/popups/guild_he_bing_show.h"
#include "features/social/guild/popups/guild_list_he_bing.h"
#include "features/social/guild/popups/guild_pop_applyfor.h"
#include "features/social/guild/popups/guild_pop_appoint.h"
#include "features/social/guild/popups/guild_pop_create.h"
#include "features/social/guild/popups/guild_pop_enlist.h"
#include "features/social/guild/popups/guild_pop_info.h"
#include "features/social/guild/popups/guild_pop_setting.h"
#include "features/social/guild/popups/guild_pop_stops.h"
#include "features/social/guild/popups/guild_pop_temp_bag.h"
#include "features/social/guild/realm/guild_realm.h"
#include "features/social/guild/red_pocket/guild_red_pockets.h"
#include "features/social/guild/storage/guild_storage.h"
#include "features/social/guild/task/guild_tasks.h"
#include "features/social/guild/war/guild_rankings.h"
#include "features/social/guild/war/guild_wars.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "framework/util/frequency_limiter.h"
#include "player/guild/guild_posts.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/task/task_ctrl.h"
#include "player/task/task_data.h"
#include "player/unlock/fun_open.h"
#include "player/unlock/route.h"
#include "ui/controls/alert.h"
#include "ui/notices/avatar_manager.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/notices/system_hint.h"
#include "ui/text/markup.h"
#include "ui/windows/tour.h"
#include "world/actors/main_role.h"
#include "world/actors/role.h"
#include "world/scene/party_seams.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

namespace InfoType = GuildDataConst::GUILD_INFO_TYPE;

// Among the menu's icons: after the character's, equipment's and looks', before the skills'.
constexpr int kHudIconOrder = 8;
// The cost index chosen beforehand when a route leads to the window for creating a guild.
constexpr int kCreateWithToken = 2;

// Read from the role at each call, so a join or a departure shows at once; 0 means no guild.
int OwnGuildId() { return RoleData::Vo().guild_id; }

}  // namespace

// Members are initialised in the order the class declares them, whatever the order here. Since
// activities_, view_ and wars_ are dereferenced in this list, the first two must be declared
// before liekun_, realm_ and wars_ where those use them, and wars_ before rankings_. The lambdas
// given to party_ and rankings_ only capture the controller and reach its members when they are
// called.
GuildCtrl::GuildCtrl()
    : view_(std::make_unique<GuildView>(data_)),
      pop_create_view_(std::make_unique<GuildPopCreate>(data_)),
      pop_info_view_(std::make_unique<GuildPopInfo>(data_)),
      pop_enlist_view_(std::make_unique<GuildPopEnlist>(data_)),
      pop_setting_view_(std::make_unique<GuildPopSetting>(data_)),
      pop_mail_view_(std::make_unique<GuildPopMail>(data_)),
      pop_apply_for_view_(std::make_unique<GuildPopApplyfor>(data_)),
      pop_appoint_view_(std::make_unique<GuildPopAppoint>(data_)),
      pop_tempbag_view_(std::make_unique<GuildPopTempBag>(data_)),
      guild_list_hebing_view_(std::make_unique<GuildListHeBing>(data_)),
      guild_hebing_show_(std::make_unique<GuildHeBingShow>(data_)),
      guild_chat_(std::make_unique<GuildChat>()),
      activities_(std::make_unique<GuildActivities>(data_)),
      liekun_(std::make_unique<GuildLieKun>(data_, *activities_)),
      realm_(std::make_unique<GuildRealm>(data_, *activities_)),
      wars_(std::make_unique<GuildWars>(data_, *activities_, *view_)),
      party_(std::make_unique<GuildParty>(
          data_, [this] { return IsViewOpen(); },
          [this] { activities_->guard_view_state_changed.Emit(); })),
      rankings_(
          std::make_unique<GuildRankings>(*wars_, [this] { GuildViewFlush(GuildViewIndex::XX); })) {
  RegisterAllEvents();
  RegisterAllProtocols();
  RegisterWindows();
  RegisterGuildChat();
  donation_ = std::make_unique<GuildDonation>(data_);
  storage_ = std::make_unique<GuildStorage>(data_);
  RegisterRedPockets();
  tasks_ = std::make_unique<GuildTasks>(data_);
  help_ = std::make_unique<GuildHelp>();
  emblem_ = std::make_unique<GuildEmblem>(data_);
  fortune_ = std::make_unique<GuildFortune>(data_);
  RegisterAnswers();
}

// Ends the registrations while the members still exist, because their callbacks reach into the
// windows, the parts and data_.
GuildCtrl::~GuildCtrl() { EndRegistrations(); }

// ---- Plugging in --------------------------------------------------------------------------------

void GuildCtrl::RegisterAllEvents() {
  for (const std::string_view id : GuildData::RemindIds()) {
    // The callback keeps its own string, since a string_view owns no characters and the callback
    // outlives this loop.
    scope_ += Remind::Instance().RegisterOneRemind(
        id, [this, id = std::string(id)] { return CheckGuildRemind(id); });
  }
  // Runs while the constructor is still at work, before donation_, storage_ and the later parts
  // are made. CheckGuildRemind() must therefore rely on the role and data_ alone.
  UpdataRemindNum();
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE, [this] { MainuiOpenCreate(); });
  // The model asks for redraws by signal and so needs no knowledge of the window; with the window
  // shut the wish is dropped.
  scope_ += data_.flush_wanted.Connect([this](int tab) { GuildViewFlush(tab); });
}

void GuildCtrl::RegisterWindows() {
  // Open() only reads the parameters during the call, so passing the address of the route's
  // reference is enough.
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::Guild,
      [this](std::optional<int> tab, const RouteParams& params) { Open(tab, &params); });
  scope_ += Hud::AddIcon({.name = MainuiIconName::Guild,
                          .order = kHudIconOrder,
                          .route = GuideModuleName::Guild,
                          .fun_name = FunOpen::GetFunNameByViewName(GuideModuleName::Guild),
                          .remind_group = RemindGroupId::Guild});
  scope_ += Tour::Add(*view_, [this] { Open(); });
  scope_ += RegisterGuildPopStops(data_, {.create = *pop_create_view_,
                                          .info = *pop_info_view_,
                                          .applyfor = *pop_apply_for_view_,
                                          .appoint = *pop_appoint_view_,
                                          .setting = *pop_setting_view_,
                                          .temp_bag = *pop_tempbag_view_,
                                          .enlist = *pop_enlist_view_,
                                          .mail = *pop_mail_view_,
                                          .merge_list = *guild_list_hebing_view_,
                                          .merge_show = *guild_hebing_show_});
}

void GuildCtrl::RegisterGuildChat() {
  ChatData& chat = ChatData::Instance();
  scope_ += chat.guild_notice_added.Connect([this] { IRefreshGuildChat(); });
  // The HUD button: the first tap builds the panel and slides it in, the next slides it out.
  scope_ += ChatSeams::Instance().toggle_guild_chat.Provide([this] {
    if (!guild_chat_->IsOpen()) OpenGuildChatView();
    SetGuildChatIsShow(!IsGuildChatOpen());
    return true;
  });
  // Unlike the button, this does not toggle: following the route twice leaves the panel shown.
  const auto open_shown = [this] {
    OpenGuildChatView();
    SetGuildChatIsShow(true);
  };
  scope_ += Tour::Add(*guild_chat_, open_shown);
  scope_ += FunOpen::Instance().RegisterRoute(
      guild_chat_->Name(), [open_shown](std::optional<int>, const RouteParams&) { open_shown(); });
}

void GuildCtrl::OpenGuildChatView() { guild_chat_->Open(); }
void GuildCtrl::OpenGuildChatSetViewX(float x) { guild_chat_->SetViewPositionX(x); }
void GuildCtrl::SetGuildChatIsShow(bool show) { guild_chat_->SetIsShow(show); }
void GuildCtrl::IRefreshGuildChat() { guild_chat_->RefreshChatContent(); }
EditBox* GuildCtrl::GetEditText() { return guild_chat_->GetEditText(); }
// Being open and being shown are two states: the panel may be open and yet slid out of sight. This
// reports the second, which the button flips.
bool GuildCtrl::IsGuildChatOpen() const { return guild_chat_->GetIsShow(); }

void GuildCtrl::RegisterAnswers() {
  // Of the cross-server scenes, the guild window opens in the guilds' hunting ground.
  scope_ += FunOpen::Instance().allowed_on_cross_server.Add([](std::string_view module_name) {
    return module_name == GuideModuleName::Guild &&
           Scene::Instance().GetSceneType() == SceneType::CROSS_LIEKUN;
  });
  // A boss of the hunting ground whose drop the guild holds.
  scope_ += PartySeams::Instance().owns_boss_drop.Provide(
      [this](int monster_id) { return data_.GetLieKunFbHasOwnFallItem(monster_id).is_own; });
}

// Messages listed by type alone are those the client sends, such as the CSGetGuildInfo of
// guild::SendGetGuildInfoReq(). Those listed with a method are received and handed to it.
void GuildCtrl::RegisterAllProtocols() {
  RegisterProtocol<CSCreateGuild>();
  RegisterProtocol<CSDismissGuild>();
  RegisterProtocol<CSApplyForJoinGuild>();
  RegisterProtocol<CSAppointGuild>();
  RegisterProtocol<CSApplyForJoinGuildAck>();
  RegisterProtocol<CSQuitGuild>();
  RegisterProtocol<CSKickoutGuild>();
  RegisterProtocol<CSGuildChangeNotice>();
  RegisterProtocol<CSGuildMailAll>();
  RegisterProtocol<CSGetGuildInfo>();
  RegisterProtocol<CSGuildDelate>();
  RegisterProtocol<CSApplyforSetup>();
  RegisterProtocol<CSGuildCallIn>();
  RegisterProtocol<CSGuildCheckCanDelate>();
  RegisterProtocol<CSInviteGuild>();
  RegisterProtocol<CSInviteGuildAck>();
  RegisterProtocol<CSGuildCombineReq>();
  RegisterProtocol<CSGuildCombineAck>();

  RegisterProtocol(&GuildCtrl::OnGuildInfoChange);
  RegisterProtocol(&GuildCtrl::OnCreateGuild);
  RegisterProtocol(&GuildCtrl::OnApplyForJoinGuild);
  RegisterProtocol(&GuildCtrl::OnNotifyGuildSuper);
  RegisterProtocol(&GuildCtrl::OnExitGuild);
  RegisterProtocol(&GuildCtrl::OnKickoutGuild);
  RegisterProtocol(&GuildCtrl::OnAppointGuild);
  RegisterProtocol(&GuildCtrl::OnChangeNotice);
  RegisterProtocol(&GuildCtrl::OnGuildMailAll);
  RegisterProtocol(&GuildCtrl::OnGuildInfo);
  RegisterProtocol(&GuildCtrl::OnAllGuildInfoList);
  RegisterProtocol(&GuildCtrl::OnGuildApplyForList);
  RegisterProtocol(&GuildCtrl::OnGuildEventList);
  RegisterProtocol(&GuildCtrl::OnGuildMemberList);
  RegisterProtocol(&GuildCtrl::OnApplyForJoinGuildAck);
  RegisterProtocol(&GuildCtrl::OnGuildCheckCanDelate);
  RegisterProtocol(&GuildCtrl::OnGuildOperaSucc);
  RegisterProtocol(&GuildCtrl::OnInviteNotify);
  RegisterProtocol(&GuildCtrl::OnGuildResetName);
  RegisterProtocol(&GuildCtrl::OnGuildCombineReq);
}

// ---- World ready and the full refresh -----------------------------------------------------------

// The world-ready requests go out in this one order, whatever the guild's parts ask later.
void GuildCtrl::MainuiOpenCreate() {
  // Read once, so that all the requests below name the same guild.
  const int guild_id = OwnGuildId();
  guild::SendGetGuildInfoReq(InfoType::GUILD_INFO, guild_id);
  GuildActivities::SendReqBossInfo();
  GuildEmblem::SendXianshuInfo();
  // Without a guild, what goes out is the guild information, boss and emblem requests above and
  // the ranking and red pocket requests at the end.
  if (guild_id != 0) {
    GuildStorage::SendSorgeReqInfo();
    guild::SendGetGuildInfoReq(InfoType::GUILD_APPLY_FOR_INFO, guild_id);
    GuildFortune::SendGetAllGuildMemberLuckyInfo();
    UpdataRemindNum();
  }
  // The value-object store describes the same main role: a player in a guild asks again.
  if (guild_id > 0) {
    // For a guild with id 12, the information, the applicants and the members' fortunes have now
    // been asked for twice, the list of all guilds once.
    guild::SendGetGuildInfoReq(InfoType::GUILD_INFO, guild_id);
    guild::SendGetGuildInfoReq(InfoType::ALL_GUILD_BASE_INFO, guild_id);
    guild::SendGetGuildInfoReq(InfoType::GUILD_APPLY_FOR_INFO, guild_id);
    GuildFortune::SendGetAllGuildMemberLuckyInfo();
    UpdataRemindNum();
  }
  GuildRankings::RequestGuildWarRanking();
  GuildRedPockets::SendGuildRedPocketOperate(
      GUILD_RED_POCKET_OPERATE_TYPE::GUILD_RED_POCKET_OPERATE_INFO_LIST);
}

// Asks for everything the window shows on opening. The answers come later through the registered
// handlers, so a caller cannot read fresh data right after this returns.
void GuildCtrl::GetAllGuildData() {
  const int guild_id = OwnGuildId();
  guild::SendGetGuildInfoReq(InfoType::GUILD_INFO, guild_id);
  guild::SendGetGuildInfoReq(InfoType::GUILD_MEMBER_LIST, guild_id);
  guild::SendGetGuildInfoReq(InfoType::ALL_GUILD_BASE_INFO, guild_id);
  // A player without a guild still needs the three requests above, above all the list of guilds to
  // join; the rest concerns a guild of one's own.
  if (guild_id <= 0) return;
  GuildActivities::SendReqBossInfo();
  guild::SendGetGuildInfoReq(InfoType::GUILD_APPLY_FOR_INFO, guild_id);
  GuildEmblem::SendXianshuInfo();
  GuildWars::SendGongchengzhanOperate(SIEGE_OPERA_TYPE::REQ_INFO);
  // Counts from what data_ holds now, before the answers to these requests are in.
  UpdataRemindNum();
}

// ---- Red dots -----------------------------------------------------------------------------------

void GuildCtrl::UpdataRemindNum() {
  // A dot missing from this list is not recounted here. The one for guild_liekun is such a case:
  // Open() recounts it itself when its tab is visited.
  for (const std::string_view id :
       {RemindId::guild_fuli, RemindId::guild_longhun, RemindId::guild_juanxian,
        RemindId::guild_lingdi_fuli, RemindId::guild_new_battle, RemindId::guild_new_boss,
        RemindId::guild_yunshi, RemindId::guild_redpacket, RemindId::zhuzaishendian}) {
    Remind::Instance().DoRemind(id);
  }
}

int GuildCtrl::CheckGuildRemind(std::string_view remind_id) {
  // The model may still hold a former guild's records, so the guild id decides first: without a
  // guild each count is 0.
  if (OwnGuildId() == 0) return 0;
  return data_.GetRemindNum(remind_id);
}

// ---- Joining and leaving ----------------------------------------------------------------------

void GuildCtrl::OnJoinedOrLeft(bool joined) {
  // The tip about applicants belongs to the former state, so it goes on joining as well as on
  // leaving.
  MainuiTipApplyfor(0);
  if (!joined) {
    // The former guild's talk must not carry over into the next one: the panel slides out, its
    // lines are deleted and the unread count is cleared.
    SetGuildChatIsShow(false);
    guild_chat_->DeleteAllContent();
    ChatData::Instance().SetGuildChatRemindNum(0);
  }
  // A new member lands on the guild's own page, a former one on the list of guilds.
  Open(joined ? GuildViewIndex::XX : GuildViewIndex::XM);
  GetAllGuildData();
  // The player may have joined while the window for creating a guild stood open; it has no more
  // use then.
  if (joined && pop_create_view_->IsOpen()) pop_create_view_->Close();
}

// ---- Windows ------------------------------------------------------------------------------------

bool GuildCtrl::IsViewOpen() const { return view_->IsOpen(); }

// Settles the tab, opens the window and, if the route asks for it, goes on to the window for
// creating a guild. The tab passes two filters: without a guild it becomes the guild list, and a
// tab the window lacks is dropped. So a player without a guild who asks for the war tab gets the
// list.
void GuildCtrl::Open(std::optional<int> tab, const RouteParams* params) {
  // The war tab's pairings are asked for at every call, first, even when the window stays shut.
  GuildWars::SendCSGuildBattleRankInfoReq(GUILD_BATTLE_INFO_REQ_TYPE_MATCH);
  // While a tutorial has raised this flag, the call does not open the window but uses the flag up,
  // so the next call opens it as usual.
  const bool guided = data_.GetGuideGuildFlag();
  if (MainUiIcon* icon = hud::GetUiIcon(MainuiIconName::Guild)) {
    // The icon that called for attention is answered with the guild's sound, unless a tutorial
    // speaks.
    if (!guided && icon->IsPlayingIconEffect()) {
      AudioManager::Instance().PlayOtherEffect(&AudioOtherRow::Guild, AudioInterval::Ui);
    }
    // Outside the sound's condition: the icon's effect and tip go on every call, guided or not.
    icon->RemoveIconEffect();
    icon->RemoveMainUiIconTopTip();
  }
  if (OwnGuildId() == 0) tab = GuildViewIndex::XM;
  // The beast's tip and the wine party route to the activity tab, which this window does not
  // carry; opened there it would show an empty frame, so it opens where it would unasked.
  if (tab && !view_->HasTab(*tab)) tab.reset();
  // Reached only when the window was open before this call, so the war page is redrawn before the
  // tab changes.
  if (IsViewOpen()) GuildViewFlush(GuildViewIndex::WAR);
  if (!guided) {
    view_->Open(tab);
    if (tab == GuildViewIndex::LK) {
      // Visiting the tab counts as having seen it. The count is zeroed before the recount, which
      // would otherwise find the old value. Without an explicit tab this is skipped, whichever
      // page the window then picks.
      data_.SetLieKunRemind(0);
      Remind::Instance().DoRemind(RemindId::guild_liekun);
    }
    // Asked again because Open() on the line above may just have opened the window; this redraw
    // therefore also reaches one that was shut before.
    if (IsViewOpen()) GuildViewFlush(GuildViewIndex::CK);
  } else {
    data_.SetGuideGuild(false);
  }
  // An ordinary call ends here; only a route that names the sub-view for creating a guild goes on.
  if (params == nullptr || params->sub_view_name != SubViewName::CreateGuild) return;
  // A role that already has a guild cannot create another: the window opened a moment ago is
  // closed again and the reason is shown.
  if (OwnGuildId() != 0) {
    Close();
    SysMsgCtrl::ErrorRemind(Lang("Common", "HasInGuild"));
    return;
  }
  OpenCreateGuildView(kCreateWithToken);
}

void GuildCtrl::Close() { view_->Close(); }

void GuildCtrl::ShowToastEffect(bool show) { party_->ShowToastEffect(show); }

// These hand the call to the part that owns the window, so the callers need not know which part
// that is.
void GuildCtrl::OpenLkBossListView() { liekun_->OpenLkBossListView(); }
void GuildCtrl::OpenGuildJiuSheDaoFBFollowView() { realm_->OpenGuildJiuSheDaoFBFollowView(); }
void GuildCtrl::CloseGuildJiuSheDaoFBFollowView() { realm_->CloseGuildJiuSheDaoFBFollowView(); }
void GuildCtrl::OpenLieKunFollow() { liekun_->OpenLieKunFollow(); }
void GuildCtrl::CloseLieKunFollow() { liekun_->CloseLieKunFollow(); }

// A missing tab becomes index 0, which is not the same as the call without an index in
// RedrawEveryPage().
void GuildCtrl::GuildViewFlush(std::optional<int> tab) {
  if (IsViewOpen()) view_->Flush(tab.value_or(0));
}

void GuildCtrl::RedrawEveryPage() {
  if (IsViewOpen()) view_->Flush();
}

void GuildCtrl::OpenCreateGuildView(std::optional<int> cost_index) {
  pop_create_view_->Open();
  // Without an index the window keeps its own choice of cost.
  if (cost_index) pop_create_view_->SelectCostIndex(*cost_index);
}

void GuildCtrl::OpenInfoGuildView(const GuildInfoRecord& record) {
  // Handed over before opening, so the window has its record from the start.
  pop_info_view_->SetData(record);
  pop_info_view_->Open();
}

// Opens nothing itself: it leaves a mark in the model and asks for the record. The mark is raised
// before the request, so that it is in place whenever the answer comes.
void GuildCtrl::IOpenGuildInfoView(std::optional<int> guild_id) {
  if (!guild_id) return;
  data_.GUILD_IOPEN.Raise(GuildIOpen::InfoView, *guild_id);
  guild::SendGetGuildInfoReq(InfoType::GUILD_INFO, *guild_id);
}

// Both merge windows may be open at once, so each is checked on its own and neither is opened by
// this.
void GuildCtrl::FlushGuildListShow(const GuildInfoRecord& record) {
  if (guild_list_hebing_view_->IsOpen()) guild_list_hebing_view_->FlushGuildListShow(record);
  if (guild_hebing_show_->IsOpen()) guild_hebing_show_->FlushGuildListShow(record);
}

void GuildCtrl::OpenApplyForView() { pop_apply_for_view_->Open(); }

void GuildCtrl::IOpenGuildApplyforView() {
  // Before the role is known its id is 0, and there is no guild to ask about.
  if (RoleData::Vo().role_id == 0) return;
  // The window opens at once and the request follows, unlike IOpenGuildInfoView(), which only
  // asks.
  OpenApplyForView();
  guild::SendGetGuildInfoReq(InfoType::GUILD_APPLY_FOR_INFO, OwnGuildId());
}

// The number matters only as zero or not: 0 takes the tip away, while 1 and 20 show the same one.
// A tap on it opens the list of applicants and asks for it anew.
void GuildCtrl::MainuiTipApplyfor(int count) {
  if (count == 0) return apply_tip_.Reset();
  Hud::ShowTip(apply_tip_,
               {.type = MAINUI_TIP_TYPE::GUILD, .on_click = [this] { IOpenGuildApplyforView(); }});
}

void GuildCtrl::OpenEnlistView() { pop_enlist_view_->Open(); }
void GuildCtrl::OpenSettingView() { pop_setting_view_->Open(); }
void GuildCtrl::OpenMailView() { pop_mail_view_->Open(); }

void GuildCtrl::OpenAppointView(const GuildMemberEntry& member) {
  // As with the guild information window, the member is set before opening.
  pop_appoint_view_->SetData(member);
  pop_appoint_view_->Open();
}

void GuildCtrl::OpenTempBagView(std::optional<int> grid_kind) {
  pop_tempbag_view_->OpenBag(grid_kind);
}

void GuildCtrl::RefreshTempBagView() {
  // A shut bag is left alone, so a change in the warehouse never brings it up.
  if (pop_tempbag_view_->IsOpen()) pop_tempbag_view_->Flush();
}

void GuildCtrl::OpenGuildListHeBingView() {
  // An open window is not opened a second time, so repeated calls leave it as it stands.
  if (!guild_list_hebing_view_->IsOpen()) guild_list_hebing_view_->Open();
}

void GuildCtrl::OpenGuildHeBingShowView() {
  if (!guild_hebing_show_->IsOpen()) guild_hebing_show_->Open();
}

void GuildCtrl::OpenMergeView() {
  OpenGuildHeBingShowView();
  // Opening the window answers the tip, which therefore goes even when the window was already
  // open.
  merge_tip_.Reset();
}

REGISTER_CONTROLLER(GuildCtrl);

}  // namespace corvanth
