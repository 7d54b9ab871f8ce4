/*
 * Holds the loading screen up until three reports are in: start-up atlases, scene resources and
 * scene entry. OpenLoading resets the flags and binds the waits, each callback sets its own flag,
 * and CloseOnAllReady runs after each one, so the reports may come in any order. Whichever comes
 * last closes the window, announces the end of loading and reports that the game was entered.
 */
#include "features/login/windows/loading_panel.h"

#include "base/random.h"
#include "features/login/login_controller.h"
#include "features/login/perload_ctrl.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/scene_events.h"
#include "framework/values/vo_store.h"
#include "platform/digests.h"
#include "ui/layout/layout_nodes.h"

namespace corvanth {
namespace {

constexpr int kPaintings = 4;

void ReportGameEntered() {
  MainProber& prober = MainProber::Instance();
  const RoleVo& role = VoStore::MainRole();
  prober.Step(MainProber::STEP_GAME_ENTER);
  prober.user_id = MainProber::UserIdOf(AgentAdapter::Instance().GetPlatName());
  prober.role_name = Base64(role.name);
  prober.role_id = role.role_id;
  prober.role_level = role.level;
  // The fields must be filled before this call, which passes on their present values.
  prober.Step2(MainProber::Milestone::kEntered, {prober.user_id, prober.server_id, prober.role_name,
                                                 prober.role_id, prober.role_level});
}

}  // namespace

LoadingPanel::LoadingPanel(const LayoutNodes& nodes, std::function<void()> close_window)
    : nodes_(nodes), close_window_(std::move(close_window)) {
  const int painting = SharedRandom::Instance().Int(1, kPaintings);
  nodes.Image("img_loading")
      .SetPicture(ResPath::GetBigPainting(Format("bg_loading_%d", painting), true));
}

void LoadingPanel::OpenLoading() {
  // Old subscriptions go first, so that no earlier wait can set a flag in the new round.
  waits_.Clear();
  // The screen could keep the three reports of an earlier sign-in while it stays built, but then
  // a second sign-in would close it at its first report, before the new scene is there.
  ready_ = {};
  is_done_on_all_ready_ = false;
  const std::vector<std::string> tips = LangList("MapLoading", "Tips");
  nodes_.Text("progress_txt").Set(tips.empty() ? "" : SharedRandom::Instance().Pick(tips));

  const auto on_progress = [this](double percent) {
    if (percent >= PerloadCtrl::kComplete && !ready_.atlases) OnLocalPerloadCallback();
  };
  waits_ += PerloadCtrl::Instance().SetCallbackFunc(on_progress);
  // Loading may have finished before the callback was bound, so the present percentage is fed in
  // by hand; the flag test above keeps a second complete report from counting.
  on_progress(PerloadCtrl::Instance().GetPercent());
  WaitForScene();
}

void LoadingPanel::WaitForScene() {
  const auto& preload_scene = LoginSeams::Instance().preload_scene;
  const auto entered = [this] { OnEnterSceneSucc(); };
  if (preload_scene.Provided()) {
    // Bound before the preload starts, so an entry that follows at once is not missed.
    waits_ += GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, entered);
    waits_ += preload_scene(VoStore::Account().scene_id, [this] { OnScenePreLoadComplete(); });
  } else {
    // A client built without the world has no scene to wait for: the game server's welcome stands
    // for the scene's entry, or the screen would never close.
    waits_ += GlobalEventSystem::Bind(LoginEventType::ENTER_GAME_SERVER_SUCC, entered);
    OnScenePreLoadComplete();
  }
}

void LoadingPanel::OnLocalPerloadCallback() {
  ready_.atlases = true;
  CloseOnAllReady();
  LoginController::Instance().TrySendUserEnterGSReq();
}

void LoadingPanel::OnScenePreLoadComplete() {
  GlobalEventSystem::Fire(LoginEventType::LOADING_COMPLETED);
  ready_.scene_resources = true;
  CloseOnAllReady();
}

void LoadingPanel::OnEnterSceneSucc() {
  LoginController::Instance().RemoveConnectingEffect();
  ready_.scene_entered = true;
  CloseOnAllReady();
}

void LoadingPanel::CloseOnAllReady() {
  // The gift queries go out on the first report of any kind, once in the panel's life; OpenLoading
  // does not reset this flag.
  if (!std::exchange(has_queried_gifts_, true)) {
    AgentMs::Instance().InquireSuperVipGift();
    AgentMs::Instance().InquireSuperVipDayGift();
  }
  if (!ready_.atlases || !ready_.scene_resources || !ready_.scene_entered) return;
  // A repeated report after the close must not run the steps below a second time.
  if (std::exchange(is_done_on_all_ready_, true)) return;
  close_window_();
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
  AgentAdapter::Instance().OnFirstEnterGameScene();
  ReportGameEntered();
  LoginController::Instance().RemoveConnectingEffect();
}

}  // namespace corvanth
