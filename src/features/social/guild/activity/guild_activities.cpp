/*
 * Connects the guild's activities to the server, the scene and the windows. The constructor
 * registers messages, pages, routes and scene listeners, and their tokens gather in scope_.
 * Requests leave through thin Send methods. A push usually goes the other way in fixed steps: its
 * contents are stored in the shared GuildData, then a remind is rechecked or a signal asks the
 * pages to redraw, so that readers find the new values. The bonfire and the fierce beast also
 * report their state to the activity registry.
 */
#include "features/social/guild/activity/guild_activities.h"

#include <functional>
#include <string>

#include "base/format.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/social/chat/chat_api.h"
#include "features/social/chat/chat_data.h"
#include "features/social/chat/chat_links.h"
#include "features/social/guild/activity/guild_bonfire_page.h"
#include "features/social/guild/activity/guild_bonfire_way.h"
#include "features/social/guild/activity/guild_boss_page.h"
#include "features/social/guild/guild_api.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/game_net.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"
#include "world/actors/role.h"
#include "world/logic/logic_seams.h"
#include "world/objects/gather.h"
#include "world/scene/scene.h"
#include "world/scene/scene_effects.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

// The route of the fierce beast's activity page, which the beast's HUD tip opens.
constexpr std::string_view kXiongShouRoute = "guild#guild_activity#uin=guild_act_item,uip=7";
// The jiushedao push that tells of a fallen role.
constexpr int kRoleFellReason = 7;
// The dungeon icon's count-down once the secret realm is over, in seconds.
constexpr double kMiJingLeaveSeconds = 10;

template <Message T>
void Send(const T& message) {
  GameNet::Send(message);
}

// Binds a push of the server to a method of the activities.
template <Message T>
Token HandlePush(GuildActivities& owner, void (GuildActivities::*handler)(const T&)) {
  // T is deduced from the handler's parameter, so passing OnGuildBossInfo binds SCGuildBossInfo.
  // The lambda keeps a reference to owner, so the returned token must not outlive the owner; the
  // callers put it in scope_.
  return GameNet::Instance().RegisterMsgOperate(
      kMessageInfo<T>,
      [&owner, handler](MessageRef message) { (owner.*handler)(*message.As<T>()); });
}

// The fold over the comma operator registers the types one by one, in the order listed.
template <Message... T>
void ClaimRequests() {
  (GameNet::Instance().Pool().Register(kMessageInfo<T>), ...);
}

// Does nothing while there is no Remind instance, so a push handler may call it without checking
// first.
void Recheck(std::string_view remind_id) {
  if (Remind* remind = Remind::TryInstance()) remind->DoRemind(remind_id);
}

// Without an end the registry is handed an empty optional, not a time of 0.
void SetStatus(int activity_type, ACTIVITY_STATUS status, std::optional<int64_t> end = {}) {
  if (ActivityData* activities = ActivityData::TryInstance()) {
    activities->SetActivityStatus(activity_type, status, end);
  }
}

// The three states a day's activity push can tell: none yet, running until its end, over. Any
// other combination keeps the registry's status as it was.
struct DayActivityState {
  bool none = false;
  bool running = false;
  bool over = false;
};

// At server time 1000, a finish of 1600 is running whatever open_times says. A finish of 0 is none
// with open_times 0 and over with open_times 1. A finish of 900, or a finish of 0 with open_times
// 2, matches no state and leaves all three flags false.
DayActivityState StateOf(int open_times, int64_t finish_timestamp) {
  // In real seconds, so that a finish time at the end of the range cannot overflow.
  const double remain = static_cast<double>(finish_timestamp) - TimeCtrl::GetServerTime();
  if (finish_timestamp == 0 && open_times == 0) return {.none = true};
  if (remain > 0) return {.running = true};
  if (finish_timestamp == 0 && open_times == 1) return {.over = true};
  return {};
}

// A boss_type other than 0 decides alone; the zone counts only when boss_type is 0. So type 3 in
// zone 0 gives Text2, type 0 in zone 0 gives Text1 and type 0 in zone 2 gives Text3. The keys are
// looked up in the "Guild" texts exactly as spelt here.
std::string_view LieKunNoticeKey(int zone, int boss_type) {
  if (boss_type != 0) return "LieKunBossBeenKilleedText2";
  return zone == 0 ? "LieKunBossBeenKilleedText1" : "LieKunBossBeenKilleedText3";
}

}  // namespace

GuildActivities::GuildActivities(GuildData& data)
    : data_(data), bonfire_way_(std::make_unique<GuildBonfireWay>(data)) {
  // The add-wood window already exists at this point, since the initializer list made it;
  // RegisterPages dereferences it for its tour entry and its route.
  RegisterProtocols();
  RegisterPages();
  ListenToTheScene();
}

GuildActivities::~GuildActivities() = default;

void GuildActivities::RegisterProtocols() {
  // These are the request types that the Send methods below use; a new request belongs in this
  // list as well.
  ClaimRequests<CSGuildPartyOp, CSGuildPartyStartReq, CSGuildFbStartReq, CSGuildFbEnterReq,
                CSGuildBonfireStartReq, CSGuildBonfireGotoReq, CSGuildBonfireAddMucaiReq,
                CSGetGuildFBGuardPos, CSGuildCallBeastReq, CSGuildBossOperate,
                CSJiuSheDaoFBEnterReq, CSJiuSheDaoFBHandler, CSCrossLieKunFBReq>();
  using Self = GuildActivities;
  scope_ += HandlePush(*this, &Self::OnGuildPartyInfo);
  scope_ += HandlePush(*this, &Self::OnGuildBossInfo);
  scope_ += HandlePush(*this, &Self::OnBossRewardInfo);
  scope_ += HandlePush(*this, &Self::OnGuildFBInfo);
  scope_ += HandlePush(*this, &Self::OnGuildBonfireStatus);
  scope_ += HandlePush(*this, &Self::OnGuildFBGuardPos);
  scope_ += HandlePush(*this, &Self::OnGuildActiveDegreeInfo);
  scope_ += HandlePush(*this, &Self::OnGuildFBPassInfo);
  scope_ += HandlePush(*this, &Self::OnSCJiuSheDaoFBInfo);
  scope_ += HandlePush(*this, &Self::OnSCCrossLieKunFBPlayerInfo);
  scope_ += HandlePush(*this, &Self::OnSCCrossLieKunFBSceneInfo);
  scope_ += HandlePush(*this, &Self::OnSCCrossLieKunFBGuildMsgInfo);
  scope_ += HandlePush(*this, &Self::OnGongchengzhanInfo);
  scope_ += HandlePush(*this, &Self::OnGuildBattleMatchInfo);
  scope_ += HandlePush(*this, &Self::OnGuildBattleEndRankInfo);
}

void GuildActivities::RegisterPages() {
  const std::string window(GuideModuleName::Guild);
  // The pages take the guild data through std::ref, so they read the same object that the push
  // handlers write, not a copy.
  scope_ += TabRegistry::AddPage(
      window, GuildView::Tab(GuildViewIndex::BOSS, PageOf<GuildBossPage>(std::ref(data_)),
                             {{"guild_boss_ui_cfg", "layout_boss"}}, RemindId::guild_new_boss));
  scope_ += TabRegistry::AddPage(
      window, GuildView::Tab(GuildViewIndex::BONFIRE, PageOf<GuildBonfirePage>(std::ref(data_)),
                             {{"guild_boss_ui_cfg", "layout_bonfire"}}));
  // The inner lambda copies the tab, because the tour calls it long after open_at has returned.
  const auto open_at = [](int tab) { return [tab] { guild::Open(tab); }; };
  const auto close = [] { guild::Close(); };
  scope_ += Tour::Add("GuildBossPage", open_at(GuildViewIndex::BOSS), 0, close);
  scope_ += Tour::Add("GuildBonfirePage", open_at(GuildViewIndex::BONFIRE), 0, close);
  scope_ += Tour::Add(*bonfire_way_, [this] { bonfire_way_->OpenForTour(); });
  // The forbidden ground has no window: its route takes a member of a guild in, and shows one
  // without a guild the list of guilds to join.
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::GuildJiuSheDaoFB, [](std::optional<int>, const RouteParams&) {
        // The route's lambda captures nothing, so SendJiuSheDaoFBEnter has to stay a static
        // method. The return keeps a guild member from also being sent to the guild list.
        if (RoleData::Vo().guild_id > 0) return SendJiuSheDaoFBEnter();
        FunOpen::Instance().OpenViewByName(GuideModuleName::Guild, TabIndex::guild_guildlist);
      });
  // The add-wood window is opened by route in the same way as by the tour, without a bonfire being
  // passed.
  scope_ += FunOpen::Instance().RegisterRoute(
      bonfire_way_->Name(),
      [this](std::optional<int>, const RouteParams&) { bonfire_way_->OpenForTour(); });
}

void GuildActivities::ListenToTheScene() {
  // A bonfire that the scene changed redraws the add-wood window.
  scope_ += GlobalEventSystem::Bind(SceneEventType::GATHER_CHANGED, [this](SceneObj* object) {
    // The cast gives null for a scene object that is not a Gather, and such a change is ignored.
    const auto* gather = dynamic_cast<Gather*>(object);
    if (gather && data_.IsGatherBonfire(gather->GetVo().gather_id)) RefreshBonfireView();
  });
  // Reaching the bonfire offers the wood instead of gathering at once.
  if (LogicSeams* seams = LogicSeams::TryInstance()) {
    // This receiver and the next are added only if the logic seams exist by the time of
    // construction. The window is given the very gather that was reached.
    scope_ += seams->gather_receivers.Add([this](Gather& gather) -> std::optional<GatherReception> {
      // An empty answer declines: the gather is not a bonfire and is none of this receiver's
      // business.
      if (!data_.IsGatherBonfire(gather.GetVo().gather_id)) return std::nullopt;
      OpenBonfireSelectView(&gather);
      return GatherReception::kHandled;
    });
    // The bonfire's board tells its vigour against the most it can have.
    scope_ += seams->gather_text.Add([this](const GatherVo& vo) -> std::optional<NameBoardText> {
      if (!data_.IsGatherBonfire(vo.gather_id)) return std::nullopt;
      // A param of 30 against a max_wangshengdu of 100 reads "30/100". The maximum is read anew
      // for each board, so it follows the configuration.
      const std::string vigour =
          Format("%d/%d", vo.param, data_.GetBonfireOtherCfg().max_wangshengdu);
      return NameBoardText{
          {.color = COLOR3B::GREEN, .text = Lang("Guild", "WangShengDuTxt") + vigour}};
    });
  }
}

// ---- Requests -----------------------------------------------------------------------------------

void GuildActivities::SendGuildPartyOpReq(int what) { Send(CSGuildPartyOp{what}); }
void GuildActivities::SendGuildPartyStartReq() { Send(CSGuildPartyStartReq{}); }
void GuildActivities::SendGuildFbStartReq() { Send(CSGuildFbStartReq{}); }
void GuildActivities::SendGuildFbEnterReq() { Send(CSGuildFbEnterReq{}); }
void GuildActivities::SendGuildBonfireStartReq() { Send(CSGuildBonfireStartReq{}); }
void GuildActivities::SendGuildBonfireGotoReq() { Send(CSGuildBonfireGotoReq{}); }
void GuildActivities::SendGuildBonfireAddMucaiReq(int count) {
  Send(CSGuildBonfireAddMucaiReq{count});
}
void GuildActivities::SendGuildFBPosReq() { Send(CSGetGuildFBGuardPos{}); }
void GuildActivities::SendGuildCallBeastReq() { Send(CSGuildCallBeastReq{}); }

void GuildActivities::SendReqBossInfo() {
  // The three boss requests share one message and differ in oper_type. Asking for the info
  // concerns no single boss here, so the index is sent as 0.
  Send(CSGuildBossOperate{.oper_type = GUILD_BOSS_OPER_TYPE::INFO, .boss_index = 0});
}

void GuildActivities::SendGotoKillBoss(int boss_index) {
  Send(CSGuildBossOperate{.oper_type = GUILD_BOSS_OPER_TYPE::GOTO_KILL, .boss_index = boss_index});
}

void GuildActivities::SendFetchBossReward(int boss_index) {
  Send(CSGuildBossOperate{.oper_type = GUILD_BOSS_OPER_TYPE::FETCH_REWARD,
                          .boss_index = boss_index});
}

void GuildActivities::SendJiuSheDaoFBEnter() { Send(CSJiuSheDaoFBEnterReq{}); }

// The position is sent as the place of a gold revival, whatever the reason is; the method itself
// does not tie the two together.
void GuildActivities::SendJiuSheDaoFBHandler(int reason, int platform, int x, int y) {
  Send(CSJiuSheDaoFBHandler{.request_reason = reason,
                            .platform = platform,
                            .gold_relive_pos_x = x,
                            .gold_relive_pos_y = y});
}

void GuildActivities::SendCrossLieKunFBReq(int type, int param1, int param2) {
  Send(CSCrossLieKunFBReq{.type = type, .param1 = param1, .param2 = param2});
}

// ---- The add-wood window ------------------------------------------------------------------------

void GuildActivities::OpenBonfireSelectView(SceneObj* bonfire) { bonfire_way_->OpenOn(bonfire); }

// A closed window is left alone, so scene changes can call this freely without opening it.
void GuildActivities::RefreshBonfireView() {
  if (bonfire_way_->IsOpen()) bonfire_way_->Flush();
}

// ---- Pushes -------------------------------------------------------------------------------------

void GuildActivities::OnGuildPartyInfo(const SCGuildPartyInfo& message) {
  // A reference, so the fields are written straight into the shared guild data. The reminds are
  // recounted only after the last field, or they could count from a mix of old and new values.
  GuardInfoVo& guard = data_.GUARD_INFO_VO;
  guard.got_exp = message.got_exp;
  guard.got_xianhun = message.got_xianhun;
  guard.got_gongxian = message.got_gongxian;
  guard.gather_count = message.gather_count;
  guard.is_double_rewardt = message.is_double_rewardt;
  guard.is_clear_cdt = message.is_clear_cdt;
  guard.next_gather_timet = message.next_gather_timet;
  guard.reset_gather_times = message.reset_gather_times;
  guild::RecountReminds();
}

void GuildActivities::OnGuildBossInfo(const SCGuildBossInfo& message) {
  // The boss list and the reward records lead to the same remind, so both pushes store first and
  // then recheck it.
  data_.SetBossList(message.boss_list);
  Recheck(RemindId::guild_new_boss);
}

void GuildActivities::OnBossRewardInfo(const SCBossRewardInfo& message) {
  data_.SetBossRewardList(message.record_list);
  Recheck(RemindId::guild_new_boss);
}

void GuildActivities::OnGuildFBInfo(const SCGuildFBInfo& message) {
  // A push that arrives outside the secret realm is dropped whole: no signal is sent and mijing_
  // keeps its last value.
  if (Scene::Instance().GetSceneType() != SceneType::GuildMiJingFB) return;
  const GuildMiJingSceneInfo info{.notify_reason = message.notify_reason,
                                  .curr_wave = message.curr_wave,
                                  .next_wave_time = message.next_wave_time,
                                  .wave_enemy_count = message.wave_enemy_count,
                                  .wave_enemy_max = message.wave_enemy_max,
                                  .is_pass = message.is_pass,
                                  .is_finish = message.is_finish,
                                  .hp = message.hp,
                                  .max_hp = message.max_hp,
                                  .exp_total = message.exp_total};
  // During this signal mijing_ still holds the previous push, so a listener must work from its
  // argument. The new info is stored before the task display is updated.
  mijing_info_arrived.Emit(info);
  mijing_ = info;
  dungeon::UpdataTaskFollow();
  if (info.is_finish == 1) {
    // The icon takes the moment of the end, not a duration: at server time 5000 it is given 5010.
    Hud::CountDownDungeonIcon(TimeCtrl::GetServerTime() + kMiJingLeaveSeconds);
  }
}

void GuildActivities::OnGuildBonfireStatus(const SCGuildBonfireStatus& message) {
  namespace Status = GuildDataConst::BonfireStatus;
  // If no state matches, the page's status falls back to NotOpen, while the activity registry
  // keeps the status it had.
  const DayActivityState state = StateOf(message.open_times, message.finish_timestamp);
  int status = Status::NotOpen;
  if (state.none) SetStatus(ACTIVITY_TYPE::GUILD_BONFIRE, ACTIVITY_STATUS::CLOSE);
  if (state.running) {
    status = Status::Open;
    // A running bonfire is registered as STANDY, unlike the beast, which is registered as OPEN;
    // both pass the finish time as the end.
    SetStatus(ACTIVITY_TYPE::GUILD_BONFIRE, ACTIVITY_STATUS::STANDY, message.finish_timestamp);
  }
  if (state.over) {
    status = Status::Over;
    SetStatus(ACTIVITY_TYPE::GUILD_BONFIRE, ACTIVITY_STATUS::CLOSE);
  }
  // Every push takes the bonfire's HUD tips down, whoever put them up: the page tells the rest.
  Hud::RemoveTips(MAINUI_TIP_TYPE::BONFIRE);
  // Status, count and finish time are all stored before the redraw is asked for, so the page does
  // not draw half of a push.
  data_.SetGuildBonfireStatus(status, message.open_times);
  data_.SetGuildBonfireFinsishTime(message.finish_timestamp);
  data_.flush_wanted.Emit(GuildViewIndex::BONFIRE);
}

void GuildActivities::OnGuildFBGuardPos(const SCGuildFBGuardPos& message) {
  // The guard's position has a meaning only inside the secret realm, so it is ignored in other
  // scenes.
  if (Scene::Instance().GetSceneType() != SceneType::GuildMiJingFB) return;
  guard_pos_arrived.Emit(message.pos_x, message.pos_y);
}

// The beast counts the other way round from the bonfire: 2 runs, 1 is over.
void GuildActivities::OnGuildActiveDegreeInfo(const SCGuildActiveDegreeInfo& message) {
  constexpr int kRunning = 2;
  constexpr int kOver = 1;
  const DayActivityState state = StateOf(message.open_times, message.finish_timestamp);
  // 0 stands both for a beast that has not been called yet and for a combination that StateOf does
  // not know.
  int status = 0;
  if (state.none) SetStatus(ACTIVITY_TYPE::XIONGSHOU, ACTIVITY_STATUS::CLOSE);
  if (state.running) {
    status = kRunning;
    OnXiongShouStart(message.finish_timestamp);
  }
  if (state.over) {
    status = kOver;
    SetStatus(ACTIVITY_TYPE::XIONGSHOU, ACTIVITY_STATUS::CLOSE);
  }
  // Inside the guild station no tip is shown even while the beast runs; the else branch then takes
  // down one that an earlier push put up.
  if (status == kRunning && Scene::Instance().GetSceneType() != SceneType::GuildStation) {
    // The tip stays while the beast roams: a tap only leads to it, and the push that ends the
    // beast takes the tip down.
    Hud::ShowTip(xiongshou_tip_, {.type = MAINUI_TIP_TYPE::XIONGSHOU, .on_click = [] {
                                    FunOpen::Instance().OpenViewNameByCfg(kXiongShouRoute);
                                  }});
  } else {
    xiongshou_tip_.Reset();
  }
  data_.SetGuildActiveDegree(message.active_degree);
  data_.SetXiongShouStatus(status, message.open_times);
  data_.SetXiongShouFinsishTime(message.finish_timestamp);
  // Comes after the three setters, so listeners that read the guild data find degree, status and
  // finish time from the same push.
  guard_view_state_changed.Emit();
}

void GuildActivities::OnXiongShouStart(int64_t end_time) {
  SetStatus(ACTIVITY_TYPE::XIONGSHOU, ACTIVITY_STATUS::OPEN, end_time);
}

void GuildActivities::OnGuildFBPassInfo(const SCGuildFBPassInfo& message) {
  // Stored first, because the remind and the page that are refreshed next may depend on the pass
  // flag.
  data_.SetGuildFbIsPass(message.is_pass);
  Recheck(RemindId::guild_open_act);
  data_.flush_wanted.Emit(GuildViewIndex::MJ);
}

void GuildActivities::OnSCJiuSheDaoFBInfo(const SCJiuSheDaoFBInfo& message) {
  // Here the push is stored before the signal, the reverse of OnGuildFBInfo, so listeners may read
  // jiushedao_ as well as their argument.
  jiushedao_ = message;
  jiushedao_info_arrived.Emit(message);
  if (message.notify_reason != kRoleFellReason) return;
  Scene& scene = Scene::Instance();
  // The fallen role may not be present in this client's scene; without it there is no place for
  // the footprint and the effect is skipped.
  if (const Role* fallen = scene.GetRoleByObjId(message.dead_role_obj_id)) {
    scene.Effects().CreateFootPrint(*fallen, message.effect_id);
  }
}

void GuildActivities::OnSCCrossLieKunFBPlayerInfo(const SCCrossLieKunFBPlayerInfo& message) {
  data_.SetCrossLieKunFBPlayerInfo(
      {.is_enter_main_zone = message.is_enter_main_zone, .role_num = message.role_num});
  data_.flush_wanted.Emit(GuildViewIndex::LK);
}

void GuildActivities::OnSCCrossLieKunFBSceneInfo(const SCCrossLieKunFBSceneInfo& message) {
  data_.SetCrossLieKunFBSceneInfo({.is_main_live_flag = message.is_main_live_flag,
                                   .zone = message.zone,
                                   .boss_id = message.boss_id,
                                   .guild_id = message.guild_id,
                                   .boss_next_flush_timestamp = message.boss_next_flush_timestamp});
  liekun_scene_info_arrived.Emit(message);
  // Refreshed last, once the guild data holds the new guild_id and the listeners have been told.
  hud::FlushLootOwner();
}

// The notice goes to the guild's own channel; the place is a link that the chat's writer builds.
void GuildActivities::OnSCCrossLieKunFBGuildMsgInfo(const SCCrossLieKunFBGuildMsgInfo& message) {
  // The notice is spoken in the guild channel, so a role without a guild sends nothing, and
  // neither does one whose chat is not running.
  if (RoleData::Vo().guild_id <= 0) return;
  if (!chat::Running()) return;
  const Scene& scene = Scene::Instance();
  const ChatLink place =
      ChatLink::Point(scene.GetSceneName(), message.pos_x, message.pos_y, scene.GetSceneId());
  // The link's tag fills the place in the text. For boss_type 0 in zone 0 the sentence is
  // LieKunBossBeenKilleedText1.
  const std::string text =
      Lang("Guild", LieKunNoticeKey(message.zone, message.boss_type), place.tag);
  chat::SendChannelChat(CHANNEL_TYPE::GUILD, text, CHAT_CONTENT_TYPE::TEXT);
}

void GuildActivities::OnGongchengzhanInfo(const SCGongchengzhanInfo& message) {
  // The owner data is stored before the signal and the remind. The signal carries only the city
  // lord, so a listener that wants the winning guild has to read it from the guild data.
  data_.OnGongChengZhanOwnerInfo(message.win_guild_id, message.chengzhu, message.guild_info);
  city_lord_changed.Emit(message.chengzhu);
  Recheck(RemindId::guild_new_battle);
}

void GuildActivities::OnGuildBattleMatchInfo(const SCGuildBattleMatchInfo& message) {
  data_.SetGuildBattleMatchInfo(message.guild_fight_state, message.xmz_match_info_list);
  // The ranking is asked for only by the push that reports the end state, after the match info is
  // stored; the war page is redrawn in either case.
  if (message.guild_fight_state == GUILD_BATTLE_STATE_TYPE_ACTIVITY_END) {
    guild_war_ranking_wanted.Emit();
  }
  data_.flush_wanted.Emit(GuildViewIndex::WAR);
}

void GuildActivities::OnGuildBattleEndRankInfo(const SCGuildBattleEndRankInfo& message) {
  // The ranking is not stored here: it reaches only those listening when the push arrives.
  battle_ended.Emit(message);
}

}  // namespace corvanth
