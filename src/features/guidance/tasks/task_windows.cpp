/*
 * Connects the NPC dialogue and the level-up prompt to the events and routes that bring them up.
 * The constructor makes both windows first, because the handlers it then registers reach them
 * through `this`. Requests arrive as signals or as FunOpen routes, and go on to a window, to
 * TaskCtrl or to the scene's logic. Registrations are kept in scope_, which is declared after the
 * windows and so is destroyed before them.
 */
#include "features/guidance/tasks/task_windows.h"

#include "base/text.h"
#include "features/guidance/tasks/continue_levelup_view.h"
#include "features/guidance/tasks/npc_dialog.h"
#include "features/guidance/tasks/task_follow.h"
#include "features/guidance/tasks/task_guide.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "player/role/role_data.h"
#include "player/task/task_ctrl.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"
#include "world/logic/logic_seams.h"
#include "world/objects/object_services.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kVillageElder = 10101;

constexpr std::string_view kMainTaskSource = "task_0";
constexpr std::string_view kMainTaskRoute = "task##op=0";  // Task type 0: the main quest.
constexpr std::string_view kHuntingMapsSource = "guajimap";

// A route that acts only when its `open_param` is a number.
Token AddNumberedRoute(std::string_view module_name, std::function<void(int)> act) {
  // `act` is moved into the handler, since the route is called long after this function has
  // returned. A missing or unreadable number is dropped silently.
  return FunOpen::Instance().RegisterRoute(
      module_name, [act = std::move(act)](std::optional<int>, const RouteParams& params) {
        if (const std::optional<int> number = ParseInt(params.open_param)) act(*number);
      });
}

}  // namespace

TaskWindows::TaskWindows()
    : dialog_(std::make_unique<NpcDialog>()),
      continue_levelup_view_(std::make_unique<ContinueLevelup>()) {
  scope_ += Hud::AddPart<TaskFollow>({.slot = HudSlot::kTaskFollow});
  scope_ += TaskFollow::FollowTeamBonus();
  scope_ += ObjectServices::Instance().npc_dialog_requested.Connect(
      [this](int npc_id, int) { dialog_->TalkTo(npc_id); });
  scope_ += LogicSeams::Instance().is_npc_dialog_open.Provide([this] { return dialog_->IsOpen(); });
  // A dialogue does not outlast its scene: it is closed as soon as the next one starts to load.
  scope_ += GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_ENTER,
                                    [this] { dialog_->Close(CloseReason::kSystem); });
  AddRoutes();

  scope_ += Tour::Add(*dialog_, [this] {
    // The hold on tasking hangs on the dialogue's own UntilClose() and not on scope_, which would
    // keep it for the life of this object.
    dialog_->TalkTo(kVillageElder);
    // The elder is far away, and automatic tasking would close his dialogue.
    dialog_->UntilClose() += TaskGuide::Instance().attention_holders.Add([] { return true; });
  });
  scope_ += Tour::Add(*continue_levelup_view_, [this] {
    OpenContinueLevelupView({.end_level = 25,
                             .notice = Lang("Task", "SampleFeature"),
                             .num_meaning = LevelupPrompt::kPower,
                             .num = 1200,
                             .icon = "btn_compose"});
  });
}

// Defined here because the header only declares NpcDialog and ContinueLevelup, and unique_ptr
// needs the complete types to delete them.
TaskWindows::~TaskWindows() = default;

// Hands over the content and nothing more; there is no separate call to open the window.
void TaskWindows::OpenContinueLevelupView(LevelupPrompt prompt) {
  continue_levelup_view_->SetContent(std::move(prompt));
}

void TaskWindows::CloseContinueLevelupView() { continue_levelup_view_->Close(); }

void TaskWindows::AddRoutes() {
  scope_ += AddNumberedRoute(GuideModuleName::Task, [](int task_type) {
    // Null when no task of that type is active, and the route then does nothing. The main quest's
    // route arrives here with task_type 0.
    const TaskConfig* task = TaskData::Instance().GetOneActiveTask(task_type);
    if (task) TaskCtrl::OperateFollowTask(*task);
  });
  scope_ += AddNumberedRoute(
      GuideModuleName::NPC, [](int npc_id) { Scene::Instance().GetSceneLogic().FlyToNpc(npc_id); });
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::GuajiMap, [] { Scene::Instance().GetSceneLogic().FlyToGuaJiScene(); });
  // The item sources' names for the main quest and the hunting maps.
  scope_ += FunOpen::Instance().RegisterRouteAlias(kMainTaskSource, std::string(kMainTaskRoute));
  scope_ += FunOpen::Instance().RegisterRouteAlias(kHuntingMapsSource,
                                                   std::string(GuideModuleName::GuajiMap));
  scope_ += AddNumberedRoute(GuideModuleName::ContinueLevelup, [this](int row_id) {
    // The row comes through the preview_row seam, so this class needs no knowledge of the
    // preview's table. An id without a row gives nullopt and opens nothing, as does an audit
    // version.
    const std::optional<LevelupPrompt> prompt = preview_row(row_id);
    if (prompt && !IS_AUDIT_VERSION()) OpenContinueLevelupView(*prompt);
  });
}

}  // namespace corvanth
