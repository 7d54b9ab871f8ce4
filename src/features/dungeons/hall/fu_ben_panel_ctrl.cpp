/*
 * Connects the dungeon hall's windows with the server and the dungeon runtime. Records of the
 * tower, copper, pet and war-mount runs go into the shared data first, and only then do events,
 * reminder dots and windows react to them. A finished run opens a win or lose result, usually
 * through a delayed timer, while a sweep opens its result at once. Requests leave through small
 * senders. The constructor registers messages, reminders, routes and tabs, but the hooks into the
 * runtime wait for a zero-delay timer, since the runtime is made after the hall.
 */
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"

#include "base/maths.h"
#include "base/timers.h"
#include "features/dungeons/hall/common_dialogs.h"
#include "features/dungeons/hall/copper_dialogs.h"
#include "features/dungeons/hall/fight_mount_page.h"
#include "features/dungeons/hall/fu_ben_panel_count_down.h"
#include "features/dungeons/hall/fu_ben_panel_view.h"
#include "features/dungeons/hall/hall_scene_panels.h"
#include "features/dungeons/hall/pet_fb_hall.h"
#include "features/dungeons/hall/zhu_shen_ta_page.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/scene/dungeon_scene.h"
#include "features/guidance/tasks/tasks_api.h"
#include "features/hud/hud.h"
#include "features/hud/mainui_icon_name.h"
#include "framework/constants/fun_name.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/login_event_type.h"
#include "framework/resources/res_path.h"
#include "framework/scene_events.h"
#include "framework/time_ctrl.h"
#include "player/day_counter/day_counter_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/skills/skill_data.h"
#include "player/unlock/fun_open.h"
#include "player/vip/vip_data.h"
#include "protocol/day_counter.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/tour.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using Tab = std::optional<int>;

// The dungeon options that take the role out of the scene.
constexpr int kOptionLeap = 0;
constexpr int kOptionLeapWithKind = 3;

// A run's result opens this long after the message that ends it.
constexpr double kResultDelaySeconds = 1.5;
constexpr int kWinCloseSeconds = 10;
constexpr int kDemonsCloseSeconds = 3;
constexpr int kFullStars = 3;
// The demons dungeon's result waits for the kick-out and this much more.
constexpr double kDemonsAfterKickOut = 2;

// Without a scene this gives Common, so handlers that compare it with their own dungeon's type
// simply skip their scene work.
SceneType CurrentSceneType() {
  const Scene* scene = Scene::TryInstance();
  return scene != nullptr ? scene->GetSceneType() : SceneType::Common;
}

// The runtime owns the lose panel; a run that ends in failure asks it for one, without a record.
void OpenLose() { dungeon::OpenFuBenLoseView(); }

// Negative once the time has passed; handlers that use it as a timer's delay raise it to 0 first.
double SecondsUntil(int64_t server_time) {
  return static_cast<double>(server_time) - TimeCtrl::GetServerTime();
}

// The fight-mount dungeon's way out counts over the revive plate, in its own digits.
FbLeaveLook FightMountLeaveLook() {
  return {
      .background = ResPath::GetScene("fuhuo_bg"), .offset = {-17, 15}, .digit_prefix = "num_125_"};
}

// What the tour and the console's route count down: a quarter of an hour.
constexpr int64_t kTourCountDownSeconds = 900;
constexpr std::string_view kCountDownRoute = "fuben_count_down";

// The reminders of the hall, one to a tab.
constexpr std::string_view kHallReminds[] = {RemindId::fb_welkin,      RemindId::fb_copper,
                                             RemindId::fb_pet,         RemindId::fb_tafang,
                                             RemindId::fb_team_exp,    RemindId::fb_team_equip,
                                             RemindId::fb_fight_mount, RemindId::fb_zhushenta};

}  // namespace

// The hall view, the copper dialogs, the pet part and the scene panels are all built on the same
// data_, so a record stored by a message handler is the one they read.
FuBenPanelCtrl::FuBenPanelCtrl()
    : view_(std::make_unique<FuBenPanelView>(data_)),
      copper_buy_(std::make_unique<CopperBuyView>(data_)),
      copper_saodang_(std::make_unique<CopperSaoDangView>(data_)),
      pet_(std::make_unique<PetFbHall>(data_)),
      countdown_(std::make_unique<FuBenPanelCountDown>()),
      scene_panels_(std::make_unique<HallScenePanels>(data_)) {
  RegisterMessages();
  RegisterReminders();
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE, &FuBenPanelCtrl::MainuiOpenCreate);
  // The counts are copied into the data before the flush, so the redrawn tab reads the new ones.
  scope_ += Bind(OtherEventType::DAY_COUNT_CHANGE, [this] {
    SyncDayCounts();
    Flush();
  });
  // Routes go through Open and so obey its check that the hall is unlocked.
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::FuBenPanel,
                                              [this](Tab tab, const RouteParams&) { Open(tab); });
  scope_ += Tour::Add(*view_);
  scope_ += Tour::Add(*copper_buy_);
  // The sweep dialog and the count-down need a value to show, so the tour gets callbacks that
  // supply one: position 1 here, and an end time a quarter of an hour ahead for the count-down.
  scope_ += Tour::Add(*copper_saodang_, [this] { SetCopperSaoDangIndex(1); });
  scope_ += Tour::Add(*countdown_, [this] {
    // Server time may carry a fraction while the timer takes whole seconds: 1000.7 becomes 1000,
    // and the end time 1900.
    SetCountDowmTimer(FloorToInt64(TimeCtrl::GetServerTime()) + kTourCountDownSeconds);
  });
  scope_ += FunOpen::Instance().RegisterRoute(kCountDownRoute, [this](Tab, const RouteParams&) {
    SetCountDowmTimer(FloorToInt64(TimeCtrl::GetServerTime()) + kTourCountDownSeconds);
  });
  PlugInFightMount();
  PlugInGodTower();
  // The skills' model comes after the hall, and the skill window opens only once the role is
  // here: a passive skill may open with a layer of the heart-demon dungeon passed.
  scope_ += Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] {
    // The event may come more than once, so a live registration is kept. Without a skill model
    // nothing is registered, and the next such event tries again.
    if (passive_unlock_.Active() || SkillData::TryInstance() == nullptr) return;
    // Held in its own token rather than in the scope, so that the test above can ask whether it is
    // still active.
    passive_unlock_ = SkillData::Instance().passive_unlocks.Register(
        PassiveUnlock::kHeartDemonLayer,
        [this](int layer) { return data_.GetXinMoFBRoleIsOpen(layer); });
  });
  scope_ += Hud::AddIcon({.name = MainuiIconName::FuBenPanel,
                          .order = 6,
                          .route = GuideModuleName::FuBenPanel,
                          .fun_name = FunName::FuBenPanel,
                          .remind_ids = {std::begin(kHallReminds), std::end(kHallReminds)}});
  // The runtime is made after the hall.
  scope_ += GlobalTimerQuest::AddDelayTimer([this] { PlugIntoRuntime(); }, 0);
}

// Defined here because destroying the windows through their unique_ptr members needs the complete
// types, which this file includes.
FuBenPanelCtrl::~FuBenPanelCtrl() = default;

// Messages that need work beyond storing get a handler. Plain records are mirrored straight into
// the data, with the reminders to check again, and windows that follow a record are refreshed by
// it. The request types sent from here are registered at the end.
void FuBenPanelCtrl::RegisterMessages() {
  RegisterProtocol(&FuBenPanelCtrl::OnTianxiangeInfo);
  RegisterProtocol(&FuBenPanelCtrl::OnTianxiangeSceneInfo);
  RegisterMirror(data_.copper_info, {RemindId::fb_copper});
  scope_ += data_.copper_info.Follow(*view_, FUBEN_TAB_TYPE::TB);
  // The buy dialog follows the copper record too, so a change in the entries reaches it as well as
  // the copper tab.
  scope_ += data_.copper_info.Follow(*copper_buy_);
  RegisterProtocol(&FuBenPanelCtrl::OnChongWuAllFBInfo);
  RegisterMirror(data_.pet_info, {RemindId::fb_pet});
  scope_ += data_.pet_info.Follow(*view_, FUBEN_TAB_TYPE::CW);
  RegisterProtocol(&FuBenPanelCtrl::OnPetFbRewarInfo);
  RegisterProtocol(&FuBenPanelCtrl::OnXinMoFBFinishInfo);
  RegisterMirror(data_.xinmo_role);
  RegisterProtocol(&FuBenPanelCtrl::OnNewFightMountFbSceneInfo);
  RegisterProtocol(&FuBenPanelCtrl::OnNewFightMountFbInfo);
  RegisterMirror(data_.zhushenta_info);
  scope_ += data_.zhushenta_info.Follow(*view_, FUBEN_TAB_TYPE::ZST);
  RegisterProtocol<CSTianxiangeFbOperate>();
  RegisterProtocol<CSCoinFBReq>();
  RegisterProtocol<CSNewPetFbReq>();
  RegisterProtocol<CSNewFightMountFbReq>();
  RegisterProtocol<CSNewFBOption>();
}

void FuBenPanelCtrl::RegisterReminders() {
  // All the tabs share one check function and are told apart by the id, which each callback
  // captures by value. The gate ties each dot to the hall being unlocked.
  for (const std::string_view id : kHallReminds) {
    scope_ +=
        Remind::Instance().RegisterOneRemind(id, [this, id] { return CheckFbCountRemind(id); },
                                             {.gate = RemindCfg{.fun_name = FunName::FuBenPanel}});
  }
}

void FuBenPanelCtrl::PlugIntoRuntime() {
  // Everything below reaches into the runtime, so without one no hook is registered.
  if (!dungeon::Running()) return;
  scene_panels_->PlugIntoRuntime();
  // Lets the runtime close the count-down, or ask whether it is open, by panel name, without
  // knowing this class.
  scope_ += dungeon::Panels().Register(ScenePanelName::kHallCountDown,
                                       {.close = [this] { countdown_->CloseViewHandler(); },
                                        .is_open = [this] { return countdown_->IsOpen(); }});
  scope_ += dungeon::ResultSeams().close_count_down_view.Provide(
      [this] { countdown_->CloseViewHandler(); });
  FuBenHallSeams& hall = dungeon::Hall();
  scope_ += hall.open_tab_of_kind.Provide([this](int fb_type) { return OpenTabOfKind(fb_type); });
  scope_ += hall.take_guide_flag.Provide([this] { return data_.GetFuBenJiangHuGuideFlag(); });
  scope_ += hall.exist_guide_flag.Provide([this] { return data_.ExistFuBenJiangHuGuideFlag(); });
  scope_ += hall.put_guide_flag.Provide(
      [this](std::string flag) { data_.SetFuBenJiangHuGuideFlag(std::move(flag)); });
  scope_ += RegisterCopperWinRule();
  scope_ += RegisterFightMountWinRule();
  scope_ += pet_->RegisterWinRule();
  // Until this point the pet reminder has no check and reports 0; registering one checks its dot
  // again at once.
  scope_ += RegisterTabCheck(RemindId::fb_pet, [this] { return pet_->CheckPetCount(); });
  // The dungeon scene keeps the copper run's record; the hall follows it for the results.
  scope_ += dungeon::InScene().copper_info.Connect(
      [this](const SCCoinFBInfo& info) { OnCoinFBInfo(info); });
  scope_ += dungeon::InScene().god_tower_floor.Provide(
      [this](int floor) { return GetMonsterTotalCountBylayout(floor); });
  scope_ += dungeon::InScene().copper_drop_probability.Provide(
      [this](int stars) { return data_.CopperProbabilityOfStars(stars); });
  scope_ += hall.pet_run_failed.Provide([this] { return data_.PetRunFailed(); });
  scope_ += dungeon::InScene().pet_run.Provide([this] { return PetRun(); });
}

// Hands the runtime callbacks instead of values, so each call reads the current pet record and
// tables. They capture this and must not be used after the controller is gone.
PetRunSource FuBenPanelCtrl::PetRun() const {
  return {.record =
              [this] {
                // The pointer leads into the data's own record, not to a copy, and is null before
                // the first pet message.
                const std::optional<SCNewPetFbSceneInfo>& info = data_.GetPetScenceAllInfo();
                return info ? &*info : nullptr;
              },
          .has_level = [this](int level) { return data_.GetPetNameByLevel(level) != nullptr; },
          .drop_chance = [this](int level,
                                int stars) { return data_.PetProbabilityOfStars(level, stars); },
          .boss_wave =
              [this](int wave) {
                const auto rows = data_.GetPetDifficulty(data_.GetPetLevel());
                // A wave is a boss wave when the rows of the current pet level give a nonzero boss
                // id for it.
                return FuBenPanelData::GetPetBossId(rows, wave) != 0;
              }};
}

// The scene panels own these windows; the functions here only forward, so callers need to know
// nothing but the controller.
void FuBenPanelCtrl::OpenBountyTaskView() { scene_panels_->OpenBountyTaskView(); }
void FuBenPanelCtrl::CloseBountyTaskView() { scene_panels_->CloseBountyTaskView(); }
void FuBenPanelCtrl::FlushBountyTaskView(const SCFBSceneLogicInfo& info) {
  scene_panels_->FlushBountyTaskView(info);
}
void FuBenPanelCtrl::VistWordImg(int tip_id) { scene_panels_->VistWordImg(tip_id); }
void FuBenPanelCtrl::OpenSimpleTaskView() { scene_panels_->OpenSimpleTaskView(); }
void FuBenPanelCtrl::CloseSimpleTaskView() { scene_panels_->CloseSimpleTaskView(); }
void FuBenPanelCtrl::FlushSimpleTaskView() { scene_panels_->FlushSimpleTaskView(); }

void FuBenPanelCtrl::OpenCommonWin(const CommonWinData& data) { dungeon::SetCommonWinData(data); }

// The rule tells the win window whether the result came from a sweep, what a sweep costs and what
// its repeat button does. Its callbacks capture this, so the token returned must be dropped with
// the controller; the scope it is added to does that.
Token FuBenPanelCtrl::RegisterCopperWinRule() {
  const auto swept = [this] {
    // Before any run record has come, the result counts as not swept.
    const std::optional<SCCoinFBInfo>& run = data_.GetCopperScenceInfo();
    return run && run->is_sweep == 1;
  };
  CommonWinRule rule{
      .opening = [swept] { return CommonWinOpening{.swept = swept()}; },
      .redraw =
          [this] {
            // Read at each redraw, so the cost comes from the table and not from the run's record.
            const CopperFbTable::Other& other = data_.GetTongBiBenOtherCfg();
            return CommonWinRedraw{.sweep_cost = CommonWinRedraw::SweepCost{
                                       other.sweep_item_id, other.sweep_consum_item_num}};
          },
      .again = [this] { CopperAgain(); }};
  return dungeon::RegisterCommonWinRule(SceneType::COPPER_FB, std::move(rule));
}

// While entries of the day are left the win offers the sweep again, of the level last chosen.
Token FuBenPanelCtrl::RegisterFightMountWinRule() {
  CommonWinRule rule{
      .redraw =
          [this] {
            const FightMountFbTable::Other& other = data_.GetFightMountFbOther();
            // With 1 of 3 entries used, 2 are left and the row is shown; with 3 of 3 it is hidden.
            const auto [entered, allowed] = data_.GetFightMountFbDayCount();
            return CommonWinRedraw{
                .sweep_cost = CommonWinRedraw::SweepCost{other.sweep_mark_id, other.sweep_mark_num},
                .again_row = allowed - entered > 0};
          },
      .again =
          [this] {
            // Set when a level is selected on the war-mount tab. If none has been, the button
            // sends nothing.
            if (const std::optional<int> level = data_.GetFightSaoDang()) {
              SendNewFightMountFbReq(FIGHT_MOUNT_FB_REQ_TYPE_SWEEP, *level);
            }
          }};
  return dungeon::RegisterCommonWinRule(SceneType::FIGHT_MOUNT_FB, std::move(rule));
}

// Sweeps the layer just cleared once more, or offers entries first when none is left.
void FuBenPanelCtrl::CopperAgain() {
  const std::optional<SCCoinFBInfo>& run = data_.GetCopperScenceInfo();
  if (!run) return;
  // The buy dialog opens only when the entry check fails and buys are left. With neither entries
  // nor buys the request still goes out, and the answer is left to the server.
  if (!CheckCopperCount() && data_.CopperBuysLeft() > 0) return OpenCopperBuy();
  SendTongBiFbOperate(COIN_FB_OPERA_TYPE_SWEEP_FB, run->cur_layer);
}

// Asks for the tower's and copper's standing as soon as the main interface is up, so that their
// dots do not wait for the hall to be opened.
void FuBenPanelCtrl::MainuiOpenCreate() {
  SendPataFbInfo();
  SendTongBiFbOperate(COIN_FB_OPERA_TYPE_GET_FB_INFO);
}

void FuBenPanelCtrl::Open(std::optional<int> tab) {
  // A locked hall ignores each call, whether it comes from a route or from a run's result.
  if (!FunOpen::Instance().GetFunIsOpened(FunName::FuBenPanel)) return;
  view_->Open(tab);
}

// With a tab only that tab is flushed; without one the view's general flush runs.
void FuBenPanelCtrl::Flush(std::optional<int> tab) { tab ? view_->Flush(*tab) : view_->Flush(); }

void FuBenPanelCtrl::WelkinClose() { view_->Close(); }

void FuBenPanelCtrl::SetCountDowmTimer(int64_t end_time) { countdown_->SetTimerInfo(end_time); }

void FuBenPanelCtrl::CloseCountDowmView() {
  if (countdown_->IsOpen()) countdown_->CloseViewHandler();
}

// The kinds whose results bring the player back to their tab.
bool FuBenPanelCtrl::OpenTabOfKind(int fb_type) {
  // Stays empty for kinds not listed below, the war-mount dungeon among them, and the caller then
  // gets false.
  std::optional<int> tab;
  switch (fb_type) {
    case TEAM_EQUIP:
      // This tab has an unlock of its own; while it is locked the kind counts as having no tab.
      if (FunOpen::Instance().GetFunIsOpened(FunName::FubenpanelEquip)) tab = FUBEN_TAB_TYPE::DZ;
      break;
    case FBCT_TONGBIBEN:
      tab = FUBEN_TAB_TYPE::TB;
      break;
    case FBCT_WUJINJITAN:
      tab = FUBEN_TAB_TYPE::DJ;
      break;
    case FBCT_TAFANG:
      tab = FUBEN_TAB_TYPE::TF;
      break;
    case FBCT_WELKIN:
      tab = FUBEN_TAB_TYPE::TXG;
      break;
    case FBCT_PETBEN:
      tab = FUBEN_TAB_TYPE::CW;
      break;
    case ZHUSHENTA_FB:
      tab = FUBEN_TAB_TYPE::ZST;
      break;
    default:
      break;
  }
  if (!tab) return false;
  Open(tab);
  // True means that the kind has a tab; Open may still have ignored the call because the hall is
  // locked.
  return true;
}

void FuBenPanelCtrl::OpenCopperBuy() { copper_buy_->Open(); }

void FuBenPanelCtrl::SetCopperSaoDangIndex(int position) {
  copper_saodang_->SetCopperIndex(position);
}

// ---- Requests ---------------------------------------------------------------------------------

void FuBenPanelCtrl::SendTianxiangeFbOperate(int operate, int param1) {
  Send(CSTianxiangeFbOperate{.operate = operate, .param1 = param1});
}

void FuBenPanelCtrl::SendTongBiFbOperate(int opera_type, int param) {
  Send(CSCoinFBReq{.opera_type = opera_type, .param = param});
}

void FuBenPanelCtrl::SendChongWuFbOperate(int req_type, int param_1) {
  Send(CSNewPetFbReq{.req_type = req_type, .param_1 = param_1});
}

void FuBenPanelCtrl::SendNewFightMountFbReq(int req_type, int level) {
  Send(CSNewFightMountFbReq{.req_type = req_type, .level = level});
}

void FuBenPanelCtrl::OnCSNewFBOption(int option_type, int type, int param) {
  // Done first, so the task guide is cleared whichever option follows.
  TasksApi::ClearTaskGuide();
  // Option 3 without a kind is the plain option 0.
  if (option_type == kOptionLeapWithKind && type == 0) option_type = kOptionLeap;
  // Built after the rewrite above, so option 3 with kind 0 goes out as option 0.
  const CSNewFBOption option{.option_type = option_type, .type = type, .param = param};
  // Options that leave the role in the scene are sent at once.
  if (option_type != kOptionLeap && option_type != kOptionLeapWithKind) return Send(option);
  // The runtime decides when to run the callback, possibly after this function has returned, so
  // the request is captured by value.
  dungeon::LeapIntoDungeon(type, [option] { Send(option); });
}

// ---- Reminders --------------------------------------------------------------------------------

bool FuBenPanelCtrl::CheckCopperCount() const {
  // Empty until the copper record arrives, which counts as no entries.
  const std::optional<int> left = data_.CopperEntriesLeft();
  const auto& layers = data_.GetCopperTitleCfg();
  if (!left || *left <= 0 || layers.empty()) return false;
  // Only the first layer's limit is compared. If that limit is 30, a role at 29 gets no dot even
  // with entries left.
  return RoleData::Level() >= layers.front().level_limit;
}

// Gives one reminder id its check; the check lasts as long as the token returned.
Token FuBenPanelCtrl::RegisterTabCheck(std::string_view remind_id, std::function<bool()> check) {
  Token token = tab_checks_.Register(std::string(remind_id), std::move(check));
  // The dot may have been worked out before this check existed, when the id reported 0, so it is
  // checked again now.
  Remind::Instance().DoRemind(remind_id);
  return token;
}

// The tower's dot shows only until the player has stood on a floor in this run of the client.
int FuBenPanelCtrl::CheckFbCountRemind(std::string_view remind_id) const {
  // Copper is answered directly and never looks in the registered checks.
  if (remind_id == RemindId::fb_copper) return CheckCopperCount() ? 1 : 0;
  // Once the flag is off the tower reports 0, whatever its registered check would say.
  if (remind_id == RemindId::fb_welkin && !is_welkinremind_) return 0;
  const std::function<bool()>* check = tab_checks_.Find(std::string(remind_id));
  // An id with no check, or with an empty function, counts as nothing to remind of.
  return check != nullptr && *check && (*check)() ? 1 : 0;
}

// ---- Sky tower --------------------------------------------------------------------------------

void FuBenPanelCtrl::OnTianxiangeInfo(const SCTianxiangeInfo& info) {
  data_.SetPassLevel(info.level);
  data_.SetPassFetchLevel(info.fetch_level);
  // Must come before the name board is redrawn below, or the board would still show the old level.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::tianxiange_level, info.level);
  // The tower's standing is part of what the role's name board may show.
  if (Scene* scene = Scene::TryInstance(); scene != nullptr && scene->HasMainRole()) {
    scene->GetMainRole().UpdateNameBoard();
  }
  // Raised after the data holds the new level and fetch level, so listeners can read both from
  // there.
  welkin_info_changed.Emit();
  Remind::Instance().DoRemind(RemindId::daily_fuben);
  Remind::Instance().DoRemind(RemindId::fb_welkin);
}

void FuBenPanelCtrl::OnTianxiangeSceneInfo(const SCTianxiangeSceneInfo& info) {
  data_.SceneTXGInfo(info);
  // The exchange clears the flag and tells its old value, so only the first scene record checks
  // the dot again; later ones skip it.
  if (std::exchange(is_welkinremind_, false)) Remind::Instance().DoRemind(RemindId::fb_welkin);
  if (!dungeon::Running()) return;
  // The time to leave is passed on only inside the tower's own scene and only while the record's
  // flush time is 0.
  if (CurrentSceneType() == SceneType::Fb_Welkin && info.monster_flush_time == 0) {
    dungeon::SetOutFbTime(info.time_out_stamp);
  }
  // The run is over: its layer is kept, the dungeon icon counts to the kick-out, and the large
  // digits are closed.
  if (info.is_finish == 1) {
    data_.SetTXGSeq(info.layer_seq);
    Hud::CountDownDungeonIcon(static_cast<double>(info.delay_kickout_timestamp));
    countdown_->CloseViewHandler();
  }
}

// ---- Copper -----------------------------------------------------------------------------------

void FuBenPanelCtrl::OnCoinFBInfo(const SCCoinFBInfo& info) {
  // Stored first, because the win rule and the listeners of the event below read the run from the
  // data.
  data_.SetCopperScenceInfo(info);
  if (CurrentSceneType() == SceneType::COPPER_FB) {
    // The scene's own limit serves until a time-out is set. With a time-out of 0 and a scene limit
    // of 5000 the role leaves at 5000; once a time-out of 4200 comes, that one counts.
    const int64_t kick_out =
        info.time_out_timestamp <= 0 ? info.scene_timeout_timestamp : info.time_out_timestamp;
    // The record can come several times in a run, so the runtime hears only of a changed time.
    if (kick_out != out_fuben_time_) {
      out_fuben_time_ = kick_out;
      dungeon::SetOutFbTime(kick_out);
    }
  }
  copper_scene_changed.Emit();
  // Built as a value, because the delayed callback copies it and runs after the message itself is
  // gone.
  const CommonWinData win{.scene_type = static_cast<int>(SceneType::COPPER_FB),
                          .reward_items = info.item_list,
                          .exp = info.get_exp,
                          .coin = info.get_coin,
                          .star = info.cur_star_num,
                          .close_s = kWinCloseSeconds};
  if (info.is_leave_fb == 1 && info.is_pass == 1 && info.is_sweep == 0) {
    // A repeated final record restarts the wait instead of opening the result twice.
    copper_delay_.Clear();
    copper_delay_ +=
        GlobalTimerQuest::AddDelayTimer([win] { OpenCommonWin(win); }, kResultDelaySeconds);
  }
  // A sweep has no run to wind down, so its result opens without delay and the dialog that asked
  // for it closes.
  if (info.is_sweep == 1) {
    OpenCommonWin(win);
    copper_saodang_->Close();
  }
  // A failed run has its own timer, so clearing it leaves a pending win alone.
  if (info.is_pass == 0 && info.is_leave_fb == 1) {
    copper_lose_delay_.Clear();
    copper_lose_delay_ += GlobalTimerQuest::AddDelayTimer(OpenLose, kResultDelaySeconds);
  }
}

// ---- Pet --------------------------------------------------------------------------------------

void FuBenPanelCtrl::OnChongWuAllFBInfo(const SCNewPetFbSceneInfo& info) {
  data_.SetPetScenceInfo(info);
  pet_scene_changed.Emit();
  dungeon::InScene().FlushPetTaskView();
  if (!dungeon::Running()) return;
  if (CurrentSceneType() == SceneType::PET_FB) {
    dungeon::SetOutFbTime(info.finish_timestamp);
    // The second call replaces the first: with a finish at 3000 and a kick-out at 2500, the time
    // shown is 2500. A kick-out of 0 leaves the finish time in place.
    if (info.kick_out_timestamp != 0) dungeon::SetOutFbTime(info.kick_out_timestamp);
  }
  // Only failure is handled here; a win opens from the reward message, which carries the items.
  if (info.is_finish == 1 && info.is_pass == 0) OpenLose();
}

void FuBenPanelCtrl::OnPetFbRewarInfo(const SCNewPetFbRewarInfo& info) {
  data_.SetPetFBReward(info);
  // The pet part hears of each sweep, passed or not, so this comes before the return for a failed
  // one.
  if (info.is_sweep_fb == 1) pet_->OnSweepResult(info.is_pass == 1);
  if (info.is_pass != 1) return;
  const CommonWinData win{.scene_type = static_cast<int>(SceneType::PET_FB),
                          .reward_items = info.item_list,
                          .exp = info.get_exp,
                          .coin = info.get_coin,
                          .star = info.star_num,
                          .close_s = kWinCloseSeconds};
  // A sweep shows its win at once, while a fought run waits 1.5 seconds on the timer below.
  if (info.is_sweep_fb == 1) return OpenCommonWin(win);
  pet_delay_.Clear();
  pet_delay_ += GlobalTimerQuest::AddDelayTimer([win] { OpenCommonWin(win); }, kResultDelaySeconds);
}

// ---- Demons -----------------------------------------------------------------------------------

void FuBenPanelCtrl::OnXinMoFBFinishInfo(const SCXinMoFBFinishInfo& info) {
  // Records of a run still going on are ignored.
  if (info.is_finish != 1) return;
  const double left = SecondsUntil(info.kick_out_timestamp);
  UiInstanceMgr::Instance().OpenLeaveSceneCountDown(left);
  const CommonWinData win{.scene_type = static_cast<int>(SceneType::DEMONS_FB),
                          .reward_items = info.reward_item_list,
                          .exp = info.get_exp,
                          .coin = info.get_coin,
                          .star = kFullStars,
                          .close_s = kDemonsCloseSeconds,
                          .skill = info.skill_index};
  const bool passed = info.is_pass == 1;
  demons_delay_.Clear();
  // With 5 seconds left until the kick-out the result opens after 7. With the kick-out 4 seconds
  // past the sum is -2, and the delay becomes 0.
  demons_delay_ +=
      GlobalTimerQuest::AddDelayTimer([win, passed] { passed ? OpenCommonWin(win) : OpenLose(); },
                                      std::max(0.0, left + kDemonsAfterKickOut));
}

// ---- Fight mount ------------------------------------------------------------------------------

void FuBenPanelCtrl::OnNewFightMountFbSceneInfo(const SCNewFightMountFbSceneInfo& info) {
  // Stored before the event and the task view's flush, since both lead to readers of this record.
  data_.SetNewFightMountSceneFbInfo(info);
  fight_mount_scene_changed.Emit();
  FlushSimpleTaskView();
  UiInstanceMgr& pieces = UiInstanceMgr::Instance();
  // While only the preparation time is set, the preparation count-down runs. Once the run has its
  // own end time, the dungeon icon counts to that instead.
  if (info.prepare_time_stamp > 0 && info.fb_time_stamp == 0) {
    pieces.ShoWFBUpdateCountDown(SecondsUntil(info.prepare_time_stamp));
  } else if (info.fb_time_stamp > 0) {
    Hud::CountDownDungeonIcon(static_cast<double>(info.fb_time_stamp));
  }
  if (info.kick_out_time_stamp > 0) {
    pieces.ShowFBLeaveCountDown(SecondsUntil(info.kick_out_time_stamp), FightMountLeaveLook());
  }
  if (info.is_finish != 1) return;
  // Any result still waiting is dropped before the outcome is looked at, so a repeated finish
  // record leaves at most one pending.
  fm_fb_delay_.Clear();
  // A kick-out time of 0 or one already past gives a negative difference, so the result opens
  // without waiting.
  const double at_kick_out = std::max(0.0, SecondsUntil(info.kick_out_time_stamp));
  if (info.is_pass == 1) {
    // A pass without rewards opens no window, neither win nor lose.
    if (info.reward_item_list.empty()) return;
    const CommonWinData win{.scene_type = static_cast<int>(SceneType::FIGHT_MOUNT_FB),
                            .reward_items = info.reward_item_list,
                            .star = kFullStars,
                            .close_s = kWinCloseSeconds};
    fm_fb_delay_ += GlobalTimerQuest::AddDelayTimer([win] { OpenCommonWin(win); }, at_kick_out);
    return;
  }
  fm_fb_delay_ += GlobalTimerQuest::AddDelayTimer(OpenLose, at_kick_out);
}

void FuBenPanelCtrl::OnNewFightMountFbInfo(const SCNewFightMountFbInfo& info) {
  data_.SetNewFightMountFbInfo(info);
  Remind::Instance().DoRemind(RemindId::fb_fight_mount);
  // Without a sweep the message is only the new standing, so the hall is redrawn. A sweep's
  // message carries its rewards and opens the win window directly.
  if (info.is_sweep == 0) return Flush();
  OpenCommonWin({.scene_type = static_cast<int>(SceneType::FIGHT_MOUNT_FB),
                 .reward_items = info.reward_item_list,
                 .star = kFullStars,
                 .close_s = kWinCloseSeconds});
}

// ---- War-mount lairs ----

namespace {

// What the tour shows in the common dialogs: a sweep short of one item, and a buy with a next
// VIP level ahead.
constexpr int kTourSweepItem = 26416;
constexpr int kTourSweepNum = 3;
constexpr int kTourPrice = 80;
constexpr int kTourBuys = 2;
constexpr std::string_view kCommonSaoDangRoute = "common_saodang_view";
constexpr std::string_view kCommonBuyRoute = "common_buy_view";

}  // namespace

// Creates both common dialogs before the tour entries at the end dereference them, then adds the
// war-mount tab, its reminder check and the sample routes.
void FuBenPanelCtrl::PlugInFightMount() {
  common_saodang_view_ = std::make_unique<CommonSaoDangView>();
  common_buy_view_ = std::make_unique<CommonBuyView>();
  // The page is given references to this controller and its data, so its choices and the message
  // handlers here meet in one record.
  scope_ += TabRegistry::AddPage(
      std::string(GuideModuleName::FuBenPanel),
      FuBenPanelTab(FUBEN_TAB_TYPE::FM, PageOf<FightMountPage>(std::ref(*this), std::ref(data_)),
                    {{"fight_mount_ui_cfg", "layout_fightmount_fuben"}}, RemindId::fb_fight_mount));
  scope_ += RegisterTabCheck(RemindId::fb_fight_mount,
                             [this] { return data_.GetFightMountRemindNum() > 0; });
  // The tour and the developer routes show the dialogs with sample records; the tabs send
  // their own.
  const auto sample_sweep = [this] {
    // The record carries no ok_func, so the sample holds no request to send.
    OpenCommonSaoDangView({.sweep_mark_id = kTourSweepItem, .sweep_mark_num = kTourSweepNum});
  };
  // The sample shows 2 of 2 buys, and 3 at the next VIP level.
  const auto sample_buy = [this] {
    OpenCommonVipBuyView({.need_gold = kTourPrice,
                          .can_buy_times = kTourBuys,
                          .buy_des1 = Lang("FuBenPanel", "CopperBuyTips", kTourBuys, kTourBuys),
                          .buy_des2 = Lang("FuBenPanel", "CopperBuyTips2", kTourBuys + 1),
                          .next_vip = VipData::GetNextVipLevel()});
  };
  FunOpen& router = FunOpen::Instance();
  scope_ += router.RegisterRoute(kCommonSaoDangRoute,
                                 [sample_sweep](Tab, const RouteParams&) { sample_sweep(); });
  scope_ += router.RegisterRoute(kCommonBuyRoute,
                                 [sample_buy](Tab, const RouteParams&) { sample_buy(); });
  scope_ += Tour::Add(*common_saodang_view_, sample_sweep);
  scope_ += Tour::Add(*common_buy_view_, sample_buy);
}

void FuBenPanelCtrl::SyncDayCounts() {
  const DayCounterData& counters = DayCounterData::Instance();
  // Entries and buys are both copied before the one reminder check, so it never sees a new value
  // beside an old one.
  for (const int id :
       {DAYCOUNT_ID_FIGHTMOUNT_FB_ENTER_TIMES, DAYCOUNT_ID_FIGHTMOUNT_FB_BUY_TIMES}) {
    data_.SetFightMountFbDayCount(id, counters.GetDayCount(id));
  }
  Remind::Instance().DoRemind(RemindId::fb_fight_mount);
  // The tower's count is always its entries, after a full list and after a single update alike.
  // Keying a single update on the team reward counter instead would write that counter's value
  // into the entries and leave the entries of a new run unseen until the next full list.
  data_.SetZhuShenTaFbDayCount(counters.GetDayCount(DAYCOUNT_ID_KILLGODTOWER_FB_ENTER_TIMES));
  Remind::Instance().DoRemind(RemindId::fb_zhushenta);
}

// The common sweep dialog is a single window shared by its callers; each call hands it a whole new
// record, including what to do on confirming.
void FuBenPanelCtrl::OpenCommonSaoDangView(CommonSaoDangRecord record) {
  common_saodang_view_->SetData(std::move(record));
}

// The war-mount tab calls this again while the dialog is open, to bring it the new counts.
void FuBenPanelCtrl::OpenCommonVipBuyView(CommonBuyRecord record) {
  common_buy_view_->SetData(std::move(record));
}

// Also answers false before the dialog has been made.
bool FuBenPanelCtrl::GetCommonVipBuyIsOpen() const {
  return common_buy_view_ && common_buy_view_->IsOpen();
}

// ---- God-slaying tower ----

void FuBenPanelCtrl::PlugInGodTower() {
  // This page needs only the data, so unlike the war-mount page it gets no controller.
  scope_ += TabRegistry::AddPage(
      std::string(GuideModuleName::FuBenPanel),
      FuBenPanelTab(FUBEN_TAB_TYPE::ZST, PageOf<ZhuShenTaPage>(std::ref(data_)),
                    {{"zhushenta_ui_cfg", "layout_zhushen_ta"}}, RemindId::fb_zhushenta));
  // From the tower's opening level, while entries are left today.
  scope_ += RegisterTabCheck(RemindId::fb_zhushenta, [this] {
    return RoleData::Level() >= data_.GetZhuShenTaOpenLevel() &&
           data_.GetZhuShenTaFBCount().first > 0;
  });
}

// Serves the dungeon scene through the floor hook plugged in above. It copies the fields into a
// plain row, so the scene needs no access to the hall's table, and a floor without a row gives
// nullopt.
std::optional<KillGodFloorRow> FuBenPanelCtrl::GetMonsterTotalCountBylayout(int floor) const {
  const KillGodFbTable::Level* row = data_.GetZhuShenTaFloorCfg(floor);
  if (row == nullptr) return std::nullopt;
  return KillGodFloorRow{.boss_count = row->boss_count,
                         .com_monster_num = row->com_monster_num,
                         .fb_des = row->fb_des,
                         .skill_type = row->skill_type};
}

REGISTER_CONTROLLER(FuBenPanelCtrl);

}  // namespace corvanth
