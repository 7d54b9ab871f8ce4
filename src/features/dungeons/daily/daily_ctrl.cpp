/*
 * Connects the daily dungeons' server messages, their model, the window and the reminders. An
 * incoming record is stored in data_, then flush_requested carries a DailyTab to the window;
 * records the daily_fuben dot counts also have that dot recomputed. Requests are static and only
 * pack their arguments, so none of them touches data_. Scene messages mostly open result panels or
 * move the role on. The window must exist before the dig and story parts are set up, because both
 * work on view_.
 */
#include "features/dungeons/daily/daily_ctrl.h"

#include "base/maths.h"
#include "features/dungeons/daily/daily_runs.h"
#include "features/dungeons/daily/daily_view.h"
#include "features/dungeons/daily/juqing/daily_juqing_page.h"
#include "features/dungeons/daily/juqing/daily_story_source.h"
#include "features/dungeons/daily/pop/daily_daily_fb_view.h"
#include "features/dungeons/daily/pop/daily_ju_qing_fb_view.h"
#include "features/dungeons/daily/pop/daily_popups.h"
#include "features/dungeons/daily/wabao/daily_wabao.h"
#include "features/dungeons/daily/weapon/daily_pet_equip_page.h"
#include "features/growth/riding/mount_data_const.h"

#include "base/log.h"
#include "base/text.h"
#include "base/timers.h"
#include "features/dungeons/daily/challenge/daily_chal_pages.h"
#include "features/dungeons/daily/challenge/daily_lingyu_view.h"
#include "features/dungeons/daily/chapters/daily_equip_fb_page.h"
#include "features/dungeons/daily/chapters/daily_high_fb_page.h"
#include "features/dungeons/daily/daily_team_fb_page.h"
#include "features/dungeons/pata/pata_ctrl.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/scene/dungeon_scene_logics.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "features/events/bizuo/bizuo_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "framework/util/time_util.h"
#include "player/day_counter/day_counter_ctrl.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/society/team_fb_rooms.h"
#include "player/task/task_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/game_enum.h"
#include "protocol/scene_type.h"
#include "protocol/wabao.h"
#include "ui/text/markup.h"
#include "world/scene/scene.h"
#include "world/scene/scene_doors.h"

namespace corvanth {
namespace {

// The challenge scene waits this long after a cleared layer before walking to the door.
constexpr double kDoorWalkDelay = 1.0;
constexpr int kResultFontSize = 24;
// The last layer of a challenge chapter, from 0.
constexpr int kLastChallengeLayer = ChallengeFb::MAX_LAYER - 1;

// The challenge board names two pages of the window by names of its own.
struct BoardRoute {
  std::string_view name;
  // What the name is turned into when PlugInWindows registers the alias.
  std::string_view route;
};
// PlugInWindows walks this table, so a further alias needs only a row here.
constexpr BoardRoute kBoardRoutes[] = {
    {"fb_wushuang", "daily_dungeons#daily_wushuang"},
    {"wabao", "daily_dungeons#daily_wabao"},
};

// The markup carries colour and size with the text, so the result can be joined to plain text
// inside one tip.
std::string GreenText(std::string_view text) {
  return HtmlTool::GetHtml(text, COLOR3B::GREEN, kResultFontSize);
}

// The next-floor result of a finished run: its time in green, and the reward line.
CommonPassVo TimedPass(FUBEN_TYPE kind, int is_pass, int pass_time_s) {
  // Starting from the shared record leaves the fields not set here as CreateCommonPassVo filled
  // them.
  CommonPassVo pass = FuBenData::CreateCommonPassVo();
  pass.scene_type = kind;
  pass.is_pass = is_pass;
  pass.tip1 = Lang("FuBen", "TongGuanTime") + GreenText(TimeUtil::FormatSecond2Str(pass_time_s));
  pass.tip2 = Lang("FuBen", "TongGuanReward");
  // tip3 is left to the caller: the high dungeon adds a next-level line, the wushuang dungeon does
  // not.
  return pass;
}

}  // namespace

// The order matters. WabaoInit and StoryInit dereference view_, which PlugInWindows makes, so
// moving either above it would use an empty pointer. Messages are bound first; a flush emitted
// before the window exists simply finds it not listening yet.
DailyCtrl::DailyCtrl() {
  RegisterAllProtocals();
  RegisterAllRemind();
  PlugIntoDungeonRuntime();
  PlugInWindows();
  WabaoInit();
  StoryInit();
}

// The dig's part is taken down by hand. The other members then go in reverse order of declaration,
// so popups_ goes before view_ and view_ before data_, each ahead of what it was built on.
DailyCtrl::~DailyCtrl() { DeleteWaBao(); }

void DailyCtrl::PlugInWindows() {
  // Made before everything else here, because the pages, the tours and the pop-ups below are all
  // handed this window.
  view_ = std::make_unique<DailyView>(data_);
  // Handlers emit a tab instead of calling the window, so they need not know whether view_ exists
  // yet.
  scope_ += flush_requested.Connect([this](DailyTab tab) { view_->FlushTab(tab); });
  view_->AddRouteAndTour(
      scope_, [this](std::optional<int> index, const RouteParams& params) { Open(index, params); });
  for (const BoardRoute& board : kBoardRoutes) {
    scope_ += FunOpen::Instance().RegisterRouteAlias(board.name, std::string(board.route));
  }
  DailyTeamFbPage::PlugIn(*view_, scope_);
  DailyEquipFbPage::PlugIn(*view_, scope_);
  DailyHighFbPage::PlugIn(*view_, scope_);
  // The dungeon scenes close the window as the role enters them.
  scope_ += dungeon::Panels().Register(
      ScenePanelName::kDaily,
      {.close = [this] { Close(); }, .is_open = [this] { return view_->IsOpen(); }});
  DailyPetEquipPage::Plug(*view_, scope_);
  // The high page's PlugIn adds its own tour stop; these three pages get theirs from this loop.
  for (const int page : {DailyViewIndex::Huan, DailyViewIndex::Tumo, DailyViewIndex::PetEquip}) {
    view_->AddPageTour(scope_, page);
  }
  // Close and OpenLingyuFbView dereference this pop-up without a check, so it has to be made
  // during construction and stay in place.
  lingyufb_view_ = std::make_unique<DailyLingyuView>(data_);
  scope_ += PlugInChallengePages(*this);
  popups_ = std::make_unique<DailyPopups>(data_);
  popups_->PlugIn(scope_, *view_);
  popups_->PlugStorySource(std::make_unique<DailyStorySource>(data_));
}

void DailyCtrl::Close() {
  view_->Close(CloseReason::kSystem);
  popups_->DailyFbView().Close(CloseReason::kSystem);
  lingyufb_view_->Close(CloseReason::kSystem);
  // The story pop-up is asked for as a pointer and may not exist, unlike the dungeon's entry
  // pop-up above, which comes back as a reference.
  if (DailyJuQingFbView* story = popups_->JuQingFbView()) story->Close(CloseReason::kSystem);
}

// Picks a welfare dungeon only when the route asks for one. Another target name, or a parameter
// that is not a number, leaves without a flush. With uip=3 and no page index, the welfare page is
// flushed with position 3.
void DailyCtrl::Open(std::optional<int> index, const RouteParams& params) {
  if (params.to_ui_name != kSelectDailyRichang.name) return;
  const std::optional<int> position = ParseInt(params.to_ui_param);
  if (!position) return;
  view_->Flush({index.value_or(DailyViewIndex::RiChang)}, kSelectDailyRichang, *position);
}

void DailyCtrl::OpenDailyFbView(const DailyFbRow& record) { popups_->OpenDailyFbView(record); }

void DailyCtrl::OpenDailyTeamView(int team_type) { popups_->OpenDailyTeamView(team_type); }

void DailyCtrl::OpenPhRewardView() { popups_->OpenPhRewardView(); }

// The chest is counted from 1 here and from 0 in SendWeaponFbReward: chest 1 here is reward_index
// 0 there.
void DailyCtrl::OpenPeteqRewardView(int chapter, int chest) {
  popups_->OpenPeteqRewardView(chapter, chest);
}

void DailyCtrl::OpenWelkinPreView() { popups_->OpenWelkinPreView(); }

void DailyCtrl::OpenJuQingFbView(const StoryChapterRecord& record) {
  popups_->OpenJuQingFbView(record);
}

void DailyCtrl::OpenLingyuFbView(const LingyuFbEntry& entry) {
  // The entry is set before the pop-up opens; the other way round it would open with the previous
  // dungeon's entry, or with none.
  lingyufb_view_->SetDailyFbData(entry);
  lingyufb_view_->Open();
}

// Uses three kinds of registration. A method binds a message to its handler, a mirror keeps a
// server record in data_ and names the reminders that depend on it, and a bare CS type announces a
// request this controller sends.
void DailyCtrl::RegisterAllProtocals() {
  RegisterProtocol(&DailyCtrl::OnAutoFbResult);
  RegisterMirror(data_.equip_fb_info, {RemindId::daily_fuben});
  RegisterProtocol<CSEquipFbOperate>();
  RegisterMirror(data_.daily_fb_role_info, {RemindId::daily_fuben});
  RegisterProtocol<CSWelfareFbOperate>();
  RegisterProtocol(&DailyCtrl::OnTeamFbDayCount);
  RegisterProtocol<CSChallengeFbOperate>();
  RegisterMirror(data_.lingyufb_info, {RemindId::daily_fuben});
  RegisterProtocol(&DailyCtrl::OnChallengeSceneInfo);
  RegisterProtocol<CSWeaponFbOperate>();
  RegisterMirror(data_.peteqfb_info, {RemindId::daily_fuben});
  RegisterProtocol<CSGaozhanFbOperate>();
  RegisterProtocol(&DailyCtrl::OnGaoZhanInfo);
  RegisterProtocol(&DailyCtrl::OnGaozhanSceneInfo);
  RegisterProtocol<CSWushuangFbOperate>();
  RegisterProtocol(&DailyCtrl::OnWushuangInfo);
  RegisterProtocol(&DailyCtrl::OnWushaungSceneInfo);
  // Not the same record as daily_fb_role_info above. This one holds the progress that
  // GetDailyFbProgress looks up by dailyfb_type; the other holds the welfare entries that
  // GetDailyFbRemind counts.
  RegisterMirror(data_.dailyfb_role_info);
  RegisterMirror(data_.active_reward_times);

  // Mirrored records have no handler of their own here, so their redraws hang on the record's
  // change signal instead.
  scope_ += data_.equip_fb_info.Connect([this] { flush_requested.Emit(DailyTab::kEquip); });
  scope_ += data_.daily_fb_role_info.Connect([this] {
    flush_requested.Emit(DailyTab::kRiChang);
    // The daily work counts the welfare entries.
    if (BiZuoCtrl* bizuo = BiZuoCtrl::TryInstance()) bizuo->Flush();
  });
  scope_ += data_.lingyufb_info.Connect([this] { flush_requested.Emit(DailyTab::kChallenge); });
  scope_ += data_.peteqfb_info.Connect([this] { flush_requested.Emit(DailyTab::kWeapon); });
}

void DailyCtrl::RegisterAllRemind() {
  // The role's level decides which dungeons are open on several pages, so a change redraws the
  // whole window and not one tab.
  scope_ += RoleData::Instance().NotifyAttrChange(&RoleVo::level,
                                                  [this] { flush_requested.Emit(DailyTab::kAll); });
  // Listens for completed tasks only; a task taken or dropped reaches the same reminder through
  // OnOneTaskDataChange.
  scope_ += TaskData::Instance().NotifyListChangeCallBack([](TaskListChangeReason reason) {
    if (reason == TASK_LIST_CHANGE_REASON_COMPLETED)
      Remind::Instance().DoRemind(RemindId::act_husong);
  });
  scope_ += TaskData::Instance().NotifyDataChangeCallBack(
      [this](int task_id, int reason) { OnOneTaskDataChange(task_id, reason); });
  scope_ += Bind(OtherEventType::DAY_COUNT_CHANGE, &DailyCtrl::DaycountChange);
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE, &DailyCtrl::MainuiOpenCreate);
  // The dot's number is computed from the model by this callback and not stored. A change to
  // anything GetFbRemind counts must therefore be followed by DoRemind, or come through a mirror
  // that names daily_fuben.
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::daily_fuben,
                                                 [this] { return data_.GetFbRemind(); });
  // The wushuang dungeon's day reward is a day counter. A full list only stores it; a single
  // update of it also redraws the wushuang tab (DaycountChange).
  scope_ += DayCounterCtrl::WatchCounter(DAYCOUNT_ID_WUSHUANGFB_FETCH_REWARD,
                                         [this](int value) { data_.SetWushuangRewardInfo(value); });
}

// The daily runs and the Lingyu dungeon's task-follow page plug into the dungeon runtime.
void DailyCtrl::PlugIntoDungeonRuntime() {
  // Runs() dereferences this without a check, so it has to be filled during construction.
  runs_ = std::make_unique<DailyRuns>(data_);
  // The builder reads the model each time it runs and keeps no copy of the scene's lines.
  scope_ += dungeon::RegisterTaskFollowBuilder(SceneType::LingyuFb, [this] {
    const LingyuTaskPage page = data_.GetLingyuSceneTaskInfo();
    TaskFollowPage follow{.tab_img = page.tab_img};
    for (const std::string& line : page.lines) follow.text_t.push_back({.str = line});
    return TaskFollowPages{std::move(follow)};
  });
  // GetTeamFbLeftTimes yields both the entries and the assists left; the hall is given only the
  // assists.
  scope_ += dungeon::Hall().team_fb_assists_left.Provide(
      [this](int team_type) { return data_.GetTeamFbLeftTimes(team_type).assist; });
}

// ---- Requests ----

void DailyCtrl::SendEquipFbOperate(int operate, int p1, int p2, int p3) {
  Send(CSEquipFbOperate{.operate = operate, .param1 = p1, .param2 = p2, .param3 = p3});
}

void DailyCtrl::SendWelfareFbOperate(int operate, int p1, int p2, int p3) {
  Send(CSWelfareFbOperate{.operate = operate, .param1 = p1, .param2 = p2, .param3 = p3});
}

void DailyCtrl::SendDailyFbSaodang(int fb_index, bool quick_buy, bool twice) {
  // The flags travel as 1 or 0 in the second and third parameters: dungeon 4 with quick buy but
  // not twice goes out as 4, 1, 0.
  SendWelfareFbOperate(WELFAREFB_AUTO, fb_index, quick_buy ? 1 : 0, twice ? 1 : 0);
}

void DailyCtrl::SendDailyExtraBuy(int fb_index) {
  SendWelfareFbOperate(WELFAREFB_REQ_BUY_TIMES, fb_index);
}

// The room requests are the shared room record's; these keep the daily pages' names for them.
void DailyCtrl::SendTeamFbRoomOperate(int type, int64_t p1, int p2, int p3, int p4) {
  // The first parameter is 64 bits wide here, unlike in the dungeon requests, so its value must
  // not pass through an int on the way.
  TeamFbRooms::SendTeamFbRoomOperate(type, p1, p2, p3, p4);
}

void DailyCtrl::SendTeamFbReqRoomList(int team_type) {
  DebugLog("-------------DailyCtrl:SendTeamFbReqRoomList %d", team_type);
  TeamFbRooms::SendTeamFbReqRoomList(team_type);
}

void DailyCtrl::SendTeamFbCreateRoom(int team_type, int mode, int capability_limit,
                                     bool auto_start) {
  DebugLog("-------------DailyCtrl:SendTeamFbCreateRoom %d %d %d %d", team_type, mode,
           capability_limit, auto_start ? 1 : 0);
  TeamFbRooms::SendTeamFbCreateRoom(team_type, capability_limit, auto_start);
}

void DailyCtrl::SendTeamFbJoinRoom(int team_type, int team_index) {
  DebugLog("-------------DailyCtrl:SendTeamFbJoinRoom %d %d", team_type, team_index);
  TeamFbRooms::SendTeamFbJoinRoom(team_type, team_index);
}

void DailyCtrl::SendTeamFbStarFb(int flag) {
  DebugLog("-------------DailyCtrl:SendTeamFbStarFb %d", flag);
  TeamFbRooms::SendTeamFbStarFb(flag);
}

void DailyCtrl::SendTeamFbChangeMode(int mode) {
  DebugLog("-------------DailyCtrl:SendTeamFbChangeMode %d", mode);
}

void DailyCtrl::SendTeamFbExitRoom() {
  DebugLog("-------------DailyCtrl:SendTeamFbExitRoom");
  TeamFbRooms::SendTeamFbExitRoom();
}

void DailyCtrl::SendChallengeFbOperate(int operate, int p1, int p2, int p3) {
  Send(CSChallengeFbOperate{.operate = operate, .param1 = p1, .param2 = p2, .param3 = p3});
}

void DailyCtrl::SendChallengeFbSao(int chapter, bool quick_buy) {
  // Only two parameters are used: chapter 2 with quick buy goes out as 2, 1, 0.
  SendChallengeFbOperate(AUTO, chapter, quick_buy ? 1 : 0);
}

void DailyCtrl::SendWeaponFbOperate(int operate, int p1, int p2, int p3) {
  Send(CSWeaponFbOperate{.operate = operate, .param1 = p1, .param2 = p2, .param3 = p3});
}

void DailyCtrl::SendWeaponFbReward(int chapter, int reward_index) {
  SendWeaponFbOperate(WEAPONFB_FETCH_REWARD, chapter, reward_index);
}

void DailyCtrl::SendWeaponFbSaodang(int chapter, int level, bool quick_buy) {
  // Chapter and level fill the first two parameters, so quick buy moves to the third. It is
  // converted by AutoBuyOf and not by the plain 1 or 0 of the other sweeps.
  SendWeaponFbOperate(WEAPONFB_AUTO, chapter, level, MountDataConst::AutoBuyOf(quick_buy));
}

void DailyCtrl::SendGaoZhanFbOperate(int operate, int p1) {
  Send(CSGaozhanFbOperate{.operate = operate, .param1 = p1});
}

void DailyCtrl::SendWushuangFbOperate(int operate, int p1) {
  Send(CSWushuangFbOperate{.operate = operate, .param1 = p1});
}

// Runs when the main interface has opened. The answers come in through the handlers and mirrors
// the constructor registered, so that registration has to come first.
void DailyCtrl::MainuiOpenCreate() {
  DailyActivityProtocols::SendGetTuMoTaskInfo();
  DailyActivityProtocols::SendGetPaoHuanTaskInfo();
  // Despite its name this asks for the equipment dungeon's record: it sends EQUIPFB_REQ_INFO.
  SendStoryFBGetRoleInfo();
  SendDailyFbGetRoleInfo();
  PataCtrl::SendPataFbGetAllInfo();
  SendChallengeFbInfo();
  SendWeaponFbInfo();
  send_siege_info();
  // With no arguments, operate 0 and parameter 0 go out, which serves as this dungeon's start-up
  // query.
  SendGaoZhanFbOperate();
  SendWushuangInfo();
}

// ---- Messages ----

void DailyCtrl::OnAutoFbResult(const SCAutoFbResult& result) {
  DebugLog("DailyCtrl:OnAutoFbResult level %d pass %d", result.level, result.is_pass);
}

void DailyCtrl::OnTeamFbDayCount(const SCTeamFbDayCount& counts) {
  for (const TeamFbDayCount& count : counts.count_list) {
    // Assist counts are kept under the type times the factor; no team type comes near its reach.
    if (count.team_type < 1 || count.team_type >= DailyData::kAssistKeyFactor) continue;
    data_.SetTeamFbEnterTimes(count.team_type, count.enter_times);
    // A type of 0 would put both counts under key 0, the assists overwriting the entries, which is
    // why the check above starts at 1.
    data_.SetTeamFbEnterTimes(count.team_type * DailyData::kAssistKeyFactor, count.assist_times);
  }
  // Done once after the loop, so a list of many types costs one redraw and one recount, and both
  // see every new count.
  flush_requested.Emit(DailyTab::kTeam);
  Remind::Instance().DoRemind(RemindId::daily_fuben);
}

void DailyCtrl::OnChallengeSceneInfo(const SCChallengeSceneInfo& info) {
  // Stored first, because the task-follow builder reads its lines back from data_ when the next
  // call refreshes the page.
  data_.SetLingyuSceneInfo(info);
  dungeon::UpdataTaskFollow();
  // This condition and the one below are independent: winning the last layer can both prepare the
  // door walk and open the result panel.
  if (info.is_finish == 1 && info.is_pass == 1) {
    // The door list is renewed at once, while the walk that uses the doors waits for
    // kDoorWalkDelay.
    Scene::Instance().Doors().InitDoorList();
    // By then the scene may be another, whose logic walks nowhere.
    door_walk_ = GlobalTimerQuest::AddDelayTimer(
        [] {
          auto* logic = dynamic_cast<DungeonQualitySceneLogic*>(&Scene::Instance().GetSceneLogic());
          if (logic) logic->SetGuaiJiDoors();
        },
        kDoorWalkDelay);
  }
  if (info.is_pass == 1 && info.layer == kLastChallengeLayer) {
    TxtPassVo pass = FuBenData::CreatePassVo();
    pass.is_passed = 1;
    // The tip counts layers from 1, so the last layer, index MAX_LAYER - 1, reads as MAX_LAYER out
    // of MAX_LAYER.
    pass.tip1 =
        Lang("FuBen", "FubenJindu", ClampToInt(int64_t{info.layer} + 1), ChallengeFb::MAX_LAYER);
    pass.tip2 = Lang("FuBen", "TongGuanReward");
    // The items come from the dungeon runtime's pick-up records for this scene type, not from the
    // message.
    pass.item_list = dungeon::Records().GetPickRewardList(static_cast<int>(SceneType::LingyuFb));
    dungeon::OpenFuBenTxtEndView(pass);
  }
}

void DailyCtrl::OnGaoZhanInfo(const SCGaozhanFbInfo& info) {
  data_.SetGaoZhanInfo(info.level, info.auto_cur_level, info.can_auto_max_level);
  // The reminder is not recomputed, since GetFbRemind has no term for the high dungeon.
  flush_requested.Emit(DailyTab::kHigh);
}

void DailyCtrl::OnGaozhanSceneInfo(const SCGaozhanSceneInfo& info) {
  // Messages sent while the fight still runs are ignored; once it is over, a win and a loss both
  // open the panel.
  if (info.is_finish != 1) return;
  CommonPassVo pass = TimedPass(FUBEN_TYPE::GAOZHANFB, info.is_pass, info.pass_time_s);
  // A loss keeps the reward line and appends the "No" text to it in green, so the panel does not
  // promise a reward.
  if (info.is_pass == 0) pass.tip2 += GreenText(Lang("Common", "No"));
  pass.tip3 = Lang("FuBen", "NextLevel");
  // The panel's way on is the sky tower's; after a won level it goes on to this dungeon's next
  // one, since climbing another dungeon unasked is not what the player chose.
  dungeon::OpenFuBenNextView(pass, [] { dungeon::SendEnterFB(FUBEN_TYPE::GAOZHANFB); });
}

void DailyCtrl::OnWushuangInfo(const SCWushuangFbInfo& info) {
  // Only the level comes with this message. Whether the day's reward was taken arrives as a day
  // counter, watched in RegisterAllRemind.
  data_.SetWushuangLevelInfo(info.level);
  flush_requested.Emit(DailyTab::kWushuang);
}

void DailyCtrl::OnWushaungSceneInfo(const SCWushuangSceneInfo& info) {
  const std::vector<WushuangLevelRow>& floors = data_.GetWushuangFbConfig();
  // The floor being played is the one after the level passed, by position from 1.
  const int64_t position = int64_t{info.level} + 1;
  // With level 4 passed, the position is 5 and the row is floors[4]. A position outside the table
  // has no row to check, so the message is dropped. The sum is made in 64 bits, so a level at the
  // int maximum lands past the end instead of overflowing.
  if (position < 1 || position > std::ssize(floors)) return;
  // No panel opens when that floor asks a higher level than the role has.
  if (floors[position - 1].need_role_level > RoleData::Instance().GetRoleLevel().level) return;
  if (info.is_finish != 1) return;
  // Unlike the high dungeon's result, a loss here leaves the reward line as it is, and there is no
  // third tip.
  dungeon::OpenFuBenNextView(TimedPass(FUBEN_TYPE::WUSHUANGFB, info.is_pass, info.pass_time_s),
                             [] { dungeon::SendEnterFB(FUBEN_TYPE::WUSHUANGFB); });
}

// Chooses the reminder or tab that depends on the counter, then recounts the daily-dungeon dot in
// every case.
void DailyCtrl::DaycountChange(int counter_id) {
  switch (counter_id) {
    // A full list shares the branch of the act_husong counters, so it refreshes that reminder but
    // redraws no tab.
    case kAnyDayCounter:
    case DAYCOUNT_ID_HUSONG_REFRESH_COLOR_FREE_TIMES:
    case DAYCOUNT_ID_HUSONG_TASK_VIP_BUY_COUNT:
    case DAYCOUNT_ID_CAMP_TASK_COMPLETE_COUNT:
      Remind::Instance().DoRemind(RemindId::act_husong);
      break;
    case DAYCOUNT_ID_TIANXIANGEFB_DAY_REWARD:
      flush_requested.Emit(DailyTab::kSky);
      break;
    case DAYCOUNT_ID_WUSHUANGFB_FETCH_REWARD:
      flush_requested.Emit(DailyTab::kWushuang);
      break;
    default:
      break;
  }
  // Reached for counters the switch ignores too. GetTerraceRewardRemind, one term of the dot,
  // reads a day counter directly, so returning early from a branch could leave the dot stale.
  Remind::Instance().DoRemind(RemindId::daily_fuben);
}

void DailyCtrl::OnOneTaskDataChange(int task_id, int reason) {
  // Mere progress on a task does not change which tasks the role holds, so it leaves before the
  // config is looked up.
  if (reason != GameEnum::DATALIST_CHANGE_REASON_ADD &&
      reason != GameEnum::DATALIST_CHANGE_REASON_REMOVE) {
    return;
  }
  const TaskConfig* task = TaskData::Instance().GetTaskConfig(task_id);
  // An id without a config row is passed over.
  if (task && task->task_type == GameEnum::TASK_TYPE_HU) {
    Remind::Instance().DoRemind(RemindId::act_husong);
  }
}

// ---- Treasure dig ----

void DailyCtrl::WabaoInit() {
  wabao_ = std::make_unique<DailyWaBao>(*view_);
  // The page's token is kept apart from wabao_ so that DeleteWaBao can withdraw the page before
  // destroying the object it works for.
  wabao_page_ = wabao_->PlugPage();
  // The dig's record and request are bound here: left unbound, its page would show a record
  // that never changes and a dig button that sends nothing the server hears.
  RegisterProtocol<SCWabaoInfo>([this](const SCWabaoInfo& info) { wabao_->OnWabaoInfo(info); });
  RegisterProtocol<CSWabaoOperaReq>();
}

// The page and the trip's listeners go with the dig's part, before the window they use.
void DailyCtrl::DeleteWaBao() {
  wabao_page_.Reset();
  wabao_.reset();
}

void DailyCtrl::SendWabaoOperaReq(WABAO_OPERA_TYPE opera_type) {
  Send(CSWabaoOperaReq{.opera_type = opera_type});
}

// Needs wabao_, which exists from WabaoInit in the constructor until DeleteWaBao in the
// destructor.
void DailyCtrl::FlyToPos(int x, int y, int scene_id) { wabao_->FlyToPos(x, y, scene_id); }

void DailyCtrl::OpenDigView() { wabao_->OpenDigView(); }

// ---- Story dungeon ----

void DailyCtrl::StoryInit() {
  // No reminder is named, since GetFbRemind has no term for the story dungeon.
  RegisterMirror(data_.story_fb_info);
  // A chapter opens with the record, the role's level and the main task it waits for.
  const auto redraw = [this] { view_->Flush({DailyViewIndex::JuQing}); };
  // The story page is flushed on the window directly, because DailyTab has no value for it.
  scope_ += data_.story_fb_info.Connect(redraw);
  scope_ += RoleData::Instance().NotifyAttrChange(&RoleVo::level, redraw);
  scope_ +=
      TaskData::Instance().NotifyListChangeCallBack([redraw](TaskListChangeReason) { redraw(); });
  scope_ += TaskData::Instance().NotifyDataChangeCallBack([redraw](int, int reason) {
    // Of a single task's changes, only its removal redraws through this listener; progress and
    // additions are filtered out.
    if (reason == GameEnum::DATALIST_CHANGE_REASON_REMOVE) redraw();
  });
  // This page returns its token, where the earlier ones are handed scope_, so the token has to be
  // added here to keep the page plugged in.
  scope_ += DailyJuQingFbPage::PlugInto(*view_);
}

REGISTER_CONTROLLER(DailyCtrl);

}  // namespace corvanth
