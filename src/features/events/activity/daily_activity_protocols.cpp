#include "features/events/activity/daily_activity_protocols.h"

#include "base/maths.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/events/daily_activity/daily_activity_data.h"
#include "features/hud/hud.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "player/task/task_data.h"
#include "protocol/game_enum.h"
#include "ui/text/markup.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kRingsPerGroup = 10;
// How long the dungeon icon counts down after a scored activity's reward is shown.
constexpr double kEndIconSeconds = 10;
// The vigour a ghost run brought in stands out in its pass panel at this size.
constexpr int kVigourFontSize = 24;

// A ghost run's end, wherever the role stands: a pass with the vigour gained and no time line.
void OpenGhostRunPass() {
  const DailyActivityData* data = DailyActivityData::TryInstance();
  const int vigour = data ? data->GetCurFBSelfHuoLi() : 0;
  CommonPassVo pass;
  pass.is_pass = 1;
  pass.tip2 = Lang("FuBen", "GetHuoLi") +
              HtmlTool::GetHtml(std::to_string(vigour), COLOR3B::GREEN, kVigourFontSize);
  dungeon::OpenFuBenStarView(pass);
}

}  // namespace

DailyActivityProtocols::DailyActivityProtocols() {
  RegisterProtocol<corvanth::CSZhuxieOperate>();
  RegisterProtocol(&DailyActivityProtocols::OnZhuxieSceneInfo);
  RegisterMirror(tumo, {RemindId::daily_task});
  RegisterMirror(paohuan, {RemindId::daily_huan_reward, RemindId::daily_huan});
  RegisterMirror(roll_pool);
  RegisterProtocol(&DailyActivityProtocols::OnPaoHuanRollInfo);
  RegisterProtocol<CSGetTuMoTaskInfo>();
  RegisterProtocol<CSTumoCommitTask>();
  RegisterProtocol<CSTumoFetchCompleteAllReward>();
  RegisterProtocol<CSTumoResetStar>();
  RegisterProtocol<CSGetPaoHuanTaskInfo>();
  RegisterProtocol<CSPaoHuanRollReq>();
  RegisterProtocol<CSPaoHuanSkipTask>();
  RegisterMirror(zhuagui_day);
  RegisterMirror(zhuagui_fb);
  // The hunt's scene refreshes its goals and vigour first; then a finished run shows its pass.
  scope_ += zhuagui_fb.Connect([this](const SCZhuaGuiFbInfo& run) {
    zhuagui_fb_in_scene.Emit(run);
    if (run.reason == SCZhuaGuiFbInfo::kReasonFinished) OpenGhostRunPass();
  });
  // The plaza's and the tower's messages are answered too, though a client that ships neither
  // activity may leave them unheard: this one ships both (their tables, their description window,
  // their scenes and their result panel), and unheard they would leave those windows without a
  // state, a stage or a reward to show.
  RegisterProtocol(&DailyActivityProtocols::OnNotifyYaoShouGuangChangReward);
  RegisterProtocol(&DailyActivityProtocols::OnNotifySuoYaoTaReward);
  RegisterProtocol<CSGetYaoShouGuangChangReward>();
  RegisterProtocol<CSGetSuoYaoTaReward>();
  RegisterProtocol<CSGetYaoShouGuangChangState>();
  RegisterProtocol<CSGetSuoYaoTaState>();
  RegisterProtocol<CSEnterYaoShouGuangChang>();
  RegisterProtocol<CSEnterSuoYaoTa>();
  RegisterProtocol(&DailyActivityProtocols::OnYaoShouGuangChangState);
  RegisterProtocol(&DailyActivityProtocols::OnSuoYaoTaState);
  RegisterProtocol(&DailyActivityProtocols::OnYaoShouGuangChangFBInfo);
  RegisterProtocol(&DailyActivityProtocols::OnSuoYaoTaFBInfo);
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::daily_task, CheckDailyTaskRemind);
  // The ring groups left today, and the reward for ten rings. Both checks are answered here: with
  // none, each ring message would re-count two dots that nothing counts, and the task tab's badge
  // would never move with the rings.
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::daily_huan, [this] { return paohuan.Received() ? GetPaohuanRemind() : 0; });
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::daily_huan_reward,
                                                 [this] { return GetHuanRewardRemind(); });
}

DailyActivityProtocols::~DailyActivityProtocols() { EndRegistrations(); }

// ---- Task chains ----

void DailyActivityProtocols::SendGetTuMoTaskInfo() { Send(CSGetTuMoTaskInfo{}); }
void DailyActivityProtocols::SendGetPaoHuanTaskInfo() { Send(CSGetPaoHuanTaskInfo{}); }
void DailyActivityProtocols::SendTumoFetchCompleteAllReward() {
  Send(CSTumoFetchCompleteAllReward{});
}
void DailyActivityProtocols::SendTumoResetStar() { Send(CSTumoResetStar{}); }

void DailyActivityProtocols::SendTumoCommitTask(int commit_all, int task_id,
                                                int is_force_max_star) {
  Send(CSTumoCommitTask{
      .commit_all = commit_all, .task_id = task_id, .is_force_max_star = is_force_max_star});
}

void DailyActivityProtocols::SendPaoHuanSkipTask(int skip_all, int task_id) {
  Send(CSPaoHuanSkipTask{.skip_all = skip_all, .task_id = task_id});
}

void DailyActivityProtocols::SendPaoHuanRollReq(int index) {
  Send(CSPaoHuanRollReq{.client_click_index = index});
}

int DailyActivityProtocols::GetPaohuanRemind() const {
  const int64_t left = std::max<int64_t>(SaturatingSub(kPaoHuanTimes, paohuan->commit_times), 0);
  return CeilToInt(static_cast<double>(left) / kRingsPerGroup);
}

int DailyActivityProtocols::GetHuanRewardRemind() const {
  return paohuan->commit_times / kRingsPerGroup > paohuan->has_fetch_complete_all_reward ? 1 : 0;
}

void DailyActivityProtocols::OnPaoHuanRollInfo(const SCPaoHuanRollInfo& message) {
  roll_result.Emit(message.data);
}

int DailyActivityProtocols::CheckDailyTaskRemind() {
  const TaskData* tasks = TaskData::TryInstance();
  return tasks ? std::max(0, tasks->GetTaskRemainTimes(GameEnum::TASK_TYPE_RI)) : 0;
}

// ---- Demon slaying and catching ghosts ----

void DailyActivityProtocols::SendZhuXieFetchTaskReward(int task_id) {
  CSZhuxieOperate(ZHUXIE_OPERA_TYPE_TASK_REWARD, task_id);
}

void DailyActivityProtocols::CSZhuxieOperate(ZHUXIE_OPERA_TYPE operate, int param1) {
  Send(corvanth::CSZhuxieOperate{.operate = operate, .param1 = param1});
}

void DailyActivityProtocols::OnZhuxieSceneInfo(const SCZhuxieSceneInfo& message) {
  zhuxie_scene_info.Emit(message);
}

// ---- The beast plaza and the tower of demons ----

void DailyActivityProtocols::SendGetYaoShouGuangChangState() {
  Send(CSGetYaoShouGuangChangState{});
}

void DailyActivityProtocols::SendGetSuoYaoTaState() { Send(CSGetSuoYaoTaState{}); }

void DailyActivityProtocols::SendEnterYaoShouGuangChang(int is_buy_times, int min_level) {
  Send(CSEnterYaoShouGuangChang{.is_buy_times = is_buy_times, .min_level = min_level});
}

void DailyActivityProtocols::SendEnterSuoYaoTa(int is_buy_times) {
  Send(CSEnterSuoYaoTa{.is_buy_times = is_buy_times});
}

void DailyActivityProtocols::OnYaoShouGuangChangState(const SCYaoShouGuangChangState& message) {
  plaza_state.Emit(message);
}

void DailyActivityProtocols::OnSuoYaoTaState(const SCSuoYaoTaState& message) {
  tower_state.Emit(message);
}

void DailyActivityProtocols::OnYaoShouGuangChangFBInfo(const SCYaoShouGuangChangFBInfo& message) {
  plaza_scene_info.Emit(message);
}

void DailyActivityProtocols::OnSuoYaoTaFBInfo(const SCSuoYaoTaFBInfo& message) {
  tower_scene_info.Emit(message);
}

// Any amount above 0 offers the reward, where waiting for all three to be non-zero would keep the
// panel shut on a run that scored and earned experience but no coin: that reward, held by the
// server until it is claimed, could then never be taken. A reward already taken is all 0.
bool DailyActivityProtocols::IsSceneRewardOffered(const SceneActivityReward& reward) {
  return reward.score > 0 || reward.exp > 0 || reward.bind_coin > 0;
}

void DailyActivityProtocols::SendGetYaoShouGuangChangReward(int times) {
  Send(CSGetYaoShouGuangChangReward{.times = times});
}

void DailyActivityProtocols::SendGetSuoYaoTaReward(int times) {
  Send(CSGetSuoYaoTaReward{.times = times});
}

void DailyActivityProtocols::OnNotifyYaoShouGuangChangReward(
    const SCNotifyYaoShouGuangChangReward& message) {
  OnSceneReward(Day_Act_Type::YaoShouPlaza, message);
}

void DailyActivityProtocols::OnNotifySuoYaoTaReward(const SCNotifySuoYaoTaReward& message) {
  OnSceneReward(Day_Act_Type::SuoYaoTa, message);
}

// A reward worth something opens the end panel; an empty one (a reward already taken is all 0)
// closes it. Inside the activity's own scene the dungeon icon counts down to the way out.
void DailyActivityProtocols::OnSceneReward(int kind, const SceneActivityReward& reward) {
  if (!IsSceneRewardOffered(reward)) return dungeon::CloseFuBenEndView();
  DailyEndViewData data = DailyActivityData::GetEndViewData();
  data.type = kind;
  data.score = static_cast<int>(reward.score);
  data.exp = reward.exp;
  data.bind_coin = reward.bind_coin;
  dungeon::OpenFuBenEndView(data);
  const SceneType scene = Scene::Instance().GetSceneType();
  const bool inside = (kind == Day_Act_Type::YaoShouPlaza && scene == SceneType::YaoShouPlaza) ||
                      (kind == Day_Act_Type::SuoYaoTa && scene == SceneType::SuoYaoTa);
  if (inside) Hud::CountDownDungeonIcon(TimeCtrl::GetServerTime() + kEndIconSeconds);
}

}  // namespace corvanth
