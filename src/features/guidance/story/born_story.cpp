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

void BornStory::Start() {
  if (IsInBornStory()) return;
  step_ = Step::kWaiting;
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

// A birth reported twice is ended once. Ending it again would stop the sequence at once and
// resume tasking before the pause, with the pause's timer still to run into a stopped sequence.
void BornStory::EndBirth() {
  if (step_ != Step::kBirth) return;
  step_ = Step::kPause;
  timer_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        TaskGuide::Instance().StartGame();
        Stop();
      },
      kPauseSeconds);
}

void BornStory::Stop() {
  if (std::exchange(step_, Step::kIdle) == Step::kIdle) return;
  // A sequence ended early takes its pause with it, rather than leaving it to start the game later.
  timer_.Reset();
  FunctionGuide::Instance().SetIsNewPlayer(false);
  if (!Story::Instance().GetIsStoring()) Story::Instance().SetOtherOpenViewVisible(true);
  TaskGuide::Instance().StartGuide();
}

}  // namespace corvanth
