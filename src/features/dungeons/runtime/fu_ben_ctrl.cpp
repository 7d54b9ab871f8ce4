#include "features/dungeons/runtime/fu_ben_ctrl.h"

#include "features/dungeons/runtime/dungeon_api.h"

#include <cmath>

#include "base/text.h"
#include "base/timers.h"
#include "features/dungeons/results/fu_ben_results.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/runtime/fu_ben_end_view.h"
#include "features/dungeons/runtime/fu_ben_lose_view.h"
#include "features/dungeons/runtime/fu_ben_next_view.h"
#include "features/dungeons/runtime/fu_wen_jie_suo_view.h"
#include "features/dungeons/runtime/guide_flag.h"
#include "features/dungeons/runtime/task_follow_builders.h"
#include "features/dungeons/scene/dungeon_scene.h"
#include "features/dungeons/scene/new_player_fb.h"
#include "features/dungeons/scene/scene_panels.h"
#include "features/dungeons/team_equip/team_equip_fb.h"
#include "features/guidance/guide/function_guide.h"
#include "features/guidance/tasks/task_guide.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/society/society_data.h"
#include "player/unlock/fun_open.h"
#include "player/unlock/guide_trigger_type.h"
#include "protocol/scene_exit.h"
#include "ui/controls/alert.h"
#include "ui/windows/tour.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

SceneType CurrentSceneType() {
  const Scene* scene = Scene::TryInstance();
  return scene != nullptr ? scene->GetSceneType() : SceneType::Common;
}

// Scenes that show a clock of their own instead of the dungeon icon's.
bool HasOwnClock(SceneType type) {
  return type == SceneType::YaoShouPlaza || type == SceneType::SuoYaoTa ||
         type == SceneType::Kf_OneVOne;
}

}  // namespace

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

// What the tour shows between two floors of the tower.
CommonPassVo TourNextFloorRecord() {
  CommonPassVo pass = FuBenData::CreateCommonPassVo();
  pass.is_pass = 1;
  pass.jinghua = 120;
  pass.hunjing = 3;
  pass.reward_list = {{.item_id = 22005, .num = 60}, {.item_id = 26415, .num = 2}};
  return pass;
}

// What the tour shows when a floor unlocks runes.
std::vector<RuneFetchRow> TourRunes() {
  return {{.seq = 1, .pandect = 2, .in_layer_open = 6, .rune_id = 23001},
          {.seq = 1, .pandect = 2, .in_layer_open = 6, .rune_id = 23002}};
}

// Holds the automatic newbie task back this long after leaving a dungeon.
constexpr double kSuspendNewbieSeconds = 4;

FuBenCtrl::FuBenCtrl()
    : results_(std::make_unique<FuBenResults>(data_)),
      lose_view_(std::make_unique<FuBenLoseView>()),
      next_view_(std::make_unique<FuBenNextView>()),
      fuwen_jiesuo_view_(std::make_unique<FuWenJieSuoView>()),
      end_view_(std::make_unique<FuBenEndView>()),
      level_fb_alert_(std::make_unique<Alert>()),
      page_builders_(std::make_unique<TaskFollowBuilders>(data_)) {
  level_fb_text_ = Lang("Dungeon", "ConfirmLevelFB");
  level_fb_alert_->SetOkFunc([] {
    dungeon::SendLeaveFB();
    if (TaskGuide* guide = TaskGuide::TryInstance()) guide->SuspendXinshou(kSuspendNewbieSeconds);
  });
  RegisterMessages();
  page_builders_->Register(scope_);
  scope_ += Tour::Add(*lose_view_, [this] { OpenFuBenLoseView(); });
  scope_ += results_->Seams().open_next_view.Provide(
      [this](const CommonPassVo& pass) { OpenFuBenNextView(pass); });
  scope_ += Tour::Add(*next_view_, [this] { OpenFuBenNextView(TourNextFloorRecord()); });
  scope_ += Tour::Add(*fuwen_jiesuo_view_, [this] { OpenFuWenView(TourRunes()); });
  scope_ += Tour::Add(*end_view_, [this] {
    OpenFuBenEndView(
        {.type = Day_Act_Type::YaoShouPlaza, .score = 860, .exp = 52000, .bind_coin = 3400});
  });
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::FuBenNextView, *next_view_);
  scope_ += panels_.Register(ScenePanelName::kFuBenNext,
                             {.close = [this] { CloseFuBenNextView(); },
                              .is_open = [this] { return next_view_->IsOpen(); }});
  scene_ = std::make_unique<DungeonScene>();
  new_player_ = std::make_unique<NewPlayerFb>();
  team_equip_ = std::make_unique<TeamEquipFb>();
}

FuBenCtrl::~FuBenCtrl() = default;

void FuBenCtrl::RegisterMessages() {
  RegisterProtocol(&FuBenCtrl::OnSceneFbTimeOut);
  RegisterProtocol(&FuBenCtrl::OnFbCanEnterResult);
  RegisterProtocol(&FuBenCtrl::OnFbSceneLogicInfo);
  RegisterProtocol(&FuBenCtrl::OnFbPickInfo);
  RegisterProtocol(&FuBenCtrl::OnSCFBDropInfo);
}

void FuBenCtrl::SendEnterFB(int fb_type, int p1, int p2, int p3) {
  if (TaskGuide* guide = TaskGuide::TryInstance()) guide->ClearAll();
  Send(CSEnterFB{.fb_type = fb_type, .param_1 = p1, .param_2 = p2, .param_3 = p3});
}

// ---- Result panels ----------------------------------------------------------------------------

void FuBenCtrl::ConsumeGuideFlag(int step) {
  const std::optional<HallGuideFlag> flag = HallGuideFlag::Parse(hall_.take_guide_flag());
  if (!flag || flag->step != step) return;
  if (flag->written + kGuideFlagSeconds <= TimeCtrl::GetServerTime()) return;
  FunctionGuide* guide = FunctionGuide::TryInstance();
  if (guide == nullptr) return;
  if (const GuideRow* row =
          guide->GetGuideCfgByTrigger(GuideTriggerType::FuBenPanelResult, flag->task_id)) {
    guide->SetCurrentGuideCfg(row);
  }
}

FuBenResultSeams& FuBenCtrl::ResultSeams() { return results_->Seams(); }

void FuBenCtrl::SetCommonWinData(const CommonWinData& data) {
  ConsumeGuideFlag(kCommonWinGuideStep);
  results_->SetCommonWinData(data);
}

void FuBenCtrl::OpenFuBenStarView(const CommonPassVo& pass) { results_->OpenFuBenStarView(pass); }

void FuBenCtrl::OpenFuBenTxtEndView(const TxtPassVo& pass) { results_->OpenFuBenTxtEndView(pass); }

void FuBenCtrl::OpenFuBenCheerView() { results_->OpenFuBenCheerView(); }

void FuBenCtrl::OpenFuBenCardView(const FuBenCardFinish& finish) {
  results_->OpenFuBenCardView(finish);
}

void FuBenCtrl::SetFuBenCardData(const FuBenCardFinish& finish) {
  results_->SetFuBenCardData(finish);
}

Token FuBenCtrl::RegisterCommonWinRule(SceneType scene_type, CommonWinRule rule) {
  return results_->RegisterCommonWinRule(scene_type, std::move(rule));
}

void FuBenCtrl::OpenFuBenLoseView(const std::optional<CommonPassVo>& pass) {
  lose_view_->FbCloseTime(kLoseCloseSeconds);
  lose_view_->SetEndData(pass);
  lose_view_->Open();
  static_cast<void>(hall_.take_guide_flag());
}

void FuBenCtrl::OpenFuBenEndView(const DailyEndViewData& data) {
  end_view_->SetEndData(data);
  end_view_->Open();
}

void FuBenCtrl::CloseFuBenEndView() { end_view_->Close(); }

void FuBenCtrl::OpenFuBenNextView(const CommonPassVo& pass) {
  next_view_->FbCloseTime(kNextCloseSeconds);
  next_view_->SetEndData(pass);
  next_view_->Open();
  ConsumeGuideFlag(kNextFloorGuideStep);
  Remind::Instance().DoRemind(RemindId::fuwen);
}

void FuBenCtrl::CloseFuBenNextView() { next_view_->Close(); }

void FuBenCtrl::OpenFuWenView(const std::vector<RuneFetchRow>& runes) {
  fuwen_jiesuo_view_->SetEndData(runes);
  fuwen_jiesuo_view_->Open();
}

void FuBenCtrl::SetDataForFuWenView(const CommonPassVo& pass) {
  fuwen_jiesuo_view_->SetDataForNextView(pass);
}

void FuBenCtrl::OpenEnteredFBView() {
  if (hall_.exist_guide_flag()) return;
  if (const FunctionGuide* guide = FunctionGuide::TryInstance(); guide && guide->GetIsGuideing()) {
    return;
  }
  if (RoleData::Level() < kReturnToHallLevel) return;
  const std::optional<int> entered = data_.GetEnterFb();
  if (!entered) return;
  static_cast<void>(hall_.open_tab_of_kind(*entered));
  data_.SetEnterFb(std::nullopt);
}

// ---- Task follow ------------------------------------------------------------------------------

Token FuBenCtrl::RegisterTaskFollowBuilder(SceneType scene_type, TaskFollowBuilder builder) {
  return builders_.Register(scene_type, std::move(builder));
}

TaskFollowPages FuBenCtrl::GetFormatTaskData() const {
  const TaskFollowBuilder* builder = builders_.Find(CurrentSceneType());
  return builder != nullptr && *builder ? (*builder)() : TaskFollowPages{};
}

void FuBenCtrl::OpenTaskFollow() {
  task_follow_open_ = true;
  scene_->OpenTaskFollow();
}

void FuBenCtrl::CloseTaskFollow() {
  task_follow_open_ = false;
  scene_->CloseTaskFollow();
}

void FuBenCtrl::UpdataTaskFollow() {
  if (CurrentSceneType() == SceneType::Common) return;
  if (!task_follow_open_) return OpenTaskFollow();
  scene_->FlushTaskFollow();
}

// ---- Delays -----------------------------------------------------------------------------------

void FuBenCtrl::ArmDelay(std::string_view key, double seconds, std::function<void()> fire) {
  Scope& slot = delays_[std::string(key)];
  slot.Clear();
  slot += GlobalTimerQuest::AddDelayTimer(std::move(fire), std::max(seconds, 0.0));
}

void FuBenCtrl::CancelDelay(std::string_view key) {
  if (const auto found = delays_.find(key); found != delays_.end()) found->second.Clear();
}

// ---- Leave confirm and kick-out time ---------------------------------------------------------

void FuBenCtrl::SetLevaeFbContent(const std::string& text) {
  if (!text.empty()) level_fb_text_ = text;
}

void FuBenCtrl::OnLeaveFBHandler() {
  const SocietyData* society = SocietyData::TryInstance();
  const bool in_team = society != nullptr && !society->GetTeamMemberList().empty();
  SetLevaeFbContent(Lang("Dungeon", in_team ? "LevelFBHasTeam" : "ConfirmLevelFB"));
  level_fb_alert_->SetLableString(level_fb_text_);
  level_fb_alert_->Open();
}

void FuBenCtrl::CloseLevelFBPanel() { level_fb_alert_->Close(); }

void FuBenCtrl::SetOutFbTime(int64_t t) {
  data_.SetOutFbTime(t);
  if (!HasOwnClock(CurrentSceneType())) Hud::CountDownDungeonIcon(static_cast<double>(t));
}

void FuBenCtrl::ClearFbSceneLogicInfo() {
  data_.ResetFbSceneLogicInfo();
  SetOutFbTime(0);
}

// ---- Handlers ---------------------------------------------------------------------------------

void FuBenCtrl::OnSceneFbTimeOut(const SCSceneFbTimeOut& msg) { SetOutFbTime(msg.time_out); }

void FuBenCtrl::OnFbCanEnterResult(const SCFbCanEnterResult& msg) {
  if (msg.can_enter == 1) dungeon::LeapIntoDungeon(msg.fb_type, [] {});
}

void FuBenCtrl::OnFbSceneLogicInfo(const SCFBSceneLogicInfo& msg) {
  data_.OnFbSceneLogicInfo(msg);
  UpdataTaskFollow();
  results_->AfterSceneLogicInfo(msg);
}

void FuBenCtrl::OnFbPickInfo(const SCFbPickInfo& msg) { data_.SetPickInfo(msg); }

void FuBenCtrl::OnSCFBDropInfo(const SCFBDropInfo& msg) {
  data_.SetDropInfo(msg);
  results_->AfterDropInfo(msg);
}

REGISTER_CONTROLLER(FuBenCtrl);

}  // namespace corvanth
