/*
 * Runs two HUD counters: the seconds until the next tower floor and the vigour earned in a ghost
 * run. The tower's is driven from outside: a scene info gives an end time, which becomes a named
 * count-down that ticks once a second and hides the counter when it completes. The ghost run's
 * logic listens for its record once entered, and the first record decides whether the counter
 * appears at once or after an announcement. Calls that find no counter do nothing.
 */
#include "features/dungeons/scene/counter_scene_logics.h"

#include "base/count_down_manager.h"
#include "base/maths.h"
#include "base/timers.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/scene/hud_counter.h"
#include "features/events/activity/activity_api.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "features/events/daily_activity/daily_activity_data.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "protocol/fuben.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/windows/base_view.h"

namespace corvanth {
namespace {

namespace Panel = ScenePanelName;

// The special ghost's announcement stays this long; the counter waits for it to go.
constexpr double kFuLiGuiTipSeconds = 5;
// The counters stand this far above the middle of the screen.
constexpr float kCounterRise = 230;
// The remaining seconds are shown whole, a part of a second counting as one.
constexpr double kTolerance = 1e-6;

}  // namespace

const HudCounterLook& NextEnterLevelLook() {
  // Built once, on the first call, and handed out by reference, so a caller may keep the reference
  // instead of a copy.
  static const HudCounterLook look{.picture = ResPath::GetScene("next_enter_level"),
                                   .digit_root = ResPath::GetCommon("num_147_"),
                                   .rise = kCounterRise};
  return look;
}

const HudCounterLook& HuoLiLook() {
  static const HudCounterLook look{.picture = ResPath::GetScene("zhongkui_huoli"),
                                   .digit_root = ResPath::GetCommon("num_104_"),
                                   .rise = kCounterRise};
  return look;
}

// ---- The god-slaying tower ---------------------------------------------------------------------

ZhuShenTaSceneLogic::ZhuShenTaSceneLogic() = default;

// The count-down ends with its token, the counter with its pointer.
ZhuShenTaSceneLogic::~ZhuShenTaSceneLogic() = default;

void ZhuShenTaSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  dungeon::Panels().Open(Panel::kZhuShenTa);
}

void ZhuShenTaSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  HideCountDown();
  dungeon::Panels().Close(Panel::kHallCountDown);
  dungeon::Panels().Close(Panel::kZhuShenTa);
}

void ZhuShenTaSceneLogic::SetZuShenTaNextEnterLevelTime(const SCKillGodTowerSceneInfo& info) {
  const double remaining =
      static_cast<double>(info.enter_next_timestamp) - TimeCtrl::GetServerTime();
  if (remaining > 0) {
    // Needed for a count-down that runs already: OpenNextEnterLevel returns early for it and would
    // leave a hidden counter hidden.
    if (next_enter_level_time_ui_) next_enter_level_time_ui_->SetVisible(true);
    return OpenNextEnterLevel(remaining);
  }
  // Dropping the token frees the key, so that a later time can start a new count-down.
  count_down_.Reset();
  HideCountDown();
}

void ZhuShenTaSceneLogic::OpenNextEnterLevel(double seconds) {
  if (CountDownManager::HasCountDown(kCountDownKey)) return;
  if (!next_enter_level_time_ui_) {
    next_enter_level_time_ui_ =
        std::make_unique<HudCounter>("ZhuShenTaNextLevel", NextEnterLevelLook());
  }
  next_enter_level_time_ui_->SetVisible(seconds > 0);
  if (seconds <= 0) return;
  count_down_ = CountDownManager::AddCountDown(
      kCountDownKey, {.total_time = seconds,
                      .interval = 1,
                      .on_update =
                          [this](double, double) {
                            // The remaining time is asked of the manager by key, so the callback's
                            // own two arguments go unused.
                            UpdateSceneCountDown(CountDownManager::GetRemainTime(kCountDownKey));
                          },
                      .on_complete = [this] { HideCountDown(); }});
  // Shows the first number at once; otherwise the counter would stand without one until the first
  // tick.
  UpdateSceneCountDown(seconds);
}

void ZhuShenTaSceneLogic::UpdateSceneCountDown(double seconds) {
  // The tolerance keeps a hair above a whole second from counting as one more: 4.0000005 gives 4,
  // while 3.2 still gives 4.
  if (next_enter_level_time_ui_)
    next_enter_level_time_ui_->SetNumber(CeilToInt(seconds - kTolerance));
}

void ZhuShenTaSceneLogic::HideCountDown() {
  if (next_enter_level_time_ui_) next_enter_level_time_ui_->SetVisible(false);
}

// ---- The ghost-catching dungeon ----------------------------------------------------------------

ZhongKuiFBSceneLogic::ZhongKuiFBSceneLogic() = default;

// The counter goes with its pointer, the pending reveal with its token.
ZhongKuiFBSceneLogic::~ZhongKuiFBSceneLogic() = default;

void ZhongKuiFBSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  // Arms the announcement for this run; the first record that arrives uses it up.
  is_tips_fuligui_ = true;
  dungeon::Panels().Close(Panel::kDaily);
  BaseView::CloseAllView();
  dungeon::OpenTaskFollow();
  // The counter has to exist before the 0 is set, as RefreshHuoLi skips a missing one.
  CreateHuoLiTips();
  RefreshHuoLi(0);
  // The activity keeps the run's record; the task follow is refilled before the counter.
  if (DailyActivityProtocols* daily = activities::Daily()) {
    scope_ += daily->zhuagui_fb_in_scene.Connect([this](const SCZhuaGuiFbInfo&) {
      dungeon::UpdataTaskFollow();
      OnZhongKuiInfoHandle();
    });
  }
}

void ZhongKuiFBSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  dungeon::CloseTaskFollow();
}

void ZhongKuiFBSceneLogic::OnZhongKuiInfoHandle() {
  const DailyActivityData* data = DailyActivityData::TryInstance();
  if (!data) return;
  // The exchange reads the flag and clears it in one step, so later records skip this block and
  // just update the number.
  if (std::exchange(is_tips_fuligui_, false)) {
    if (data->GetIsHasSpecialMonster()) {
      UiInstanceMgr::Instance().ShowSceneTips(ResPath::GetScene("zhongkui_fuligui"),
                                              kFuLiGuiTipSeconds);
      show_tips_delay_ =
          GlobalTimerQuest::AddDelayTimer([this] { ShowHuoLi(); }, kFuLiGuiTipSeconds);
    } else {
      ShowHuoLi();
    }
  }
  // Runs for later records too, and while the counter still waits for the announcement to go, so
  // it appears with the latest vigour.
  RefreshHuoLi(data->GetCurFBSelfHuoLi());
}

void ZhongKuiFBSceneLogic::RefreshHuoLi(int64_t huoli) {
  if (huoli_normal_ui_) huoli_normal_ui_->SetNumber(huoli);
}

void ZhongKuiFBSceneLogic::CreateHuoLiTips() {
  huoli_normal_ui_ = std::make_unique<HudCounter>("ZhongKuiHuoLi", HuoLiLook());
}

void ZhongKuiFBSceneLogic::ShowHuoLi() {
  if (huoli_normal_ui_) huoli_normal_ui_->SetVisible(true);
}

}  // namespace corvanth
