#include <algorithm>

#include "app/script/reacher.h"
#include "base/format.h"
#include "base/maths.h"
#include "engine/stage/stage.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/scene_list.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "world/actors/main_role.h"
#include "world/objects/npc.h"
#include "world/scene/scene.h"
#include "world/scene/target_selection.h"

// How the crawler finds its way about a scene of its own that a tap took the role into, and out.

namespace corvanth {
namespace {

constexpr int kWayOutTries = 64;
constexpr int kConfirmTries = 8;
// In a scene of its own, the controls that the town does not show are tried before the way out,
// and the new ones of a window that one of them brings up.
constexpr int kSceneControls = 24;
constexpr int kSceneWindowControls = 12;
// The taps that may bring back a panel of the scene that a tap put away.
constexpr int kBringBackTries = 2;
// The figures of a scene that are tapped, and how far above and below its feet each is looked for.
constexpr int kSceneNpcs = 8;
constexpr float kFigureReach = 120;
constexpr float kFigureStep = 15;
// How long the role may walk to where a tap sent it, such as a figure or a place on the map.
constexpr double kWalkPatience = 20;
constexpr double kSceneStartSeconds = 5;
// The figures of the town that the HUD's ways begin with, and how many tiles below its feet the
// role is set down beside one that stands off the screen.
constexpr size_t kTownFigures = 12;
constexpr int kBesideFigure = 2;

std::string SceneName(int scene_id) {
  const Table<SceneListTable> scenes;
  const SceneListRow* row = Find(scenes->rows, scene_id);
  return Format("%d %s", scene_id, row ? row->name : "?");
}

// Where on the screen a tap lands on the figure, if anywhere: a point that a window's control
// covers, such as an icon of the HUD, would tap the control.
std::optional<Vec2> TapPointOfFigure(const SceneObj& figure, ScreenScan& scan) {
  const RenderUnit& render = HandleRenderUnit();
  const Vec2 feet = render.WorldToScreen(figure.GetRealPos());
  const Size screen = Stage::Instance().ScreenSize();
  for (float lift = 0; lift <= kFigureReach; lift += kFigureStep) {
    for (const float sign : {-1.0F, 1.0F}) {
      const Vec2 point{feet.x, feet.y + sign * lift};
      if (point.x < 0 || point.y < 0 || point.x > screen.width || point.y > screen.height) continue;
      if (GetClickObj(render.ScreenToWorld(point)) == &figure && !scan.IsWindowAt(point)) {
        return point;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

// A tap took the role into another scene: it looks for the way out by taps.
void Reacher::Visit(const Taps& way, int came_from, const std::set<std::string>& open_before) {
  driver_.WaitFor([] { return !IsLoading(); }, kLoadingPatience);
  const int scene = Scene::Instance().GetSceneId();
  if (scene == came_from) return;
  const std::string name = SceneName(scene);
  // The open world needs no way out: its towns and fields are left by walking or the map.
  const bool is_open_world = Scene::Instance().GetSceneType() == SceneType::Common;
  if (!is_open_world && visited_scenes_.insert(scene).second) {
    // A dungeon counts down before it lets the role act, or leave.
    driver_.Wait(kSceneStartSeconds);
    // What the scene brings up on arrival, its panels and follow views, the way in reached.
    NoteNewWindows(open_before, way);
    Say(Format("%s: enters %s by %s", role_, name, Describe(way)));
    std::optional<Taps> out = ExploreScene(scene, way);
    if (!out) out = HasLeft(scene) ? WayOutAgain(scene, way) : WayOut(scene, way);
    if (CoveredAmong(hud_) > 0) Uncover();
    if (out) {
      found_.left_scenes.try_emplace(name, Describe(*out));
    } else {
      found_.stuck_scenes.try_emplace(name, Format("%s (%s)", Describe(way), role_));
    }
  }
  if (Scene::Instance().GetSceneId() != base_scene_) GoHome();
}

// Taps the scene's own controls, those that the town does not show and that are no door, and the
// new controls of each window that one brings up, noting what they open. A tap that left the
// scene is its way out.
std::optional<Taps> Reacher::ExploreScene(int scene, const Taps& way_in) {
  const auto left = [this, scene] { return HasLeft(scene); };
  std::vector<Control> controls = scan_.ControlsOfAll();
  std::erase_if(controls, [this](const Control& control) {
    return IsDoor(control) || hud_.contains(control.Text());
  });
  const std::set<std::string> arrived = scan_.Names();
  // What several scenes show alike, such as a dungeon's task panel or the skills, is tried in the
  // first, and takes nothing from the count of the scenes after it, such as a follow panel's rank.
  std::erase_if(controls,
                [this](const Control& control) { return scene_tried_.contains(control.Text()); });
  for (size_t i = 0; i < controls.size() && i < kSceneControls && taps_left_ > 0; ++i) {
    const std::set<std::string> reachable_before = scan_.ReachablePaths();
    scene_tried_.insert(controls[i].Text());
    tapped_names_.insert(NameOf(controls[i]));
    if (!Tap(controls[i])) continue;
    if (left()) return Taps{controls[i]};
    Taps way = way_in;
    way.push_back(controls[i]);
    NoteNewWindows(arrived, way);
    if (scan_.Names() != arrived) {
      if (std::optional<Taps> out = TryNewControls(scene, way); out) return out;
    }
    CloseAllBut(arrived);
    const bool covers = scan_.ReachablePaths() != reachable_before;
    if (covers && scan_.IsReachable(controls[i])) Tap(controls[i]);
    if (covers) {
      Taps out{controls[i]};
      std::ranges::move(BringBack(reachable_before), std::back_inserter(out));
      if (left()) return out;
    }
    UnfoldHud();
  }
  CloseWindows();
  return TapFigures(scene, way_in);
}

// A panel of the scene that slid away, such as a follow panel, leaves a control that brings it
// back: the controls that came up in its place are tapped until the panel's own are there again.
// Says what it tapped.
Taps Reacher::BringBack(const std::set<std::string>& reachable_before) {
  const std::set<std::string> arrived = scan_.Names();
  Taps tapped;
  for (int tries = 0; tries < kBringBackTries && scan_.ReachablePaths() != reachable_before;
       ++tries) {
    const std::vector<Control> controls = scan_.ControlsOf(scan_.Top());
    const auto added = std::ranges::find_if(controls, [&](const Control& control) {
      return !reachable_before.contains(control.Text()) && !IsDoor(control);
    });
    if (added == controls.end() || !Tap(*added)) break;
    tapped.push_back(*added);
    if (IsLoading()) break;
    CloseAllBut(arrived);
  }
  return tapped;
}

// The controls of the window in front whose names are new, each tapped once, noting what opens.
std::optional<Taps> Reacher::TryNewControls(int scene, const Taps& way) {
  const auto left = [this, scene] { return HasLeft(scene); };
  const std::set<std::string> open = scan_.Names();
  const std::vector<Control> controls = scan_.ControlsOf(scan_.Top());
  int tapped = 0;
  for (const Control& control : controls) {
    if (tapped >= kSceneWindowControls || taps_left_ <= 0 || scan_.Names() != open) break;
    if (!tapped_names_.insert(NameOf(control)).second && !IsTab(control)) continue;
    if (!Tap(control)) continue;
    ++tapped;
    if (left()) return Taps{way.back(), control};
    Taps next = way;
    next.push_back(control);
    NoteNewWindows(open, next);
    CloseAllBut(open);
  }
  return std::nullopt;
}

void Reacher::WaitForWalk() {
  driver_.WaitFor([] { return IsLoading() || !Scene::Instance().GetMainRole().IsMove(); },
                  kWalkPatience);
  driver_.Wait(kSettleSeconds);
  driver_.WaitFor([] { return !IsLoading(); }, kLoadingPatience);
}

// Taps each figure standing in the scene once, waits for the role to walk up to it, and notes
// and tries what its talk brings up, such as its shop. A tap that left the scene is its way out.
std::optional<Taps> Reacher::TapFigures(int scene, const Taps& way_in) {
  const auto left = [this, scene] { return HasLeft(scene); };
  std::vector<int> ids;
  for (const Npc& npc : Scene::Instance().GetNpcList()) ids.push_back(npc.GetNpcId());
  if (ids.size() > kSceneNpcs) ids.resize(kSceneNpcs);
  for (const int id : ids) {
    if (taps_left_ <= 0) break;
    const SceneObj* figure = Scene::Instance().GetNpcByNpcId(id);
    if (!figure) continue;
    const std::optional<Vec2> point = TapPointOfFigure(*figure, scan_);
    if (!point) continue;
    const std::set<std::string> before = scan_.Names();
    const Control tapped = FigureControl(id, figure->GetName());
    --taps_left_;
    driver_.Tap(*point);
    driver_.Wait(kSettleSeconds);
    WaitForWalk();
    if (left()) return Taps{tapped};
    Taps way = way_in;
    way.push_back(tapped);
    NoteNewWindows(before, way);
    if (scan_.Names() != before) {
      if (std::optional<Taps> out = TryNewControls(scene, way); out) return out;
    }
    CloseAllBut(before);
  }
  return std::nullopt;
}

// Windows that the scene's controls open on the way are reached too, by `way_in` and the tap.
std::optional<Taps> Reacher::WayOut(int scene, const Taps& way_in) {
  const auto left = [this, scene] { return HasLeft(scene); };
  CloseWindows();
  std::vector<Control> controls = scan_.ControlsOfAll();
  // A fold of the HUD may hide the door: each fold is opened in turn until one shows.
  for (const Control& toggle : hud_toggles_) {
    if (std::ranges::any_of(controls, IsDoor)) break;
    if (scan_.IsReachable(toggle)) Tap(toggle);
    controls = scan_.ControlsOfAll();
  }
  // What looks like a door is tried first; the rest follow, as a player would try them.
  std::ranges::stable_partition(controls, IsDoor);
  for (size_t i = 0; i < controls.size() && i < kWayOutTries; ++i) {
    if (left()) return Taps{};
    const std::set<std::string> open_before = scan_.Names();
    const std::set<std::string> reachable_before = scan_.ReachablePaths();
    if (!Tap(controls[i])) continue;
    if (left()) return Taps{controls[i]};
    // A menu or fold of the HUD that the tap brought up would hide the doors still to try.
    const bool covers = scan_.Names() == open_before && scan_.ReachablePaths() != reachable_before;
    Taps way = way_in;
    way.push_back(controls[i]);
    NoteNewWindows(open_before, way);
    // A dialog that asks first: each of its answers in turn, asking again after one closes it.
    const std::vector<Control> answers =
        scan_.Names() != open_before ? scan_.ControlsOf(scan_.Top()) : std::vector<Control>{};
    for (size_t j = 0; j < answers.size() && j < kConfirmTries; ++j) {
      if (!scan_.IsReachable(answers[j]) && !AskAgain(controls[i], answers[j])) continue;
      Tap(answers[j]);
      if (left()) return Taps{controls[i], answers[j]};
    }
    CloseWindows();
    if (covers && scan_.IsReachable(controls[i])) Tap(controls[i]);
    UnfoldHud();
  }
  return std::nullopt;
}

// The scene put the role out while its own controls were explored, as a run does once its time is
// up or its last foe falls, before the way out was tried: the role goes back in by the same taps
// and looks for the door at once, so that a scene is left by a tap and not only by waiting. A scene
// that does not take the role back leaves it stuck: being put out is no way out by taps.
std::optional<Taps> Reacher::WayOutAgain(int scene, const Taps& way_in) {
  if (!Replay(way_in)) return std::nullopt;
  driver_.WaitFor([] { return !IsLoading(); }, kLoadingPatience);
  if (Scene::Instance().GetSceneId() != scene) return std::nullopt;
  driver_.Wait(kSceneStartSeconds);
  return WayOut(scene, way_in);
}

// Brings a dialog back by the control that asked it, for its next answer. A window that came up
// in the meantime, such as a run's result over the way out, is put away first.
bool Reacher::AskAgain(const Control& asker, const Control& answer) {
  if (!scan_.IsReachable(asker)) CloseWindows();
  return Tap(asker) && scan_.IsReachable(answer);
}

// A loading screen is waited out: the scene it loads counts once it is there.
bool Reacher::HasLeft(int scene) {
  if (IsLoading()) driver_.WaitFor([] { return !IsLoading(); }, kLoadingPatience);
  return !IsLoading() && Scene::Instance().GetSceneId() != scene;
}

std::vector<Control> Reacher::TownFigures() {
  std::vector<Control> figures;
  if (Scene::Instance().GetSceneId() != base_scene_) return figures;
  for (const Npc& npc : Scene::Instance().GetNpcList()) {
    if (figures.size() == kTownFigures) break;
    figures.push_back(FigureControl(npc.GetNpcId(), npc.GetName()));
  }
  return figures;
}

// A player walks up to a figure of the town and taps it. One that stands off the screen is met
// by setting the role down beside it, in place of the walk there.
bool Reacher::TapFigure(int npc_id) {
  const SceneObj* figure = Scene::Instance().GetNpcByNpcId(npc_id);
  if (!figure) return false;
  std::optional<Vec2> point = TapPointOfFigure(*figure, scan_);
  if (!point && Scene::Instance().GetSceneId() == base_scene_) {
    const TilePos tile = figure->GetLogicPos();
    SysMsgCtrl::SendGmCommand("toscene",
                              Format("%d %d %d", base_scene_, tile.x, tile.y + kBesideFigure));
    driver_.Wait(kSettleSeconds);
    driver_.WaitFor([] { return !IsLoading(); }, kLoadingPatience);
    figure = Scene::Instance().GetNpcByNpcId(npc_id);
    point = figure ? TapPointOfFigure(*figure, scan_) : std::nullopt;
  }
  if (!point) return false;
  --taps_left_;
  driver_.Tap(*point);
  driver_.Wait(kSettleSeconds);
  WaitForWalk();
  return true;
}

}  // namespace corvanth
