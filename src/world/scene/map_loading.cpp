#include "world/scene/map_loading.h"

#include "base/maths.h"
#include "base/random.h"
#include "base/status.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/scene_events.h"
#include "framework/tables/scene_list.h"
#include "ui/controls/progress_bar.h"
#include "ui/windows/zorders.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kPaintings = 4;
constexpr double kLeastSeconds = 0.4;  // A shorter look at it would only be a flicker.
constexpr double kMostSeconds = 5;
constexpr double kFadeSeconds = 0.2;
constexpr double kBarHalfTime = 0.15;

bool IsSceneReady() {
  const GameMap* map = HandleGameMapHandler().GetGameMap();
  return Scene::Instance().HasMainRole() && (!map || map->IsViewReady());
}

}  // namespace

MapLoading::MapLoading()
    : ScreenView(
          "scene_ui_cfg", "layout_map_loading",
          {.zodaer = COMMON_CONSTS::ZORDER_LOGIN - 1, .close_mode = CloseMode::CloseVisible}) {}

void MapLoading::LoadCallBack(int, int loaded_times) {
  if (loaded_times == 1) bar_ = Place<ProgressBar>("ph_progress");
}

void MapLoading::Show(int scene_id) {
  scene_id_ = scene_id;
  if (IsOpen()) return Draw();
  Open();
}

void MapLoading::Draw() {
  fade_.Reset();
  GetRootNode()->StopAllActions();
  GetRootNode()->SetOpacity(255);
  const std::string painting = Format("bg_loading_%d", FloorMod(scene_id_, kPaintings) + 1);
  Image("img_painting").SetPicture(ResPath::GetBigPainting(painting, true));
  const std::optional<SceneListRow> scene = Config_scenelist(scene_id_);
  Text("lbl_scene").Set(scene ? scene->name : Lang("MapLoading", "Loading"));
  const std::vector<std::string> tips = LangList("MapLoading", "Tips");
  Text("lbl_tip").Set(tips.empty() ? "" : SharedRandom::Instance().Pick(tips));
  bar_->SetPercent(0);
}

void MapLoading::StartLoad(int scene_id) {
  Show(scene_id);
  start_time_ = Status::NowTime();
  wait_ = GlobalTimerQuest::AddRunQuest([this] { Poll(); }, 0);
}

void MapLoading::Poll() {
  const double waited = Status::NowTime() - start_time_;
  // Nobody knows how long it will take, so the bar slows down and never quite arrives.
  if (bar_) bar_->SetPercent(100 * waited / (waited + kBarHalfTime));
  if (waited >= kMostSeconds || (waited >= kLeastSeconds && IsSceneReady())) Finish();
}

void MapLoading::Finish() {
  wait_.Reset();
  if (bar_) bar_->SetPercent(100);
  if (Node* root = GetRootNode()) root->RunAction(actions::FadeOut(kFadeSeconds));
  fade_ = GlobalTimerQuest::AddDelayTimer([this] { Close(); }, kFadeSeconds);
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
  if (const auto callback = std::exchange(callback_, {})) callback();
}

void MapLoading::Cancel() {
  wait_.Reset();
  callback_ = {};
  Close();
}

}  // namespace corvanth
