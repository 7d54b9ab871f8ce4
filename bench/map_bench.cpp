// The maps' first openings: how long each shows an empty or flat panel before its pictures.

#include <chrono>
#include <thread>

#include "app/script/driver.h"
#include "benchmarks.h"
#include "engine/graphics/picture.h"
#include "engine/nodes/sprite.h"
#include "engine/resources/resource_mgr.h"
#include "engine/stage/stage.h"
#include "features/hud/map/map_ctrl.h"
#include "features/hud/map/map_view.h"
#include "rig.h"
#include "ui/windows/view_manager.h"
#include "world/scene/scene.h"

namespace corvanth::bench {
namespace {

constexpr double kMostSeconds = 10;
constexpr double kTargetMs = 200;
// A player who has just come into a scene looks around for a moment before opening the map.
constexpr double kArrivalSeconds = 3;
constexpr int kSecondTown = 103;

// Frames in real time, as a window's are, with the painting left to its own threads.
Driver RealTime(Rig& rig) {
  return Driver([&rig](double seconds) {
    const auto next = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    rig.Frame();
    std::this_thread::sleep_until(next);
  });
}

MapView& Map() {
  for (const Handle<ViewCore>& view : ViewManager::Instance().AllViews()) {
    if (auto* map = dynamic_cast<MapView*>(view.Get())) return *map;
  }
  Abandon("there is no map window");
}

struct Seen {
  bool found = false;
  bool painted = true;
};

// Only what lies within the clipping of the nodes above it is drawn, and so painted.
void Look(const Node& node, std::string_view needed, Rect clip, Seen& seen) {
  if (!node.IsVisible()) return;
  if (node.ClipsChildren()) clip = clip.Intersection(node.BoundsOnScreen());
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  const std::string path = sprite ? sprite->PicturePath() : "";
  const bool is_needed =
      sprite && (node.Name() == needed || path.find(needed) != std::string::npos);
  if (is_needed && !path.empty() && clip.Intersects(node.BoundsOnScreen())) {
    seen.found = true;
    ResourceMgr& pictures = ResourceMgr::Instance();
    if (!pictures.IsPictureLoaded(path) || !pictures.GetPicture(path)->painting.image) {
      seen.painted = false;
    }
  }
  for (const auto& child : node.Children()) Look(*child, needed, clip, seen);
}

// The page's own pictures that are in view are there, and every one of them has its pixels.
bool IsPainted(std::string_view needed) {
  const Node* root = Map().GetRealRootNode();
  if (!root || !root->IsShown()) return false;
  Seen seen;
  Look(*root, needed, Rect(Vec2{}, Stage::Instance().ScreenSize()), seen);
  return seen.found && seen.painted;
}

// Milliseconds of wall time from the tap to the first frame that shows the pictures.
double TimeToPaint(Rig& rig, int page, std::string_view needed) {
  Driver driver = RealTime(rig);
  const double start = WallMilliseconds();
  Map().Open(page);
  if (!driver.WaitFor([&] { return IsPainted(needed); }, kMostSeconds)) {
    Abandon(std::string("the map never showed ") + std::string(needed));
  }
  const double took = WallMilliseconds() - start;
  Map().Close();
  driver.Wait(0.5);
  return took;
}

void Arrive(Rig& rig, int scene_id) {
  Driver driver = RealTime(rig);
  Scene::Instance().GetSceneLogic().FlyToScene(scene_id);
  if (!driver.WaitFor([=] { return Scene::Instance().GetSceneId() == scene_id; }, kMostSeconds)) {
    Abandon("the role did not arrive");
  }
  driver.Wait(kArrivalSeconds);
}

}  // namespace

void MeasureMapOpens(Report& report) {
  Report::Heading("The maps, from the tap to their pictures, the first time");
  Rig rig;
  rig.Enter();
  Arrive(rig, kSecondTown);
  report.AtMost("the world map", TimeToPaint(rig, MapView::kWorldPage, "map_bg"), kTargetMs, "ms");
  report.AtMost("a town's local map, just arrived",
                TimeToPaint(rig, MapView::kLocalPage, "img_local_map"), kTargetMs, "ms");
}

}  // namespace corvanth::bench
