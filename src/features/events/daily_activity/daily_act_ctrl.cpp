/*
 * Receives the messages of the daily scene activities, stores them in DailyActivityData and then
 * refreshes what shows them: the plaza's icon, the follow panels, the activity registry and the
 * tower's gates. The constructor makes the connections and keeps them in scope_, so they last as
 * long as the controller. Handlers store first and refresh second, because the refreshed parts
 * read the model. The siege scene's logic calls back into the controller to build and destroy its
 * follow panel.
 */
#include "features/events/daily_activity/daily_act_ctrl.h"

#include "base/count_down_manager.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/events/activity/activity_api.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "framework/scene_events.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/day_counter/day_counter_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "protocol/activity_type.h"
#include "protocol/day_counter.h"
#include "protocol/game_enum.h"
#include "ui/windows/view_manager.h"
#include "world/logic/instance_logics.h"
#include "world/logic/logic_seams.h"
#include "world/logic/scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kPlazaIconOrder = 40;
constexpr std::string_view kPlazaCountDown = "yaoshou_fb_countdown";

// Demon slaying's shared scene, where guilds prepare for the siege: its follow panel stands for
// the task list while the role is there, the role fights for its guild, and it keeps track of
// everyone in the scene.
class SiegePrepareSceneLogic : public CommonActivityLogic {
 public:
  // The common logic enters first, then the scene's own changes follow. Out undoes two of them:
  // the panel is destroyed and the attack mode goes from guild back to peace.
  void Enter(SceneType old_type, SceneType new_type) override {
    CommonActivityLogic::Enter(old_type, new_type);
    OpenActivitySceneCd(ACTIVITY_TYPE::ZHUXIE);
    // Views opened before the change of scene are closed before the follow panel is built.
    ViewManager::Instance().CloseAllView();
    LogicSeams::Instance().all_down_mount();
    DailyActCtrl::Instance().OpenZhuXieFollow();
    hud::SendSetAttackMode(GameEnum::ATTACK_MODE_GUILD);
  }
  void Out(SceneType old_type, SceneType new_type) override {
    CommonActivityLogic::Out(old_type, new_type);
    DailyActCtrl::Instance().CloseZhuXieFollow();
    hud::SendSetAttackMode(GameEnum::ATTACK_MODE_PEACE);
  }
  bool CanGetMoveObj() const override { return true; }
  double GetMoveObjAllInfoFrequency() const override { return kMoveObjEvery; }

 private:
  static constexpr double kMoveObjEvery = 3;
};

}  // namespace

DailyActCtrl::DailyActCtrl() {
  // The daily protocols have to exist before this controller is constructed, since the connections
  // go through activities::Daily() right here.
  scope_ += activities::Daily()->zhuxie_scene_info.Connect(
      [this](const SCZhuxieSceneInfo& message) { OnZhuxieSceneInfo(message); });
  DailyActivityProtocols& daily = *activities::Daily();
  scope_ +=
      daily.plaza_state.Connect([this](const DailyActState& message) { OnPlazaState(message); });
  scope_ +=
      daily.tower_state.Connect([this](const DailyActState& message) { OnTowerState(message); });
  RegisterPlazaIcon();
  WatchCrystalGathers();
  WatchSceneRuns();
  scope_ += SceneLogic::Register<SiegePrepareSceneLogic>(SceneType::ZhuXie);
  // The red dots of the daily list's activities count in the activities' group.
  for (const auto& [act_id, row] : ActivityData::Instance().Config().Rows()) {
    // Rows outside the daily list keep their reminders out of this group.
    if (row.is_show_in_daily == 1) {
      Remind::Instance().Groups().Append(RemindGroupId::Activity, row.remind_id);
    }
  }
}

// ---- The beast plaza and the tower of demons ----

void DailyActCtrl::RegisterPlazaIcon() {
  // The icon depends on the model: it is shown once a first plaza state has been stored, whatever
  // that state is. on_built draws a newly built icon from the current flags, so it need not wait
  // for the next tick or message.
  scope_ += Hud::AddIcon(
      {.name = MainuiIconName::YaoShouPlaza,
       .area = HudIconArea::kActivity,
       .order = kPlazaIconOrder,
       .on_click =
           [this] {
             if (const DailyActShowRow* row = data_.GetActDataByActType(Day_Act_Type::YaoShouPlaza))
               activities::OpenActDescView(*row);
           },
       .shown_if =
           [this] { return data_.GetDailyActStatus(Day_Act_Type::YaoShouPlaza) != nullptr; },
       .on_built = [this](MainUiIcon& icon) { ShowPlazaIcon(icon); }});
}

// Draws from the two flags and changes neither, so it can run at any time. It writes the bottom
// text only while counting; whoever ends the count has to clear the text.
void DailyActCtrl::ShowPlazaIcon(MainUiIcon& icon) const {
  if (plaza_counting_) {
    hud::SetIconBottomText(
        icon, TimeUtil::FormatSecond2MS(CountDownManager::GetRemainTime(kPlazaCountDown)));
  }
  hud::SetIconPEVisible(icon, !plaza_counting_ && plaza_effect_);
}

// Waiting, the registry holds it as standing by until it starts; once it runs, as closed: the
// plaza is entered through its own state, not the registry's.
static void RecordInRegistry(int activity_type, const DailyActState& message) {
  // A status other than standing by or started leaves the registry as it was.
  const auto status = static_cast<Daily_Fb_Status>(message.status);
  if (status == Daily_Fb_Status::Standby) {
    ActivityData::Instance().SetActivityStatus(activity_type, ACTIVITY_STATUS::STANDY,
                                               message.next_status_time);
  } else if (status == Daily_Fb_Status::Start) {
    ActivityData::Instance().SetActivityStatus(activity_type, ACTIVITY_STATUS::CLOSE);
    // The follow panel words standing by and running differently, so it is redrawn at the start.
    dungeon::UpdataTaskFollow();
  }
}

void DailyActCtrl::OnPlazaState(const DailyActState& message) {
  // The state goes in before Hud::Refresh, whose shown_if asks the model for it. The refresh in
  // turn comes before the icon is looked up, so that a first message can find its icon.
  data_.SetDailyActStatus(Day_Act_Type::YaoShouPlaza, message);
  RecordInRegistry(ACTIVITY_TYPE::YAOSHOUPLAZA, message);
  const bool waiting = static_cast<Daily_Fb_Status>(message.status) == Daily_Fb_Status::Standby;
  // Waiting, the count runs to the start; otherwise it runs to the next standby. At server time
  // 1000 with next_status_time 1600, a waiting plaza counts 600 seconds.
  const auto end =
      static_cast<double>(waiting ? message.next_status_time : message.next_standby_time);
  const double left = end - TimeCtrl::GetServerTime();
  Hud::Refresh();
  // A moment already past starts no count-down and goes straight to the finished look.
  if (left <= 0) return CompletePlazaCountDown();
  // Set before show() runs, as ShowPlazaIcon chooses between time and effect by this flag.
  plaza_counting_ = true;
  const auto show = [this] {
    // The icon is looked up at each tick rather than kept, so a tick without an icon does nothing
    // and a rebuilt icon is picked up.
    if (MainUiIcon* icon = hud::GetUiIcon(MainuiIconName::YaoShouPlaza)) ShowPlazaIcon(*icon);
  };
  plaza_count_down_ = CountDownManager::AddCountDown(
      kPlazaCountDown, {.total_time = left,
                        .interval = 1,
                        .on_update = [show](double, double) { show(); },
                        .on_complete = [this] { CompletePlazaCountDown(); }});
  // Draws the time at once instead of leaving the icon blank until the first tick.
  show();
}

// Reached both when the count-down runs out and when a state arrives whose time has passed. The
// flags are settled before the icon is sought, so an icon built later still shows the right look.
void DailyActCtrl::CompletePlazaCountDown() {
  plaza_count_down_ = {};
  plaza_counting_ = false;
  // With two free entries and one counted, 1 < 2 and the effect shows; at two it stays off.
  // GetEnterCount already leaves out an entry that is still free to repeat.
  plaza_effect_ = data_.GetEnterCount(Day_Act_Type::YaoShouPlaza) < data_.GetPlazaFreeJoinTimes();
  MainUiIcon* icon = hud::GetUiIcon(MainuiIconName::YaoShouPlaza);
  if (!icon) return;
  // ShowPlazaIcon no longer touches the text once counting has ended, so the last time shown is
  // removed here.
  hud::SetIconBottomText(*icon, "");
  ShowPlazaIcon(*icon);
}

// The tower has no icon or count-down of its own here; its state goes to the model and the
// registry.
void DailyActCtrl::OnTowerState(const DailyActState& message) {
  data_.SetDailyActStatus(Day_Act_Type::SuoYaoTa, message);
  RecordInRegistry(ACTIVITY_TYPE::SUOYAOTA, message);
}

namespace {

std::vector<DailyScore> ScoresOf(const std::vector<DailySceneScore>& users) {
  std::vector<DailyScore> scores;
  for (const DailySceneScore& user : users) scores.push_back({user.uid, user.score});
  return scores;
}

SuoYaoTaInfo TowerInfoOf(const SCSuoYaoTaFBInfo& message) {
  SuoYaoTaInfo info{
      .fb_lv = message.fb_lv, .reason = message.reason, .user_list = ScoresOf(message.user_list)};
  for (const SuoYaoTaTaskEntry& task : message.task_list) {
    // A task type other than Gather is taken as Monster, so the model holds one of these two
    // kinds.
    info.task_list.push_back({.task_index = task.task_index,
                              .task_type = task.task_type == static_cast<int>(SYT_Task_Type::Gather)
                                               ? SYT_Task_Type::Gather
                                               : SYT_Task_Type::Monster,
                              .param_id = task.param_id,
                              .param_num = task.param_num,
                              .param_max = task.param_max});
  }
  return info;
}

}  // namespace

void DailyActCtrl::WatchSceneRuns() {
  DailyActivityProtocols& daily = *activities::Daily();
  scope_ += daily.plaza_scene_info.Connect(
      [this](const SCYaoShouGuangChangFBInfo& message) { OnPlazaSceneInfo(message); });
  scope_ += daily.tower_scene_info.Connect(
      [this](const SCSuoYaoTaFBInfo& message) { OnTowerSceneInfo(message); });
  scope_ +=
      Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](SceneType old_type, SceneType new_type) {
        OnSceneChangeComplete(old_type, new_type);
      });
}

void DailyActCtrl::OnPlazaSceneInfo(const SCYaoShouGuangChangFBInfo& message) {
  // own_score is not filled in here, since the model works it out from the user list.
  data_.SetYaoShouPlazaInfo({.fb_lv = message.fb_lv,
                             .monster_num = message.monster_num,
                             .reason = message.reason,
                             .role_num = message.role_num,
                             .wave_index = message.wave_index,
                             .user_list = ScoresOf(message.user_list)});
  dungeon::UpdataTaskFollow();
}

void DailyActCtrl::OnTowerSceneInfo(const SCSuoYaoTaFBInfo& message) {
  const SuoYaoTaTask* before = data_.GetCurSYTTaskInfo();
  // The index is copied out because the pointer leads into the task list that SetSuoYaoTaInfo is
  // about to replace.
  const std::optional<int> stage_before = before ? std::optional(before->task_index) : std::nullopt;
  data_.SetSuoYaoTaInfo(TowerInfoOf(message));
  dungeon::UpdataTaskFollow();
  const SuoYaoTaTask* now = data_.GetCurSYTTaskInfo();
  const std::optional<int> stage = now ? std::optional(now->task_index) : std::nullopt;
  // Progress within a stage, say 2 of 5 becoming 3 of 5, changes no walls. The first message has
  // no stage before it and so goes on, as does a list that has become empty.
  if (stage_before && stage_before == stage) return;
  // Walls laid on another scene's map would stay there; the tower's own are laid on entering.
  if (Scene::Instance().GetSceneType() != SceneType::SuoYaoTa) return;
  tower_gates_.CheckBlockZone(now);
  tower_gates_.CheckSytEff(now);
}

// The map is read afresh on entering, so the walls of the stage reached go up again with the gates.
void DailyActCtrl::OnSceneChangeComplete(SceneType old_type, SceneType new_type) {
  if (new_type == SceneType::SuoYaoTa) {
    // The tower's message may have come before the scene was ready, when OnTowerSceneInfo leaves
    // the gates alone; this call catches up with the stage stored then.
    tower_gates_.CheckBlockZone(data_.GetCurSYTTaskInfo());
    tower_gates_.CheckSytEff(data_.GetCurSYTTaskInfo());
  } else if (old_type == SceneType::SuoYaoTa) {
    tower_gates_.Clear();
  }
}

// ---- The crystal gathers left today ----

void DailyActCtrl::WatchCrystalGathers() {
  // The reminder's number is the count of gathers left, so it falls to 0 when the day's gathers
  // are used up.
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::act_shuijing,
                                                 [this] { return data_.GetShuiJingGatherLeft(); });
  scope_ += Bind(OtherEventType::DAY_COUNT_CHANGE, [](int counter_id) {
    // Two changes matter: this counter's own, and the one that stands for any counter. Both renew
    // the reminder, but the panel is redrawn just for the counter's own change inside the crystal
    // scene.
    if (counter_id != DAYCOUNT_ID_SHUIJING_GATHER && counter_id != kAnyDayCounter) return;
    if (counter_id == DAYCOUNT_ID_SHUIJING_GATHER &&
        Scene::Instance().GetSceneType() == SceneType::ShuiJing) {
      dungeon::UpdataTaskFollow();
    }
    Remind::Instance().DoRemind(RemindId::act_shuijing);
  });
}

void DailyActCtrl::OnZhuxieSceneInfo(const SCZhuxieSceneInfo& message) {
  // The panel is redrawn from the model, so the message has to be stored first.
  data_.SetZhuXieInfo(message);
  UpdataZhuXieFollow();
}

REGISTER_CONTROLLER(DailyActCtrl);

}  // namespace corvanth
