#include "features/guidance/story/born_story.h"

#include "base/event_bus.h"
#include "base/timers.h"
#include "features/guidance/guide/function_guide.h"
#include "features/guidance/story/story.h"
#include "features/guidance/story/story_stage.h"
#include "features/guidance/tasks/task_guide.h"
#include "framework/login_event_type.h"
#include "framework/scene_events.h"
#include "ui/notices/ui_instance_mgr.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

constexpr double kPauseSeconds = 2.5;

void PrepareBirth() {
  Story::Instance().SetOtherOpenViewVisible(false);
  Scene::Instance().GetMainRole().InitMainRoleBirth();
}

}  // namespace

BornStory::BornStory() {
  FunctionGuide& guide = FunctionGuide::Instance();
  scope_ += guide.welcome_opening.Connect(PrepareBirth);
  scope_ += guide.welcome_over.Connect([this] { Start(); });
  scope_ += GlobalEventSystem::Bind(LoginEventType::LOADING_COMPLETED, [this] {
    is_start_guide_ = true;
    StartBirth();
  });
  scope_ +=
      GlobalEventSystem::Bind(SceneEventType::MAIN_ROLE_RESET_POS, [this] { MainRoleResetPost(); });
  // The main role is made anew with each scene, and its birth would never report.
  scope_ += GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this] { EndBirth(); });
}

BornStory::~BornStory() { Stop(); }

void BornStory::Start() {
  if (IsInBornStory()) return;
  step_ = Step::kWaiting;
  UiInstanceMgr::Instance().CloseSceneEffect();
  TaskGuide::Instance().StopGuide();
  StartBirth();
}

void BornStory::StartBirth() {
  if (step_ != Step::kWaiting || !is_start_guide_) return;
  step_ = Step::kBirth;
  FunctionGuide::Instance().SetIsNewPlayer(true);
  StoryStage::StopMainRole();
  UiInstanceMgr::Instance().ShowGuildChatBtn(false);
  Story::Instance().SetOtherOpenViewVisible(false);
  UiInstanceMgr::Instance().CloseSceneEffect();
  FunctionGuide::Instance().WelcomeTwoViewOpen();
  Scene::Instance().GetMainRole().StartMainRoleBirth([this] { EndBirth(); });
}

void BornStory::MainRoleResetPost() {
  if (RoleData::Level() == 1) EndBirth();
}

// The plain rule would let a second report of the birth (the position reset and the birth's own
// callback both end it) stop the sequence at once: tasking would resume while the role is still
// held, and the pause's timer would later start the game in a sequence already stopped. So a
// birth is ended once.
void BornStory::EndBirth() {
  if (step_ != Step::kBirth) return;
  step_ = Step::kPause;
  timer_ = GlobalTimerQuest::AddDelayTimer([this] { EndPause(); }, kPauseSeconds);
}

// The second step: the game starts, the role is let go and the windows come back; tasking itself
// resumes on the next frame, when the sequence stops.
void BornStory::EndPause() {
  TaskGuide::Instance().StartGame();
  step_ = Step::kEnding;
  FunctionGuide::Instance().SetIsNewPlayer(false);
  ShowOtherViews();
  timer_ = GlobalTimerQuest::AddDelayTimer([this] { Stop(); }, 0);
}

// The plain rule shows the hidden windows again whatever plays; a cut-scene that began during the
// birth has hidden them for itself and shows them when it ends, so they are left to it here rather
// than drawn over its scene.
void BornStory::ShowOtherViews() {
  if (!Story::Instance().GetIsStoring()) Story::Instance().SetOtherOpenViewVisible(true);
}

void BornStory::Stop() {
  const Step was = std::exchange(step_, Step::kIdle);
  if (was == Step::kIdle) return;
  timer_.Reset();
  // The plain rule leaves a sequence stopped early with the role held and the windows hidden until
  // a pause that it has just cancelled would have freed them; a stopped sequence frees them itself.
  if (was != Step::kEnding) {
    FunctionGuide::Instance().SetIsNewPlayer(false);
    ShowOtherViews();
  }
  TaskGuide::Instance().StartGuide();
}

}  // namespace corvanth
