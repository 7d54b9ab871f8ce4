#include "features/dungeons/runtime/fu_ben_ctrl.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "base/seam.h"
#include "base/timers.h"
#include "features/dungeons/results/fu_ben_results.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/runtime/fu_ben_end_view.h"
#include "features/dungeons/runtime/fu_ben_lose_view.h"
#include "features/dungeons/runtime/fu_ben_next_view.h"
#include "features/dungeons/runtime/fu_wen_jie_suo_view.h"
#include "features/dungeons/runtime/guide_flag.h"
#include "features/dungeons/runtime/task_follow_builders.h"
#include "features/dungeons/runtime/team_fb_runs.h"
#include "features/dungeons/scene/dungeon_scene.h"
#include "features/dungeons/scene/new_player_fb.h"
#include "features/dungeons/scene/scene_panels.h"
#include "features/dungeons/team_equip/team_equip_fb.h"
#include "features/guidance/guide/function_guide.h"
#include "features/guidance/tasks/task_guide.h"
#include "features/hud/hud.h"
#include "features/hud/map/map_seams.h"
#include "framework/constants/guide_module_name.h"
#include "framework/game_net.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/society/society_data.h"
#include "player/unlock/fun_open.h"
#include "player/unlock/guide_trigger_type.h"
#include "ui/controls/alert.h"
#include "ui/windows/tour.h"
#include "world/logic/logic_seams.h"
#include "world/scene/place_seams.h"
#include "world/scene/scene.h"
#include "world/scene/scene_doors.h"

namespace corvanth {
namespace {

// The hall reopens after a result only from this level.
constexpr int kReturnToHallLevel = 100;
constexpr int kLoseCloseSeconds = 10;
constexpr int kNextCloseSeconds = 10;
// The step of a hall guide flag that the next-floor panel carries on.
constexpr int kNextFloorGuideStep = 2;
// A hall guide flag starts the guide of a result panel only this long after it was written.
constexpr double kGuideFlagSeconds = 900;
// The step of a hall guide flag that the common win answers.
constexpr int kCommonWinGuideStep = 4;
// Holds the automatic newbie task back this long after leaving a dungeon.
constexpr double kSuspendNewbieSeconds = 4;
// Earlier than anything that happened.
constexpr double kForever = 1e18;

SceneType CurrentSceneType() {
  const Scene* scene = Scene::TryInstance();
  return scene != nullptr ? scene->GetSceneType() : SceneType::Common;
}

// Scenes that show a clock of their own instead of the dungeon icon's.
bool HasOwnClock(SceneType type) {
  return type == SceneType::YaoShouPlaza || type == SceneType::SuoYaoTa ||
         type == SceneType::Kf_OneVOne;
}

// What the tour shows between two floors of the tower.
CommonPassVo TourNextFloorRecord() {
  CommonPassVo pass = FuBenData::CreateCommonPassVo();
  pass.is_pass = 1;
  pass.jinghua = 120;
  pass.hunjing = 3;
  pass.reward_list = {{.item_id = 22005, .num = 60}, {.item_id = 26415, .num = 2}};
  return pass;
}

// What the tour shows when a floor unlocks runes: one of them with two attributes.
std::vector<RuneFetchRow> TourRunes() {
  return {{.seq = 1, .pandect = 2, .in_layer_open = 6, .rune_id = 23001},
          {.seq = 1, .pandect = 2, .in_layer_open = 6, .rune_id = 23009}};
}

}  // namespace

struct FuBenCtrl::Parts {
  // The parts of the running runtime, or none.
  static Parts* Running() {
    FuBenCtrl* runtime = FuBenCtrl::TryInstance();
    return runtime != nullptr ? runtime->parts_.get() : nullptr;
  }

  FuBenData data;
  FuBenHallSeams hall;
  std::unique_ptr<FuBenResults> results = std::make_unique<FuBenResults>(data);
  ScenePanels panels;
  std::unique_ptr<FuBenLoseView> lose_view = std::make_unique<FuBenLoseView>();
  std::unique_ptr<FuBenNextView> next_view = std::make_unique<FuBenNextView>();
  std::unique_ptr<FuWenJieSuoView> fuwen_jiesuo_view = std::make_unique<FuWenJieSuoView>();
  std::unique_ptr<FuBenEndView> end_view = std::make_unique<FuBenEndView>();
  std::unique_ptr<Alert> level_fb_alert = std::make_unique<Alert>();
  std::string level_fb_text = Lang("Dungeon", "ConfirmLevelFB");
  Registry<SceneType, TaskFollowBuilder> builders{"task_follow_builders"};
  TaskFollowBuilders page_builders{data};
  std::map<std::string, Scope, std::less<>> delays;
  bool task_follow_open = false;
  // Server times of the last leave that the player confirmed and of the last dungeon left as its
  // clock ran out: the lose panel says which ended the run.
  double left_by_choice_at = -kForever;
  double clock_out_at = -kForever;
  // The out time that a run's end set for the player's way out, which is no dungeon clock.
  int64_t leave_after_end = 0;
  // Made once the registries above run, since they register in them.
  std::unique_ptr<DungeonScene> scene;
  std::unique_ptr<NewPlayerFb> new_player;
  std::unique_ptr<TeamEquipFb> team_equip;
  std::unique_ptr<TeamFbRuns> team_runs;
};

namespace {

using Parts = FuBenCtrl::Parts;

// Runs `act` on the runtime's parts when one runs.
template <typename Act>
void WithParts(Act&& act) {
  if (Parts* parts = Parts::Running()) std::forward<Act>(act)(*parts);
}

// The runtime's parts; only for the registries and records, which need a running runtime.
Parts& Live() {
  Parts* parts = Parts::Running();
  if (parts == nullptr) static_cast<void>(FuBenCtrl::Instance());  // Reports the missing one.
  return *parts;
}

// A dungeon's clock that has run out makes way for the kick-out after it: the run was lost to
// time, though the player still stands inside as its lose panel opens. A second's grace, as the
// server ends runs on its own tick.
void NoteClockRunOut(Parts& parts, int64_t next_out_time) {
  const int64_t out_time = parts.data.GetOutFbTime();
  if (out_time <= 0 || next_out_time <= out_time || out_time == parts.leave_after_end) return;
  const double now = TimeCtrl::GetServerTime();
  if (now + 1 >= static_cast<double>(out_time)) parts.clock_out_at = now;
}

void ConsumeGuideFlag(Parts& parts, int step) {
  const std::optional<HallGuideFlag> flag = HallGuideFlag::Parse(parts.hall.take_guide_flag());
  if (!flag || flag->step != step) return;
  if (flag->written + kGuideFlagSeconds <= TimeCtrl::GetServerTime()) return;
  FunctionGuide* guide = FunctionGuide::TryInstance();
  if (guide == nullptr) return;
  if (const GuideRow* row =
          guide->GetGuideCfgByTrigger(GuideTriggerType::FuBenPanelResult, flag->task_id)) {
    guide->SetCurrentGuideCfg(row);
  }
}

}  // namespace

FuBenCtrl::FuBenCtrl() : parts_(std::make_unique<Parts>()) {
  Parts& parts = *parts_;
  // On a cross server leaving means going home; the home server's dungeons are left by request.
  parts.level_fb_alert->SetOkFunc([] {
    LogicSeams::Instance().leave_chosen.Emit();
    if (IS_ON_CROSSSERVER()) return LogicSeams::Instance().connect_back();
    dungeon::SendLeaveFB();
    if (TaskGuide* guide = TaskGuide::TryInstance()) guide->SuspendXinshou(kSuspendNewbieSeconds);
  });
  // The HUD's way out asks the question of the scene the player stands in.
  scope_ += Hud::OverrideIcon({.name = MainuiIconName::OutFb,
                               .area = HudIconArea::kDungeon,
                               .order = 0,
                               .on_click = &dungeon::AskToLeave});
  RegisterProtocol(&FuBenCtrl::OnSceneFbTimeOut);
  RegisterProtocol(&FuBenCtrl::OnFbCanEnterResult);
  RegisterProtocol(&FuBenCtrl::OnFbSceneLogicInfo);
  RegisterProtocol(&FuBenCtrl::OnFbPickInfo);
  RegisterProtocol(&FuBenCtrl::OnSCFBDropInfo);
  parts.page_builders.Register(scope_);
  scope_ += parts.results->Seams().open_next_view.Provide(
      [](const CommonPassVo& pass) { dungeon::OpenFuBenNextView(pass); });
  scope_ += MapSeams::Instance().keeps_line.Provide(&FuBenData::IsInFuBenScene);
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::FuBenNextView, *parts.next_view);
  scope_ += parts.panels.Register(ScenePanelName::kFuBenNext,
                                  {.close = &dungeon::CloseFuBenNextView,
                                   .is_open = [&parts] { return parts.next_view->IsOpen(); }});
  PlugIntoSceneLogic();
  RegisterTour();
  parts.scene = std::make_unique<DungeonScene>();
  parts.new_player = std::make_unique<NewPlayerFb>();
  parts.team_equip = std::make_unique<TeamEquipFb>();
  parts.team_runs = std::make_unique<TeamFbRuns>(parts.data);
}

FuBenCtrl::~FuBenCtrl() = default;

// A dungeon's logic starts the HUD's count-down from the kick-out time that arrived before it, and
// leaving any dungeon forgets that dungeon's record and time. Its exit doors lead out of it.
void FuBenCtrl::PlugIntoSceneLogic() {
  LogicSeams& logic = LogicSeams::Instance();
  scope_ += logic.dungeon_leave_time.Provide([this]() -> std::optional<double> {
    const int64_t out_time = parts_->data.GetOutFbTime();
    if (out_time <= 0) return std::nullopt;
    return static_cast<double>(out_time);
  });
  scope_ +=
      logic.leave_chosen.Connect([this] { parts_->left_by_choice_at = TimeCtrl::GetServerTime(); });
  scope_ += logic.dungeon_left.Connect([this] {
    const auto out_time = static_cast<double>(parts_->data.GetOutFbTime());
    const double now = TimeCtrl::GetServerTime();
    // A second's grace: the server puts the player out on its own tick.
    const bool after_end = out_time == static_cast<double>(parts_->leave_after_end);
    if (out_time > 0 && now + 1 >= out_time && !after_end) parts_->clock_out_at = now;
    parts_->leave_after_end = 0;
    dungeon::ClearFbSceneLogicInfo();
  });
  scope_ += PlaceSeams::Instance().door_actions.Register(DoorType::kDungeonExit,
                                                         [](int) { dungeon::SendLeaveFB(); });
}

void FuBenCtrl::RegisterTour() {
  Parts& parts = *parts_;
  scope_ += Tour::Add(*parts.lose_view, [] { dungeon::OpenFuBenLoseView(); });
  scope_ += Tour::Add(*parts.next_view, [] { dungeon::OpenFuBenNextView(TourNextFloorRecord()); });
  scope_ += Tour::Add(*parts.fuwen_jiesuo_view, [] { dungeon::OpenFuWenView(TourRunes()); });
  scope_ += Tour::Add(*parts.end_view, [] {
    dungeon::OpenFuBenEndView(
        {.type = Day_Act_Type::YaoShouPlaza, .score = 860, .exp = 52000, .bind_coin = 3400});
  });
}

// ---- Handlers ---------------------------------------------------------------------------------

void FuBenCtrl::OnSceneFbTimeOut(const SCSceneFbTimeOut& msg) {
  dungeon::SetOutFbTime(msg.time_out);
}

void FuBenCtrl::OnFbCanEnterResult(const SCFbCanEnterResult& msg) {
  if (msg.can_enter == 1) dungeon::LeapIntoDungeon(msg.fb_type, [] {});
}

void FuBenCtrl::OnFbSceneLogicInfo(const SCFBSceneLogicInfo& msg) {
  parts_->data.OnFbSceneLogicInfo(msg);
  dungeon::UpdataTaskFollow();
  parts_->results->AfterSceneLogicInfo(msg);
}

void FuBenCtrl::OnFbPickInfo(const SCFbPickInfo& msg) { parts_->data.SetPickInfo(msg); }

void FuBenCtrl::OnSCFBDropInfo(const SCFBDropInfo& msg) {
  parts_->data.SetDropInfo(msg);
  parts_->results->AfterDropInfo(msg);
}

REGISTER_CONTROLLER(FuBenCtrl);

// ---- The face's functions that work on the runtime's parts ------------------------------------

namespace dungeon {

// Clears the task guide first: entering a dungeon ends the guide's walk.
void SendEnterFB(int fb_type, int p1, int p2, int p3) {
  if (TaskGuide* guide = TaskGuide::TryInstance()) guide->ClearAll();
  GameNet::Send(CSEnterFB{.fb_type = fb_type, .param_1 = p1, .param_2 = p2, .param_3 = p3});
}

// ---- Result panels.

void SetCommonWinData(const CommonWinData& data) {
  WithParts([&](Parts& p) {
    ConsumeGuideFlag(p, kCommonWinGuideStep);
    p.results->SetCommonWinData(data);
  });
}

void OpenFuBenStarView(const CommonPassVo& pass) {
  WithParts([&](Parts& p) { p.results->OpenFuBenStarView(pass); });
}

void OpenFuBenTxtEndView(const TxtPassVo& pass) {
  WithParts([&](Parts& p) { p.results->OpenFuBenTxtEndView(pass); });
}

void OpenFuBenCheerView() {
  WithParts([](Parts& p) { p.results->OpenFuBenCheerView(); });
}

void OpenFuBenCardView(const FuBenCardFinish& finish) {
  WithParts([&](Parts& p) { p.results->OpenFuBenCardView(finish); });
}

void SetFuBenCardData(const FuBenCardFinish& finish) {
  WithParts([&](Parts& p) { p.results->SetFuBenCardData(finish); });
}

Token RegisterCommonWinRule(SceneType scene_type, CommonWinRule rule) {
  return Live().results->RegisterCommonWinRule(scene_type, std::move(rule));
}

void OpenFuBenLoseView(const std::optional<CommonPassVo>& pass) {
  WithParts([&](Parts& p) {
    p.lose_view->FbCloseTime(kLoseCloseSeconds);
    p.lose_view->SetEndData(pass);
    p.lose_view->SetLoss(RunLossAt(TimeCtrl::GetServerTime(), p.left_by_choice_at, p.clock_out_at,
                                   static_cast<double>(p.data.GetOutFbTime())));
    p.lose_view->Open();
    static_cast<void>(p.hall.take_guide_flag());
  });
}

void OpenFuBenNextView(const CommonPassVo& pass) { OpenFuBenNextView(pass, nullptr); }

void OpenFuBenNextView(const CommonPassVo& pass, std::function<void()> next) {
  WithParts([&](Parts& p) {
    p.next_view->FbCloseTime(kNextCloseSeconds);
    p.next_view->SetEndData(pass);
    p.next_view->SetNext(std::move(next));
    p.next_view->Open();
    ConsumeGuideFlag(p, kNextFloorGuideStep);
    Remind::Instance().DoRemind(RemindId::fuwen);
  });
}

void CloseFuBenNextView() {
  WithParts([](Parts& p) { p.next_view->Close(); });
}

void OpenFuWenView(const std::vector<RuneFetchRow>& runes) {
  WithParts([&](Parts& p) {
    p.fuwen_jiesuo_view->SetEndData(runes);
    p.fuwen_jiesuo_view->Open();
  });
}

void SetDataForFuWenView(const CommonPassVo& pass) {
  WithParts([&](Parts& p) { p.fuwen_jiesuo_view->SetDataForNextView(pass); });
}

void OpenFuBenEndView(const DailyEndViewData& data) {
  WithParts([&](Parts& p) {
    p.end_view->SetEndData(data);
    p.end_view->Open();
  });
}

void CloseFuBenEndView() {
  WithParts([](Parts& p) { p.end_view->Close(); });
}

void OpenEnteredFBView() {
  WithParts([](Parts& p) {
    if (p.hall.exist_guide_flag()) return;
    const FunctionGuide* guide = FunctionGuide::TryInstance();
    if (guide != nullptr && guide->GetIsGuideing()) return;
    if (RoleData::Level() < kReturnToHallLevel) return;
    const std::optional<int> entered = p.data.GetEnterFb();
    if (!entered) return;
    static_cast<void>(p.hall.open_tab_of_kind(*entered));
    p.data.SetEnterFb(std::nullopt);
  });
}

// ---- Task follow.

Token RegisterTaskFollowBuilder(SceneType scene_type, TaskFollowBuilder builder) {
  return Live().builders.Register(scene_type, std::move(builder));
}

TaskFollowPages GetFormatTaskData() {
  const Parts* parts = Parts::Running();
  if (parts == nullptr) return {};
  const TaskFollowBuilder* builder = parts->builders.Find(CurrentSceneType());
  return builder != nullptr && *builder ? (*builder)() : TaskFollowPages{};
}

void OpenTaskFollow() {
  WithParts([](Parts& p) {
    p.task_follow_open = true;
    p.scene->OpenTaskFollow();
  });
}

void CloseTaskFollow() {
  WithParts([](Parts& p) {
    p.task_follow_open = false;
    p.scene->CloseTaskFollow();
  });
}

void UpdataTaskFollow() {
  WithParts([](Parts& p) {
    if (CurrentSceneType() == SceneType::Common) return;
    if (!p.task_follow_open) return OpenTaskFollow();
    p.scene->FlushTaskFollow();
  });
}

// ---- The team dungeons' runs.

void MarkJiTanAttr(SceneObj& object, int attr_type) { TeamFbRuns::MarkAttr(object, attr_type); }

// ---- Result delays.

void ArmDelay(std::string_view key, double seconds, std::function<void()> fire) {
  WithParts([&](Parts& p) {
    Scope& slot = p.delays[std::string(key)];
    slot.Clear();
    slot += GlobalTimerQuest::AddDelayTimer(std::move(fire), std::max(seconds, 0.0));
  });
}

void CancelDelay(std::string_view key) {
  WithParts([&](Parts& p) {
    if (const auto found = p.delays.find(key); found != p.delays.end()) found->second.Clear();
  });
}

// ---- Kick-out time and the leave confirm.

void SetOutFbTime(int64_t t) {
  WithParts([&](Parts& p) {
    NoteClockRunOut(p, t);
    p.data.SetOutFbTime(t);
    if (!HasOwnClock(CurrentSceneType())) Hud::CountDownDungeonIcon(static_cast<double>(t));
  });
}

void SetOutFbTimeAfterEnd(int64_t t) {
  SetOutFbTime(t);
  WithParts([&](Parts& p) { p.leave_after_end = t; });
}

void ClearFbSceneLogicInfo() {
  WithParts([](Parts& p) {
    p.data.ResetFbSceneLogicInfo();
    SetOutFbTime(0);
  });
}

void SetLevaeFbContent(const std::string& text) {
  WithParts([&](Parts& p) {
    if (!text.empty()) p.level_fb_text = text;
  });
}

void OnLeaveFBHandler() {
  WithParts([](Parts& p) {
    const SocietyData* society = SocietyData::TryInstance();
    const bool in_team = society != nullptr && !society->GetTeamMemberList().empty();
    SetLevaeFbContent(Lang("Dungeon", in_team ? "LevelFBHasTeam" : "ConfirmLevelFB"));
    p.level_fb_alert->SetLableString(p.level_fb_text);
    p.level_fb_alert->Open();
  });
}

// A scene that set a question of its own asks it; anywhere else the question minds the party.
void AskToLeave() {
  WithParts([](Parts& p) {
    if (p.level_fb_text == Lang("Dungeon", "ConfirmLevelFB")) return OnLeaveFBHandler();
    p.level_fb_alert->SetLableString(p.level_fb_text);
    p.level_fb_alert->Open();
  });
}

void CloseLevelFBPanel() {
  WithParts([](Parts& p) {
    if (p.level_fb_alert->IsOpen()) p.level_fb_alert->Close();
  });
}

// ---- Records.

const FuBenData& Records() { return Live().data; }

RewardList WujinjitanFinishReward() {
  return Records().GetWujinjitanTeamFbFinishReward(RoleData::Vo().role_id);
}

void SetEnterFb(std::optional<int> fb_type) {
  WithParts([&](Parts& p) { p.data.SetEnterFb(fb_type); });
}

void SetStoryRollPool(RewardList roll_list) {
  WithParts([&](Parts& p) { p.data.OnStoryRollPool(std::move(roll_list)); });
}

// ---- Registries and seams.

bool Running() { return Parts::Running() != nullptr; }
ScenePanels& Panels() { return Live().panels; }
FuBenHallSeams& Hall() { return Live().hall; }
FuBenResultSeams& ResultSeams() { return Live().results->Seams(); }
TaskFollowBuilders& PageBuilders() { return Live().page_builders; }
DungeonScene& InScene() { return *Live().scene; }

}  // namespace dungeon
}  // namespace corvanth
