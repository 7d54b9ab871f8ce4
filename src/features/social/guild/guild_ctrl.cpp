#include "features/social/guild/guild_ctrl.h"

#include <algorithm>

#include "base/count_down_manager.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_icon.h"
#include "features/hud/mainui_icon_name.h"
#include "features/social/chat/chat_api.h"
#include "features/social/chat/chat_data.h"
#include "features/social/chat/chat_filter.h"
#include "features/social/chat/chat_seams.h"
#include "features/social/guild/activity/guild_activities.h"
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
#include "features/social/guild/war/guild_wars.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "features/social/rank/rank_api.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "framework/time_ctrl.h"
#include "framework/util/frequency_limiter.h"
#include "player/activity/activity_data.h"
#include "player/day_counter/day_counter_data.h"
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

// The frequency limiter's key and wait for guild invitations.
constexpr std::string_view kInviteLimiterKey = "inviteguide";
constexpr double kInviteInterval = 1;
// At most this many invitation tips stand on the HUD at once.
constexpr int kMaxInviteTips = 10;
// Among the menu's icons: after the character's, equipment's and looks', before the skills'.
constexpr int kHudIconOrder = 8;
constexpr int kCreateWithToken = 2;
// The guild party's count-down and the HUD icon that glows while it runs.
constexpr std::string_view kPartyCountDown = "guildparty_activity";

void SetPartyGlow(bool on) {
  if (MainUiIcon* icon = hud::GetUiIcon(ACTIVITY_TYPE::JIUHUI)) icon->SetPEVisible(on);
}
// The guild-war ranking's places that count.
constexpr int kGuildWarRewardPlaces = 5;

void Notice(std::string_view key) { SysMsgCtrl::ErrorRemind(Lang("Guild", key)); }

int OwnGuildId() { return RoleData::Vo().guild_id; }

}  // namespace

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
      wars_(std::make_unique<GuildWars>(data_, *activities_, *view_)) {
  RegisterAllEvents();
  RegisterAllProtocols();
  RegisterWindows();
  RegisterGuildChat();
  donation_ = std::make_unique<GuildDonation>(data_);
  storage_ = std::make_unique<GuildStorage>(data_);
  RegisterRedPockets();
  tasks_ = std::make_unique<GuildTasks>();
  help_ = std::make_unique<GuildHelp>();
  emblem_ = std::make_unique<GuildEmblem>(data_);
  fortune_ = std::make_unique<GuildFortune>(data_);
  RegisterAnswers();
}

GuildCtrl::~GuildCtrl() { EndRegistrations(); }

// ---- Plugging in --------------------------------------------------------------------------------

void GuildCtrl::RegisterAllEvents() {
  for (const std::string_view id : GuildData::RemindIds()) {
    scope_ += Remind::Instance().RegisterOneRemind(
        id, [this, id = std::string(id)] { return CheckGuildRemind(id); });
  }
  UpdataRemindNum();
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE, [this] { MainuiOpenCreate(); });
  scope_ += data_.flush_wanted.Connect([this](int tab) { GuildViewFlush(tab); });
  scope_ += wars_->guild_war_ranking_arrived.Connect([this](const auto& ranking) {
    std::vector<int> guild_ids;
    for (const GuildWarRankRow& guild : ranking) guild_ids.push_back(guild.guild_id);
    AckGuildRankList(guild_ids);
  });
  // The guild's places on the level and war rankings, as each list arrives.
  for (const int rank_type : {GuildRankType::Level, GuildRankType::XianmengZhan}) {
    const RankKey key{RankKind::Guild, rank_type};
    scope_ += RankApi::OnList(
        key, [this, rank_type, key] { GuildInfoFlush(rank_type, RankApi::MyPlace(key)); });
  }
}

void GuildCtrl::RegisterWindows() {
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
  const int guild_id = OwnGuildId();
  guild::SendGetGuildInfoReq(InfoType::GUILD_INFO, guild_id);
  GuildActivities::SendReqBossInfo();
  GuildEmblem::SendXianshuInfo();
  if (guild_id != 0) {
    GuildStorage::SendSorgeReqInfo();
    guild::SendGetGuildInfoReq(InfoType::GUILD_APPLY_FOR_INFO, guild_id);
    GuildFortune::SendGetAllGuildMemberLuckyInfo();
    UpdataRemindNum();
  }
  // The value-object store describes the same main role: a player in a guild asks again.
  if (guild_id > 0) {
    guild::SendGetGuildInfoReq(InfoType::GUILD_INFO, guild_id);
    guild::SendGetGuildInfoReq(InfoType::ALL_GUILD_BASE_INFO, guild_id);
    guild::SendGetGuildInfoReq(InfoType::GUILD_APPLY_FOR_INFO, guild_id);
    GuildFortune::SendGetAllGuildMemberLuckyInfo();
    UpdataRemindNum();
  }
  RequestGuildWarRanking();
  GuildRedPockets::SendGuildRedPocketOperate(
      GUILD_RED_POCKET_OPERATE_TYPE::GUILD_RED_POCKET_OPERATE_INFO_LIST);
}

void GuildCtrl::GetAllGuildData() {
  const int guild_id = OwnGuildId();
  guild::SendGetGuildInfoReq(InfoType::GUILD_INFO, guild_id);
  guild::SendGetGuildInfoReq(InfoType::GUILD_MEMBER_LIST, guild_id);
  guild::SendGetGuildInfoReq(InfoType::ALL_GUILD_BASE_INFO, guild_id);
  if (guild_id <= 0) return;
  GuildActivities::SendReqBossInfo();
  guild::SendGetGuildInfoReq(InfoType::GUILD_APPLY_FOR_INFO, guild_id);
  GuildWars::SendGongchengzhanOperate(SIEGE_OPERA_TYPE::REQ_INFO);
  GuildEmblem::SendXianshuInfo();
  UpdataRemindNum();
}

// The ranking feature answers with the guild war's guild ranking, which decides the tax and the
// battle's red dots (AckGuildRankList).
void GuildCtrl::RequestGuildWarRanking() { GuildWars::SendGuildWarRankListReq(); }

// ---- Red dots -----------------------------------------------------------------------------------

void GuildCtrl::UpdataRemindNum() {
  for (const std::string_view id :
       {RemindId::guild_fuli, RemindId::guild_longhun, RemindId::guild_juanxian,
        RemindId::guild_lingdi_fuli, RemindId::guild_new_battle, RemindId::guild_new_boss,
        RemindId::guild_yunshi, RemindId::guild_redpacket, RemindId::zhuzaishendian}) {
    Remind::Instance().DoRemind(id);
  }
}

int GuildCtrl::CheckGuildRemind(std::string_view remind_id) {
  if (OwnGuildId() == 0) return 0;
  return data_.GetRemindNum(remind_id);
}

// ---- Windows ------------------------------------------------------------------------------------

bool GuildCtrl::IsViewOpen() const { return view_->IsOpen(); }

void GuildCtrl::Open(std::optional<int> tab, const RouteParams* params) {
  const bool guided = data_.GetGuideGuildFlag();
  if (MainUiIcon* icon = hud::GetUiIcon(MainuiIconName::Guild)) {
    icon->RemoveIconEffect();
    icon->RemoveMainUiIconTopTip();
  }
  if (OwnGuildId() == 0) tab = GuildViewIndex::XM;
  if (IsViewOpen()) GuildViewFlush(GuildViewIndex::WAR);
  if (!guided) {
    view_->Open(tab);
    if (tab == GuildViewIndex::LK) {
      data_.SetLieKunRemind(0);
      Remind::Instance().DoRemind(RemindId::guild_liekun);
    }
    if (IsViewOpen()) GuildViewFlush(GuildViewIndex::CK);
  } else {
    data_.SetGuideGuild(false);
  }
  if (params == nullptr || params->sub_view_name != SubViewName::CreateGuild) return;
  if (OwnGuildId() != 0) {
    Close();
    SysMsgCtrl::ErrorRemind(Lang("Common", "HasInGuild"));
    return;
  }
  OpenCreateGuildView(kCreateWithToken);
}

void GuildCtrl::Close() { view_->Close(); }

void GuildCtrl::OpenLkBossListView() { liekun_->OpenLkBossListView(); }
void GuildCtrl::OpenGuildJiuSheDaoFBFollowView() { realm_->OpenGuildJiuSheDaoFBFollowView(); }
void GuildCtrl::CloseGuildJiuSheDaoFBFollowView() { realm_->CloseGuildJiuSheDaoFBFollowView(); }
void GuildCtrl::OpenLieKunFollow() { liekun_->OpenLieKunFollow(); }
void GuildCtrl::CloseLieKunFollow() { liekun_->CloseLieKunFollow(); }

void GuildCtrl::GuildViewFlush(std::optional<int> tab) {
  if (IsViewOpen()) view_->Flush(tab.value_or(0));
}

void GuildCtrl::RedrawEveryPage() {
  if (IsViewOpen()) view_->Flush();
}

void GuildCtrl::OpenCreateGuildView(std::optional<int> cost_index) {
  pop_create_view_->Open();
  if (cost_index) pop_create_view_->SelectCostIndex(*cost_index);
}

void GuildCtrl::OpenInfoGuildView(const GuildInfoRecord& record) {
  pop_info_view_->SetData(record);
  pop_info_view_->Open();
}

void GuildCtrl::IOpenGuildInfoView(std::optional<int> guild_id) {
  if (!guild_id) return;
  data_.GUILD_IOPEN.Raise(GuildIOpen::InfoView, *guild_id);
  guild::SendGetGuildInfoReq(InfoType::GUILD_INFO, *guild_id);
}

void GuildCtrl::FlushGuildListShow(const GuildInfoRecord& record) {
  if (guild_list_hebing_view_->IsOpen()) guild_list_hebing_view_->FlushGuildListShow(record);
  if (guild_hebing_show_->IsOpen()) guild_hebing_show_->FlushGuildListShow(record);
}

void GuildCtrl::OpenApplyForView() { pop_apply_for_view_->Open(); }

void GuildCtrl::IOpenGuildApplyforView() {
  if (RoleData::Vo().role_id == 0) return;
  OpenApplyForView();
  guild::SendGetGuildInfoReq(InfoType::GUILD_APPLY_FOR_INFO, OwnGuildId());
}

void GuildCtrl::MainuiTipApplyfor(int count) {
  if (count == 0) return apply_tip_.Reset();
  Hud::ShowTip(apply_tip_,
               {.type = MAINUI_TIP_TYPE::GUILD, .on_click = [this] { IOpenGuildApplyforView(); }});
}

void GuildCtrl::OpenEnlistView() { pop_enlist_view_->Open(); }
void GuildCtrl::OpenSettingView() { pop_setting_view_->Open(); }
void GuildCtrl::OpenMailView() { pop_mail_view_->Open(); }

void GuildCtrl::OpenAppointView(const GuildMemberEntry& member) {
  pop_appoint_view_->SetData(member);
  pop_appoint_view_->Open();
}

void GuildCtrl::OpenTempBagView(std::optional<int> grid_kind) {
  pop_tempbag_view_->OpenBag(grid_kind);
}

void GuildCtrl::RefreshTempBagView() {
  if (pop_tempbag_view_->IsOpen()) pop_tempbag_view_->Flush();
}

void GuildCtrl::OpenGuildListHeBingView() {
  if (!guild_list_hebing_view_->IsOpen()) guild_list_hebing_view_->Open();
}

void GuildCtrl::OpenGuildHeBingShowView() {
  if (!guild_hebing_show_->IsOpen()) guild_hebing_show_->Open();
}

void GuildCtrl::OpenMergeView() {
  OpenGuildHeBingShowView();
  merge_tip_.Reset();
}

std::optional<bool> GuildCtrl::OpenJiuhuiView() {
  if (IsViewOpen()) return true;
  return FunOpen::Instance().OpenViewNameByCfg("guild#guild_activity#uin=guild_act_item,uip=4");
}

// ---- The guild party ----

void GuildCtrl::OnJiuHuStart(int64_t end_time) {
  ActivityData::Instance().SetActivityStatus(ACTIVITY_TYPE::JIUHUI, ACTIVITY_STATUS::OPEN,
                                             end_time);
  is_jiuhui_glow_ = false;
  is_jiuhui_view_flag_ = false;
  jiuhui_countdown_ = CountDownManager::AddCountDown(
      kPartyCountDown, {.total_time = static_cast<double>(end_time) - TimeCtrl::GetServerTime(),
                        .interval = 1,
                        .on_update = [this](double, double) { OnJiuhuiTick(); },
                        .on_complete = [this] { StopJiuhuiAct(); }});
  SetPartyGlow(true);
}

void GuildCtrl::OnJiuhuiTick() {
  if (!is_jiuhui_glow_ && hud::GetUiIcon(ACTIVITY_TYPE::JIUHUI)) {
    SetPartyGlow(true);
    is_jiuhui_glow_ = true;
  }
  if (!is_jiuhui_view_flag_) {
    if (Scene::Instance().GetSceneType() == SceneType::GuildStation) {
      is_jiuhui_view_flag_ = true;
    } else if (FunOpen::Instance().GetFunIsOpenedByMouduleName(GuideModuleName::Guild).is_open) {
      // Asked only when the router would let the window open, so that a locked window is tried
      // again at the next tick without a refusal every second.
      is_jiuhui_view_flag_ = OpenJiuhuiView().value_or(false);
    }
  }
  if (OwnGuildId() == 0) StopJiuhuiAct();
}

void GuildCtrl::StopJiuhuiAct() {
  data_.SetGuildPartyStatus(1, 1);
  SetPartyGlow(false);
  ActivityData::Instance().SetActivityStatus(ACTIVITY_TYPE::JIUHUI, ACTIVITY_STATUS::CLOSE, 0);
  jiuhui_countdown_.Reset();
}

// ---- Rankings -----------------------------------------------------------------------------------

void GuildCtrl::GuildInfoFlush(int rank_type, std::optional<int> my_rank) {
  if (rank_type == GuildRankType::Level) {
    my_guild_lv_rank_ = my_rank;
    GuildViewFlush(GuildViewIndex::XX);
  } else if (rank_type == GuildRankType::XianmengZhan) {
    // The territory page is no page of this window, so nothing redraws.
    my_guild_lingdi_lv_rank_ = my_rank;
  }
}

void GuildCtrl::SetXianMengZhanRewardCounter(int /*counter_value*/) { RequestGuildWarRanking(); }

void GuildCtrl::AckGuildRankList(const std::vector<int>& ranked_guild_ids) {
  const int reward_times =
      DayCounterData::Instance().GetDayCount(DAYCOUNT_ID_XIANMENGZHAN_RANK_REWARD_TIMES);
  const int guild_id = OwnGuildId();
  const auto places = std::min<size_t>(ranked_guild_ids.size(), kGuildWarRewardPlaces);
  const bool ranked = std::find(ranked_guild_ids.begin(), ranked_guild_ids.begin() + places,
                                guild_id) != ranked_guild_ids.begin() + places;
  guild_reward_ = ranked;
  is_can_get_tax_ = ranked && reward_times < 1;
  Remind::Instance().DoRemind(RemindId::guild_can_get_tax);
  Remind::Instance().DoRemind(RemindId::guild_battle);
}

// ---- Requests -----------------------------------------------------------------------------------

void GuildCtrl::SendCreateGuildReq(std::string_view name, int type, int bag_index,
                                   std::string_view notice) {
  Send(CSCreateGuild{std::string(name), type, bag_index, std::string(notice)});
}

void GuildCtrl::SendDismissGuildReq(int guild_id) { Send(CSDismissGuild{guild_id}); }
void GuildCtrl::SendJoinGuildReq(int guild_id) { Send(CSApplyForJoinGuild{guild_id}); }

void GuildCtrl::SendGuildAppointReq(int guild_id, int64_t role_id, int post) {
  Send(CSAppointGuild{guild_id, role_id, post});
}

void GuildCtrl::SendGuildApplyforJoinReq(int guild_id, int result,
                                         const std::vector<int64_t>* uid_list) {
  if (!uid_list) return;
  Send(CSApplyForJoinGuildAck{guild_id, result, static_cast<int>(uid_list->size()), *uid_list});
}

void GuildCtrl::SendExigGuildReq(int guild_id) { Send(CSQuitGuild{guild_id}); }

void GuildCtrl::SendKickoutGuildReq(int guild_id, const std::vector<int64_t>* uid_list) {
  if (!uid_list) return;
  Send(CSKickoutGuild{guild_id, static_cast<int>(uid_list->size()), *uid_list});
}

void GuildCtrl::SendGuildChangeNoticeReq(int guild_id, std::string_view notice) {
  Send(CSGuildChangeNotice{guild_id, std::string(notice)});
}

void GuildCtrl::SendGuildMailReq(int guild_id, std::string_view subject, std::string_view text) {
  // The length is the text's own, so that a server reading by it keeps the whole mail.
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
  if (IS_ON_CROSSSERVER()) return;
  auto* role = dynamic_cast<Role*>(Scene::Instance().GetObjectByObjId(message.obj_id));
  if (!role) return;
  const RoleVo& vo = role->GetVo();
  const int old_guild_id = vo.guild_id;
  const int old_post = vo.guild_post;
  const int64_t old_gongxian = vo.guild_gongxian;
  role->SetRoleVoValue(&RoleVo::guild_id, message.guild_id);
  role->SetRoleVoValue(&RoleVo::guild_post, message.guild_post);
  role->SetRoleVoValue(&RoleVo::guild_name, message.guild_name);
  role->SetRoleVoValue(&RoleVo::guild_gongxian, message.guild_gongxian);
  role->SetRoleVoValue(&RoleVo::guild_total_gongxian, message.guild_total_gongxian);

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

    if (message.guild_id != old_guild_id) {
      OnJoinedOrLeft(message.guild_id != 0);
    } else if (message.guild_post != old_post) {
      if (GuildPosts::GUILD_POST_AUTHORITY_LIST(message.guild_post))
        SysMsgCtrl::ErrorRemind(
            Lang("Guild", "AppointTip", GuildPosts::PostName(message.guild_post)));
    }
    if (old_gongxian != 0 && old_gongxian < message.guild_gongxian)
      SystemHint::FloatingLabel(
          Lang("SysRemind", "AddGongXian", message.guild_gongxian - old_gongxian));
    RedrawEveryPage();
    if (message.guild_id == 0 || old_guild_id == 0) view_->SetTabVisible();
  }
  UpdataRemindNum();
  GuildRedPockets::AskForRedPocketList();
  RequestGuildWarRanking();
}

void GuildCtrl::OnJoinedOrLeft(bool joined) {
  MainuiTipApplyfor(0);
  if (!joined) {
    SetGuildChatIsShow(false);
    guild_chat_->DeleteAllContent();
    ChatData::Instance().SetGuildChatRemindNum(0);
  }
  Open(joined ? GuildViewIndex::XX : GuildViewIndex::XM);
  GetAllGuildData();
  if (joined && pop_create_view_->IsOpen()) pop_create_view_->Close();
}

void GuildCtrl::OnCreateGuild(const SCCreateGuild& message) {
  if (message.ret != 0) return;
  data_.GUILDVO.guild_id = message.guild_id;
  data_.GUILDVO.guild_name = message.guild_name;
  Close();
  Notice("CreateGuildSuccess");
}

void GuildCtrl::OnNotifyGuildSuper(const SCNotifyGuildSuper& message) {
  namespace NotifyType = GuildDataConst::GUILD_NOTIFY_TYPE;
  if (message.notify_type == NotifyType::APPLYFOR) {
    MainuiTipApplyfor(1);
    if (pop_apply_for_view_->IsOpen())
      guild::SendGetGuildInfoReq(InfoType::GUILD_APPLY_FOR_INFO, data_.GUILDVO.guild_id);
    return;
  }
  const bool members_changed = message.notify_type == NotifyType::MEMBER_ADD ||
                               message.notify_type == NotifyType::MEMBER_REMOVE;
  if (!members_changed || OwnGuildId() == 0) return;
  guild::SendGetGuildInfoReq(InfoType::GUILD_MEMBER_LIST, OwnGuildId());
  guild::SendGetGuildInfoReq(InfoType::GUILD_INFO, data_.GUILDVO.guild_id);
}

void GuildCtrl::OnApplyForJoinGuild(const SCApplyForJoinGuild& message) {
  if (message.ret == 0) Notice("ApplyForJoinGuild");
}

void GuildCtrl::OnApplyForJoinGuildAck(const SCApplyForJoinGuildAck& message) {
  // Another player chose the guild's name: it shows as written.
  if (message.result == 1)
    SysMsgCtrl::ErrorRemind(Lang("Guild", "RefuseJoinGuild", EscapeMarkup(message.guild_name)));
}

void GuildCtrl::OnExitGuild(const SCQuitGuild&) {
  if (view_->IsOpen()) view_->OnTabChangeHandler(GuildViewIndex::XM);
}

void GuildCtrl::OnKickoutGuild(const SCKickoutGuild& message) {
  if (message.ret == 0) Notice("KickoutGuild");
}

void GuildCtrl::OnChangeNotice(const SCChangeNotice& message) {
  if (message.ret != 0) return;
  Notice("ModNoticeResult");
  guild::SendGetGuildInfoReq(InfoType::GUILD_INFO, message.guild_id);
}

void GuildCtrl::OnGuildMailAll(const SCGuildMailAll& message) {
  if (message.ret != 0) return;
  pop_mail_view_->Close();
  Notice("MailSendSuccess");
}

void GuildCtrl::OnGuildCheckCanDelate(const SCGuildCheckCanDelateAck& message) {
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
  if (RoleData::Vo().role_id == 0) return;
  GuildIOpen& routes = data_.GUILD_IOPEN;
  // A route is taken only by the answer for the guild it asked about, so an own-guild update
  // that arrives first neither fills another guild's pop-up nor is held back.
  const bool to_merge_windows = routes.Consume(GuildIOpen::FlushGuildListShow, record.guild_id);
  if (record.guild_id == OwnGuildId()) {
    data_.SetOwnGuildInfo(record);
    if (!to_merge_windows) RedrawEveryPage();
  }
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
  if (message.count == 0) MainuiTipApplyfor(0);
  if (pop_apply_for_view_->IsOpen()) pop_apply_for_view_->Flush();
  Remind::Instance().DoRemind(RemindId::guild_fuli);
  GuildViewFlush(GuildViewIndex::XX);
}

void GuildCtrl::OnGuildEventList(const SCGuildEventList& message) {
  data_.SetGuildEventList(message.count, message.event_list);
  GuildViewFlush(GuildViewIndex::LS);
  view_->FlushCangKuList();
}

void GuildCtrl::OnGuildMemberList(const SCGuildMemberList& message) {
  data_.GUILD_MEMBER_LIST.Replace(message.count, message.member_list);
  for (const GuildMemberEntry& member : data_.GUILD_MEMBER_LIST.list)
    AvatarManager::Instance().SetAvatarKey(member.uid, member.avatar_key_big,
                                           member.avatar_key_small);
  view_->OnFlushMember();
  member_list_changed.Emit();
}

void GuildCtrl::OnGuildOperaSucc(const SCGuildOperaSucc& message) {
  namespace OperaType = GuildDataConst::GUILD_OPERA_TYPE;
  if (message.opera_type == OperaType::APPLY_SET) {
    pop_setting_view_->Close();
    guild::SendGetGuildInfoReq(InfoType::ALL_GUILD_BASE_INFO, data_.GUILDVO.guild_id);
  } else if (message.opera_type == OperaType::CALL_IN) {
    pop_enlist_view_->Close();
  }
}

void GuildCtrl::OnGuildResetName(const SCGuildResetName& message) {
  if (message.guild_id != OwnGuildId()) return;
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_name, message.new_name);
  if (Scene::Instance().HasMainRole()) Scene::Instance().GetMainRole().UpdateNameBoard();
}

void GuildCtrl::OnGuildCombineReq(const SCGuildCombineReq& message) {
  data_.SetGuildCombineReq(message.target_guild_id, message.target_guild_name);
  if (guild_hebing_show_->IsOpen()) guild_hebing_show_->Flush();
  Hud::ShowTip(merge_tip_,
               {.type = MAINUI_TIP_TYPE::GUILDMERGE, .on_click = [this] { OpenMergeView(); }});
}

// ---- Invitations --------------------------------------------------------------------------------

void GuildCtrl::OnInviteNotify(const SCInviteNotify& message) {
  if (data_.invitation_list.contains(message.invite_uid)) return;
  const GuildInvitation invitation{message.guild_id, message.invite_uid, message.invite_name,
                                   message.guild_name};
  data_.invitation_list[message.invite_uid] = invitation;
  Token tip = Hud::AddTip({.type = MAINUI_TIP_TYPE::TEAM_INVITE,
                           .most = kMaxInviteTips,
                           .on_click = [this, invitation] { OpenInvitePanle(invitation); }});
  if (tip.Active()) invite_tips_[invitation.invite_uid] = std::move(tip);
}

void GuildCtrl::OpenInvitePanle(const GuildInvitation& invitation) {
  if (!invite_alert_) {
    invite_alert_ = std::make_unique<Alert>();
    invite_alert_->SetCancelString(Lang("Guild", "JUJUE"));
    invite_alert_->SetOkString(Lang("Guild", "TONGYI"));
  }
  const std::string color = CAMP_COLOR[RoleData::Vo().camp].Hex();
  // The inviter chose both names: they enter the markup escaped.
  invite_alert_->SetLableString(Lang("Guild", "GUILDINVITE", color,
                                     EscapeMarkup(invitation.invite_name), color,
                                     EscapeMarkup(invitation.guild_name)));
  invite_alert_->SetOkFunc([this, invitation] { InviteHandler(invitation, 0); });
  invite_alert_->SetCancelFunc([this, invitation] { InviteHandler(invitation, 1); });
  invite_alert_->Open();
}

// By value: the invitation may be an entry of the list that this erases.
void GuildCtrl::InviteHandler(GuildInvitation invitation, int result) {
  Send(CSInviteGuildAck{invitation.guild_id, invitation.invite_uid, result});
  if (result == 1) {
    data_.invitation_list.erase(invitation.invite_uid);
    invite_tips_.erase(invitation.invite_uid);
    return;
  }
  data_.invitation_list.clear();
  invite_tips_.clear();
}

void GuildCtrl::GoToTaskTarget(int task_id) {
  if (const TaskConfig* task = TaskData::Instance().GetTaskConfig(task_id))
    TaskCtrl::OperateFollowTask(*task);
}

// ---- The face that the parts and pages use ----------------------------------------------------

namespace guild {

void Open(std::optional<int> tab) {
  if (GuildCtrl* ctrl = GuildCtrl::TryInstance()) ctrl->Open(tab);
}

void Close() {
  if (GuildCtrl* ctrl = GuildCtrl::TryInstance()) ctrl->Close();
}

void RecountReminds() {
  if (GuildCtrl* ctrl = GuildCtrl::TryInstance()) ctrl->UpdataRemindNum();
}

void OpenTempBag(std::optional<int> grid_kind) {
  if (GuildCtrl* ctrl = GuildCtrl::TryInstance()) ctrl->OpenTempBagView(grid_kind);
}

void SendGetGuildInfoReq(int info_type, int guild_id) {
  GameNet::Send(CSGetGuildInfo{info_type, guild_id});
}

void RefreshTempBag() {
  if (GuildCtrl* ctrl = GuildCtrl::TryInstance()) ctrl->RefreshTempBagView();
}

void GetAllGuildData() {
  if (GuildCtrl* ctrl = GuildCtrl::TryInstance()) ctrl->GetAllGuildData();
}

std::vector<GuildMemberEntry> Members() {
  GuildCtrl* ctrl = GuildCtrl::TryInstance();
  return ctrl ? ctrl->Data().GUILD_MEMBER_LIST.list : std::vector<GuildMemberEntry>{};
}

Token OnMemberList(std::function<void()> listener) {
  GuildCtrl* ctrl = GuildCtrl::TryInstance();
  return ctrl ? ctrl->member_list_changed.Connect(std::move(listener)) : Token{};
}

int64_t CityLordId() {
  GuildCtrl* ctrl = GuildCtrl::TryInstance();
  return ctrl ? ctrl->Data().GetGuildGongChengId() : 0;
}

void KeepCityLordRecord(const RoleVo& vo) {
  if (GuildCtrl* ctrl = GuildCtrl::TryInstance()) ctrl->Data().SetGongChengZhanOwnerVo(vo);
}

Token OnCityLordChanged(std::function<void(int64_t lord)> listener) {
  GuildCtrl* ctrl = GuildCtrl::TryInstance();
  return ctrl ? ctrl->Activities().city_lord_changed.Connect(std::move(listener)) : Token{};
}

}  // namespace guild

REGISTER_CONTROLLER(GuildCtrl);

}  // namespace corvanth
