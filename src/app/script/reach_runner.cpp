#include "app/script/reach_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <set>

#include "app/script/enter_step.h"
#include "app/script/node_query.h"
#include "base/content.h"
#include "base/event_bus.h"
#include "base/log.h"
#include "base/maths.h"
#include "base/text.h"
#include "engine/input/input.h"
#include "engine/stage/stage.h"
#include "features/guidance/tasks/task_guide.h"
#include "features/hud/mainui_ctrl.h"
#include "features/login/login_controller.h"
#include "framework/restart.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/scene_list.h"
#include "player/unlock/route_watch.h"
#include "protocol/activity_type.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"
#include "ui/widgets/joystick.h"
#include "ui/widgets/scroll_view.h"
#include "ui/windows/view_core.h"
#include "ui/windows/view_manager.h"
#include "world/actors/actor_events.h"
#include "world/actors/actor_services.h"
#include "world/actors/main_role.h"
#include "world/objects/npc.h"
#include "world/scene/map_loading.h"
#include "world/scene/scene.h"
#include "world/scene/target_selection.h"

namespace corvanth {
namespace {

constexpr double kSettleSeconds = 0.25;
constexpr double kLoadingPatience = 40;
// Rows of a long list repeat one another: only the first few of each kind are tapped.
constexpr int kControlsPerWindow = 48;
// Past them, a crowded window offers those whose names are new.
constexpr int kNewNamesPastCut = 48;
// Rows of one kind after the first are tapped on while each leads somewhere the rows before did
// not, until that many in a row led nowhere new, and no further than the last.
constexpr int kRowMisses = 3;
constexpr int kRowsPerKind = 40;
// Past a first row that led nowhere, such as the role's own line among a list's members, the rows
// tried before giving the list up.
constexpr int kRowsAfterIdleFirst = 2;
// The openers with controls of their own that one window is explored from, such as a menu
// that offers other rows in each list.
constexpr int kFacesPerWindow = 3;
// What a tap brought up, when it was a scene.
constexpr std::string_view kSceneMark = "scene ";
// A list is dragged by a finger, a page at a time, to bring its later rows into view: from near
// one end of what shows to near the other, held still before letting go so that it does not fling.
constexpr float kDragFrom = 0.1F;
constexpr float kDragTo = 0.9F;
constexpr double kDragHoldSeconds = 0.25;
constexpr double kScrollPatience = 2;
constexpr int kPagesPerList = 12;
// The HUD, where every way begins, offers each of its icons and buttons.
constexpr int kHudControls = 160;
constexpr int kWayOutTries = 64;
// In a scene of its own, the controls that the town does not show are tried before the way out,
// and the new ones of a window that one of them brings up.
constexpr int kSceneControls = 24;
constexpr int kSceneWindowControls = 12;
// The figures of a scene that are tapped, and how far above and below its feet each is looked for.
constexpr int kSceneNpcs = 8;
constexpr float kFigureReach = 120;
constexpr float kFigureStep = 15;
// How long the role may walk to where a tap sent it, such as a figure or a place on the map.
constexpr double kWalkPatience = 20;
constexpr std::string_view kDoorWords[] = {"out", "exit", "leave", "quit", "back", "tuichu"};
// The activities held in scenes of their own, opened at the start so that their icons stand to
// be tapped, whatever the hour.
constexpr int kSceneActivities[] = {
    ACTIVITY_TYPE::ZHUXIE,         ACTIVITY_TYPE::CHAOSWAR,          ACTIVITY_TYPE::HOTSPRING,
    ACTIVITY_TYPE::GONGCHENGZHAN,  ACTIVITY_TYPE::ACTIVITY_PAOKU,    ACTIVITY_TYPE::KF_ANSWER,
    ACTIVITY_TYPE::KF_GUILDBATTLE, ACTIVITY_TYPE::HUANGCHENGHUIZHAN,
};
// The HUD, where every way begins.
constexpr std::string_view kHud = "MainuiView";
// Seconds that a new role may need before the HUD stays in front, and for how long it must.
constexpr int kOpeningRounds = 150;
constexpr int kCalmRounds = 45;
constexpr int kQuickCalmRounds = 2;
constexpr int kConfirmTries = 8;
constexpr double kLevelSeconds = 2;
constexpr double kSceneStartSeconds = 5;
constexpr int kUncoverTries = 3;
constexpr int kIntroductions = 12;
// The taps that the ways from one window of the HUD may take, its pop-ups and their pop-ups
// included, before the other windows have had theirs; what is left of it waits for the last round.
constexpr int kTapsPerWindow = 36;
// And the taps that each tab found within it adds, so that a window of many tabs is explored past
// its tab bar.
constexpr int kTapsPerTab = 8;
// A name tapped in that many windows to no new end is left for last in the others.
constexpr size_t kSpentAfterWindows = 3;

// A control is the index-th node that its path names, topmost first. One that lies in a list that
// scrolls names the list, which is dragged until the control comes into view, and the page of the
// list where it came into view (0 for the one shown first). A turn of a list's page stands for
// the drags that bring its `page`-th page into view, and for what comes into view there.
struct Control {
  std::string path;
  int index = 0;
  std::string list;
  int page = 0;
  bool is_turn = false;

  std::string Text() const { return index == 0 ? path : Format("%s#%d", path, index); }
};
using Taps = std::vector<Control>;

std::string Described(const Control& control) {
  return control.page == 0
             ? control.Text()
             : Format("%s (on page %d of its list)", control.Text(), control.page + 1);
}

// A control whose own name holds a word of a door: `btn_outfb` is one, `layout_map` is not.
bool IsDoor(const Control& control) {
  const std::string name = control.path.substr(control.path.rfind('/') + 1);
  return std::ranges::any_of(Split(name, "_"), [](const std::string& part) {
    return std::ranges::any_of(kDoorWords,
                               [&](std::string_view word) { return part.starts_with(word); });
  });
}

std::string Describe(const Taps& taps) {
  if (taps.empty()) return "(the HUD)";
  std::vector<std::string> steps;
  for (const Control& tap : taps) steps.push_back(Described(tap));
  return Join(steps, " > ");
}

bool IsLoading() { return !Scene::Instance().HasMainRole() || MapLoading::Instance().IsOpen(); }

bool IsInGame() { return LoginController::TryInstance() && LoginController::Instance().IsInGame(); }

std::vector<Handle<ViewCore>> OpenViews() {
  std::vector<Handle<ViewCore>> views = ViewManager::Instance().AllViews();
  std::erase_if(views, [](const Handle<ViewCore>& view) {
    return !view || !view->IsOpen() || !view->GetRealRootNode() ||
           !view->GetRealRootNode()->IsVisible();
  });
  return views;
}

std::set<std::string> OpenNames() {
  std::set<std::string> names;
  for (const Handle<ViewCore>& view : OpenViews()) names.insert(view->Name());
  return names;
}

bool HasReachableControl(const Node& node, bool is_root = true);

// The window in front that offers a finger something: a bar that only shows progress is not one.
// Of windows level with each other, the later one lies in front.
ViewCore* TopView() {
  std::vector<Handle<ViewCore>> views = OpenViews();
  std::ranges::reverse(views);
  std::ranges::stable_sort(views, std::greater<>(),
                           [](const Handle<ViewCore>& view) { return view->GetLocalZOrder(); });
  for (const Handle<ViewCore>& view : views) {
    if (HasReachableControl(*view->GetRealRootNode())) return view.Get();
  }
  return nullptr;
}

// What the windows show: a tap that changes none of it did nothing to be seen.
std::string Looks() {
  std::string looks;
  for (const Handle<ViewCore>& view : OpenViews()) looks += DescribeTree(*view->GetRealRootNode());
  return looks;
}

// The words of the passing notices, each as often as it shows: a tap that brings up one more has
// said why it could not act.
constexpr std::string_view kNotices = "SystemHint";

void CollectWords(const Node& node, std::multiset<std::string>& words) {
  if (!node.IsVisible()) return;
  if (std::string text = node.ShownText(); !text.empty()) words.insert(std::move(text));
  for (const auto& child : node.Children()) CollectWords(*child, words);
}

std::multiset<std::string> Notices() {
  std::multiset<std::string> words;
  if (const Node* notices = FindShownNode(kNotices)) CollectWords(*notices, words);
  return words;
}

bool SaysMore(const std::multiset<std::string>& before, const std::multiset<std::string>& after) {
  return std::ranges::any_of(
      after, [&](const std::string& words) { return after.count(words) > before.count(words); });
}

// Nodes that take touches only to keep them from what lies below, to scroll, or to type into.
constexpr std::string_view kNotControls[] = {"layout_commmon_panel", "tabbar", "scroll_", "edit_",
                                             "chat_list"};

bool IsControl(const Node& node) {
  if (!node.IsTouchEnabled() || node.Name().empty() || !node.Parent()) return false;
  // A stick is dragged, never tapped.
  if (dynamic_cast<const Joystick*>(&node)) return false;
  return std::ranges::none_of(
      kNotControls, [&](std::string_view prefix) { return node.Name().starts_with(prefix); });
}

// The nearest list around the node that a finger can scroll.
const ScrollView* ListAround(const Node& node) {
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    const auto* list = dynamic_cast<const ScrollView*>(above);
    if (list && list->MaxOffset() > 1) return list;
  }
  return nullptr;
}

// A list is named after the holder it was placed in, when it has no name of its own.
ScrollView* ListWithin(Node& node) {
  if (auto* list = dynamic_cast<ScrollView*>(&node)) return list;
  for (const auto& child : node.Children()) {
    if (ScrollView* list = child->IsVisible() ? ListWithin(*child) : nullptr) return list;
  }
  return nullptr;
}

ScrollView* ShownList(const std::string& path) {
  Node* node = FindShownNode(path);
  return node ? ListWithin(*node) : nullptr;
}

// A chat stream only grows: its lines are no way anywhere.
bool IsStream(const Node& node) { return node.Name().starts_with("chat_list"); }

void CollectLists(const Node& node, std::vector<const ScrollView*>& lists) {
  if (!node.IsVisible()) return;
  const auto* list = dynamic_cast<const ScrollView*>(&node);
  if (list && list->MaxOffset() > 1 && !IsStream(node) && TapPointOf(node)) lists.push_back(list);
  for (const auto& child : node.Children()) CollectLists(*child, lists);
}

bool HoldsControls(const Node& node) {
  return std::ranges::any_of(node.Children(), [](const auto& child) {
    return child->IsVisible() && (child->IsTouchEnabled() || HoldsControls(*child));
  });
}

// A panel that holds buttons of its own may take touches only to keep them from what lies below:
// a tap on it that does nothing is no fault.
bool IsBackdrop(const Node* node) {
  return node && node->Name().starts_with("layout_") && HoldsControls(*node);
}

void CollectControls(const Node& node, std::vector<const Node*>& controls, bool is_root = true) {
  if (!node.IsVisible()) return;
  if (!is_root && IsControl(node)) controls.push_back(&node);
  for (const auto& child : node.Children()) CollectControls(*child, controls, false);
}

bool HasReachableControl(const Node& node, bool is_root) {
  if (!node.IsVisible()) return false;
  if (!is_root && IsControl(node) && TapPointOf(node)) return true;
  return std::ranges::any_of(node.Children(),
                             [](const auto& child) { return HasReachableControl(*child, false); });
}

bool IsNumbering(std::string_view rest) {
  return !rest.empty() &&
         std::ranges::all_of(rest, [](char c) { return c == '_' || (c >= '0' && c <= '9'); });
}

// The numbered names that code gives the cells of a grid, `cell_2`, and the rows it builds,
// `row_7`.
constexpr std::string_view kNumberedKinds[] = {"cell_", "row_"};

std::string_view NumberedKind(std::string_view step) {
  for (const std::string_view kind : kNumberedKinds) {
    if (step.starts_with(kind) && IsNumbering(step.substr(kind.size()))) return kind;
  }
  return {};
}

// A row of a list is named after its list and numbered, `ph_list/ph_list_3`, and so is a cell of a
// row, `cell_2`, or a row that code builds, `row_7`: rows are one kind, whatever their number.
// Other numbers tell controls apart, such as the tabs `tab_11` and `tab_12` or the HUD's
// `act_icon_3074`.
std::string KindOf(const std::string& path) {
  std::vector<std::string> steps = Split(path, "/");
  for (size_t i = steps.size(); i-- > 0;) {
    const std::string& above = i > 0 ? steps[i - 1] : "";
    std::string& step = steps[i];
    if (!above.empty() && step.starts_with(above + "_") &&
        IsNumbering(std::string_view(step).substr(above.size() + 1))) {
      step = above + "_#";
    } else if (const std::string_view kind = NumberedKind(step); !kind.empty()) {
      step = std::string(kind) + "#";
    }
  }
  return Join(steps, "/");
}

bool IsTab(const Control& control) {
  return control.path.substr(control.path.rfind('/') + 1).starts_with("tab_");
}

// A control's own name, its row's number taken away: `btn_close` is one name in every window.
std::string NameOf(const Control& control) {
  const std::string kind = KindOf(control.path);
  return kind.substr(kind.rfind('/') + 1);
}

// The controls of the window that a finger can reach, and of each kind those the filter keeps.
std::vector<Control> ReachableControls(const ViewCore* view,
                                       const std::function<bool(const std::string&)>& keep) {
  if (!view) return {};
  std::vector<const Node*> nodes;
  CollectControls(*view->GetRealRootNode(), nodes);
  std::vector<Control> controls;
  // Nodes of one path, such as the rows of a list, are looked up once.
  std::map<std::string, std::vector<Node*>> namesakes_of;
  for (const Node* node : nodes) {
    if (!TapPointOf(*node)) continue;
    const std::string path = PathOf(*node);
    if (!keep(path)) continue;
    auto [entry, is_new] = namesakes_of.try_emplace(path);
    if (is_new) entry->second = FindShownNodes(path);
    const std::vector<Node*>& namesakes = entry->second;
    const auto at = std::ranges::find(namesakes, node);
    if (at == namesakes.end()) continue;
    const ScrollView* list = ListAround(*node);
    controls.push_back(
        {path, static_cast<int>(at - namesakes.begin()), list ? PathOf(*list) : std::string()});
  }
  return controls;
}

// The controls of the window that a finger can reach, the first of each kind. Past the cut, only
// those whose names are neither among the ones kept nor known already are offered.
std::vector<Control> ControlsOf(const ViewCore* view,
                                const std::set<std::string>* known_names = nullptr) {
  if (!view) return {};
  std::set<std::string> kinds;
  std::vector<Control> controls = ReachableControls(
      view, [&](const std::string& path) { return kinds.insert(KindOf(path)).second; });
  // The tabs first, so that a crowded page cannot crowd out the rest of the window.
  std::ranges::stable_partition(controls, IsTab);
  const size_t most = view->Name() == kHud ? kHudControls : kControlsPerWindow;
  if (controls.size() <= most) return controls;
  std::vector<Control> past(controls.begin() + static_cast<std::ptrdiff_t>(most), controls.end());
  controls.resize(most);
  if (!known_names) return controls;
  std::set<std::string> names;
  for (const Control& control : controls) names.insert(NameOf(control));
  int added = 0;
  for (Control& control : past) {
    if (added == kNewNamesPastCut) break;
    const std::string name = NameOf(control);
    if (known_names->contains(name) || !names.insert(name).second) continue;
    controls.push_back(std::move(control));
    ++added;
  }
  return controls;
}

// A control in a numbered row of a list, such as `ph_list/ph_list_3/btn_go`.
bool IsInRow(const Control& control) { return KindOf(control.path) != control.path; }

// The rows of the window after the one given that hold a control of its kind, in their order.
std::vector<Control> LaterRowsOf(const ViewCore* view, const Control& first) {
  const std::string kind = KindOf(first.path);
  std::vector<Control> rows = ReachableControls(
      view, [&](const std::string& path) { return path != first.path && KindOf(path) == kind; });
  if (rows.size() > kRowsPerKind) rows.resize(kRowsPerKind);
  return rows;
}

std::vector<Control> ControlsOfTopWindow() { return ControlsOf(TopView()); }

// A window by its name and the names of its controls: opened by another opener, a window such as
// a menu may offer rows that it never offered before, and is explored anew. A tab is its name.
std::string FaceOf(const std::string& name) {
  if (name.find('.') != std::string::npos) return name;
  for (const Handle<ViewCore>& view : OpenViews()) {
    if (view->Name() != name) continue;
    std::vector<const Node*> nodes;
    CollectControls(*view->GetRealRootNode(), nodes);
    std::set<std::string> names;
    for (const Node* node : nodes) names.insert(NameOf({PathOf(*node)}));
    return name + "{" + Join(std::vector<std::string>(names.begin(), names.end()), ",") + "}";
  }
  return name;
}

// Those of every open window, the front one first.
std::vector<Control> ControlsOfAllWindows() {
  std::vector<Handle<ViewCore>> views = OpenViews();
  std::ranges::stable_sort(views, std::greater<>(),
                           [](const Handle<ViewCore>& view) { return view->GetLocalZOrder(); });
  std::vector<Control> controls;
  for (const Handle<ViewCore>& view : views) {
    for (Control& control : ControlsOf(view.Get())) controls.push_back(std::move(control));
  }
  return controls;
}

std::set<std::string> ReachablePaths() {
  std::set<std::string> paths;
  for (const Control& control : ControlsOfTopWindow()) paths.insert(control.Text());
  return paths;
}

const Node* NodeOf(const Control& control) {
  const std::vector<Node*> nodes = FindShownNodes(control.path);
  return control.index < static_cast<int>(nodes.size()) ? nodes[control.index] : nullptr;
}

// A tab or a switch that is on already: tapping it again is not meant to change anything.
bool IsChosen(const Control& control) {
  const auto* toggle = dynamic_cast<const ToggleButton*>(NodeOf(control));
  return toggle && toggle->IsOn();
}

// A grey button swallows a tap without acting on it: that it did nothing is no fault.
bool IsGrey(const Node* node) {
  if (!node) return false;
  const auto* button = dynamic_cast<const PushButton*>(node);
  return node->IsGray() || (button && !button->IsEnabled());
}

bool IsReachable(const Control& control) {
  const Node* node = NodeOf(control);
  return node && TapPointOf(*node);
}

// How many of the controls are still there but out of a finger's reach.
int CoveredAmong(const std::set<std::string>& paths) {
  const std::set<std::string> reachable = ReachablePaths();
  int covered = 0;
  for (const std::string& path : paths) {
    const std::string bare = path.substr(0, path.find('#'));
    if (!reachable.contains(path) && FindShownNode(bare)) ++covered;
  }
  return covered;
}

std::string SceneName(int scene_id) {
  const Table<SceneListTable> scenes;
  const SceneListRow* row = Find(scenes->rows, scene_id);
  return Format("%d %s", scene_id, row ? row->name : "?");
}

std::map<std::string, std::string> ReadReasons(const std::filesystem::path& file) {
  std::map<std::string, std::string> reasons;
  const Result<std::string> text = ContentRoot({file.parent_path()}).Read(file.filename().string());
  if (!text) return reasons;
  for (const std::string& whole_line : Split(*text, "\n")) {
    const std::string_view line = Trim(whole_line);
    if (line.empty() || line.starts_with('#')) continue;
    const size_t space = line.find(' ');
    reasons[std::string(line.substr(0, space))] =
        space == std::string_view::npos ? "" : std::string(Trim(line.substr(space)));
  }
  return reasons;
}

class Reacher {
 public:
  explicit Reacher(Driver& driver) : driver_(driver) {}

  // Plays the role in at most that many taps, and says how many it took.
  Result<int> Play(const ReachRole& role, int taps) {
    role_ = role.account;
    if (Result<> entered = Begin(role); !entered) return entered.GetError();
    base_scene_ = Scene::Instance().GetSceneId();
    ViewManager::Instance().CloseAllView();
    driver_.Wait(kSettleSeconds);
    // What stays: the HUD, and what offers a finger nothing, such as a gathering's progress bar.
    // A dialogue that waits for an answer is closed with the rest.
    hud_views_.clear();
    for (const Handle<ViewCore>& view : OpenViews()) {
      const bool inert = !view->IsDismissible() && !HasReachableControl(*view->GetRealRootNode());
      if (view->Name() == kHud || inert) hud_views_.insert(view->Name());
    }
    CloseWindows();
    UnfoldHud();
    hud_ = ReachablePaths();
    Say(Format("%s: the HUD offers %d controls", role_, static_cast<int>(hud_.size())));
    taps_left_ = taps;
    waiting_ = {Taps{}};
    repeats_.clear();
    overflow_.clear();
    owners_.clear();
    spent_.clear();
    tabs_.clear();
    names_.clear();
    tapped_names_.clear();
    tapped_in_.clear();
    variants_.clear();
    variant_misses_.clear();
    fruitful_names_.clear();
    scene_tried_.clear();
    explored_.clear();
    tried_.clear();
    queued_.clear();
    faces_.clear();
    panels_.clear();
    hud_toggles_.clear();
    // Controls new to the role come first, in every window; those whose name was tapped in another
    // window already to no new end, such as a close or help button, wait until nothing new is left.
    // A window that has spent its share of taps waits, with what it still holds, until every other
    // has had its own.
    while (taps_left_ > 0 && (!waiting_.empty() || !repeats_.empty() || !overflow_.empty())) {
      const Round round = !waiting_.empty()   ? Round::kNew
                          : !repeats_.empty() ? Round::kRepeats
                                              : Round::kOverflow;
      std::deque<Taps>& queue = QueueOf(round);
      const Taps state = std::move(queue.front());
      queue.pop_front();
      Explore(state, round);
    }
    Say(
        Format("%s: %d taps, %d windows and tabs left to explore, %d to explore again, %d past "
               "their share",
               role_, taps - taps_left_, static_cast<int>(waiting_.size()),
               static_cast<int>(repeats_.size()), static_cast<int>(overflow_.size())));
    return taps - taps_left_;
  }

  Result<> Report(const ReachLists& lists) {
    const std::map<std::string, std::string> unopened = ReadReasons(lists.unopened_windows);
    const std::map<std::string, std::string> waiting = ReadReasons(lists.waiting_routes);
    std::vector<std::string> faults;
    Say("Reached by taps:");
    for (const auto& [name, way] : reached_) Say(Format("  %s: %s", name, way));
    Say("Windows that no tap reached:");
    std::set<std::string> windows;
    for (const Handle<ViewCore>& view : ViewManager::Instance().AllViews()) {
      if (view) windows.insert(view->Name());
    }
    for (const std::string& name : windows) {
      if (reached_.contains(name)) continue;
      const auto reason = unopened.find(name);
      Say(Format("  %s%s", name,
                 reason == unopened.end() ? "" : " (listed: " + reason->second + ")"));
      if (reason == unopened.end()) faults.push_back(name + ": no tap reaches the window");
    }
    for (const auto& [name, reason] : unopened) {
      if (reached_.contains(name)) Say(Format("  listed, but reached: %s", name));
    }
    Say("Routes that no tap asked for:");
    for (const std::string& module : RoutedModules()) {
      if (!asked_routes_.contains(module)) Say("  " + module);
    }
    Say(Format("Taps that did nothing to be seen and logged nothing: %d",
               static_cast<int>(dead_taps_.size())));
    for (const auto& [control, way] : dead_taps_) Say("  " + way);
    Say(Format("Taps on a tab or switch that was on already: %d",
               static_cast<int>(chosen_taps_.size())));
    Say(Format("Taps on a grey button: %d", static_cast<int>(grey_taps_.size())));
    Say(Format("Routes that a control asks for and nothing registers: %d",
               static_cast<int>(unregistered_.size())));
    for (const auto& [route, way] : unregistered_) {
      const auto reason = waiting.find(route);
      Say(Format("  %s, asked by %s%s", route, way,
                 reason == waiting.end() ? "" : " (waits for " + reason->second + ")"));
      if (reason == waiting.end()) faults.push_back("no route: " + route);
    }
    const std::vector<std::string> routed = RoutedModules();
    for (const auto& [route, reason] : waiting) {
      if (Contains(routed, route)) faults.push_back("answered now, so off the list: " + route);
    }
    SayAll("Scenes left by taps:", left_scenes_);
    SayAll("Scenes that taps could not leave:", stuck_scenes_);
    for (const std::string& scene : stuck_scenes_) faults.push_back("no way out: " + scene);
    for (const std::string& error : errors_) faults.push_back("logged: " + error);
    if (faults.empty()) return {};
    return Error{Join(faults, "\n")};
  }

 private:
  Result<> Begin(const ReachRole& role) {
    untasked_ = {};
    ReStart();
    driver_.Step();
    if (Result<> entered = Enter(driver_, role.account); !entered) return entered;
    if (role.level > 0) {
      SysMsgCtrl::SendGmCommand("setrolelevel", Format("%d", role.level));
      driver_.Wait(kLevelSeconds);
    }
    // A new role is welcomed, shown its first scenes and walked to its first task, and a role that
    // rose is shown what it opened: once anything but the HUD came to the front, the HUD must stay
    // there for a while before the taps begin.
    int calm_needed = kQuickCalmRounds;
    for (int round = 0, calm = 0; round < kOpeningRounds && calm < calm_needed; ++round) {
      driver_.Wait(1);
      ViewCore* top = TopView();
      calm = top && top->Name() == kHud ? calm + 1 : 0;
      if (calm > 0 || !top) continue;
      calm_needed = kCalmRounds;
      const std::vector<Control> controls = ControlsOfTopWindow();
      if (controls.empty() || !Tap(controls.front())) top->Dismiss();
    }
    // The halls run only at their hours: they are opened now, so that their icons stand to be
    // tapped. The entry windows that their opening brings up are closed with the rest.
    SysMsgCtrl::SendGmCommand("activityopen", "halls");
    for (const int type : kSceneActivities) {
      SysMsgCtrl::SendGmCommand("activityopen", Format("%d", type));
    }
    driver_.Wait(kLevelSeconds);
    // Left alone, a role plays its tasks, and walks back to the NPC whose dialogue was closed.
    untasked_ = TaskGuide::Instance().attention_holders.Add([] { return true; });
    return {};
  }

  // New controls first; then those whose name was tapped in another window already; last, what
  // a window could not tap within its share.
  enum class Round { kNew, kRepeats, kOverflow };

  std::deque<Taps>& QueueOf(Round round) {
    if (round == Round::kNew) return waiting_;
    return round == Round::kRepeats ? repeats_ : overflow_;
  }

  // The window of the HUD that a way began with, whose share its taps come from; none for the
  // HUD itself and its folds.
  std::string OwnerOf(const Taps& state) const {
    const auto found = owners_.find(Describe(state));
    return found == owners_.end() ? "" : found->second;
  }

  // A way found while exploring `from` belongs to the same window, or begins one of its own.
  void Own(const Taps& way, const Taps& from, std::string_view window) {
    const std::string owner = OwnerOf(from);
    owners_.try_emplace(Describe(way), owner.empty() ? std::string(window) : owner);
  }

  // Signs in again, and puts away what the sign-in and the activities' openings brought up, so
  // that the ways still to play begin at the HUD as before.
  void Restart() {
    if (Result<> entered = Begin({role_}); !entered) errors_.insert(entered.Message());
    CloseWindows();
    UnfoldHud();
  }

  // Taps the controls of the window that the way leads to; past the first round, it taps also
  // those whose name was tapped in another window already, which are otherwise left for later.
  void Explore(const Taps& state, Round round) {
    const std::string owner = OwnerOf(state);
    const int taps_before = taps_left_;
    const auto over_share = [&] {
      return round != Round::kOverflow && !owner.empty() &&
             spent_[owner] + taps_before - taps_left_ >=
                 kTapsPerWindow + kTapsPerTab * tabs_[owner];
    };
    if (over_share()) return overflow_.push_back(state);
    ExploreWithin(state, round, over_share);
    spent_[owner] += taps_before - taps_left_;
  }

  void ExploreWithin(const Taps& state, Round round, const std::function<bool()>& over_share) {
    const bool repeats = round != Round::kNew;
    const std::string way = Describe(state);
    const auto variant = variants_.find(way);
    const bool is_variant = variant != variants_.end();
    if (is_variant && variant_misses_[variant->second] >= kRowMisses) return;
    if (!Replay(state)) return;
    const std::string top = TopView() ? TopView()->Name() : "";
    const std::string panel = panels_.contains(way) ? state.back().Text() : "";
    const std::vector<std::string> key = {FaceOf(top),
                                          Join(OpenList(), ","),
                                          TabOf(state),
                                          panel,
                                          Format("%d", static_cast<int>(round)),
                                          is_variant ? way : ""};
    if (!explored_.insert(Join(key, "|")).second) return;
    // A row's own filling of a window that an earlier row brought up is tried apart from it.
    const std::string tried_in = is_variant ? top + "|" + way + "|" : top + "|";
    const size_t found_before = Found();
    // Whether the window is as the way there left it, so that a control out of reach is gone.
    bool fresh = true;
    bool deferred = false;
    std::vector<Control> controls = ControlsOf(TopView(), &tapped_names_);
    // By the kind of a row that led to a window, where its rows led and how many in a row did not
    // lead anywhere new.
    std::map<std::string, RowRun> row_runs;
    ListPages pages(TopView());
    if (!is_variant) {
      for (const std::string& list : pages.lists) controls.push_back({list, 0, "", 1, true});
    }
    for (size_t i = 0; i < controls.size(); ++i) {
      const Control control = controls[i];
      if (taps_left_ <= 0) return;
      if (control.is_turn) {
        // A list is dragged on once what shows of it, and of the rest, has been tapped.
        const bool later = std::any_of(controls.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                       controls.end(), [](const Control& c) { return !c.is_turn; });
        if (later) {
          controls.push_back(control);
          continue;
        }
        if (!ShownList(control.path)) {
          if (!Replay(state)) return;
          fresh = true;
        }
        TurnPage(control, pages, row_runs, controls);
        continue;
      }
      const auto run = row_runs.find(KindOf(control.path));
      const bool is_later_row = run != row_runs.end();
      if (is_later_row && run->second.misses >= kRowMisses) continue;
      if (over_share()) {
        // What it has not tapped yet waits for the last round.
        overflow_.push_back(state);
        return;
      }
      // Of a row's filling, only what led somewhere new elsewhere is tried.
      if (is_variant && !fruitful_names_.contains(NameOf(control))) continue;
      if (!repeats && !is_later_row && IsSpent(control) &&
          !tried_.contains(tried_in + control.Text())) {
        deferred = true;
        continue;
      }
      if (!IsInView(control)) {
        if (fresh) continue;
        if (!Replay(state)) return;
        fresh = true;
        if (!IsInView(control)) continue;
      }
      // A tab bar or a close button shows on every page of its window: it is tried once.
      if (!tried_.insert(tried_in + control.Text()).second) continue;
      tapped_names_.insert(NameOf(control));
      tapped_in_[NameOf(control)].insert(top);
      Taps next = state;
      next.push_back(control);
      fresh = false;
      const size_t found = Found();
      const bool changed = TryTap(next, state);
      if (Found() > found) fruitful_names_.insert(NameOf(control));
      if (is_later_row) CountRow(run->second, next, state);
      if (changed) {
        if (!Replay(state)) return;
        fresh = true;
      }
      // A list whose first row led to a window may hold rows that lead to others; one whose first
      // row led nowhere, such as the role's own line in a list of members, may hold rows that do.
      if (!is_later_row && IsInRow(control)) {
        RowRun& first = row_runs[KindOf(control.path)];
        first.seen = opened_;
        if (opened_.empty()) first.misses = kRowMisses - kRowsAfterIdleFirst;
        for (Control& row : LaterRowsOf(TopView(), control)) {
          pages.shown.insert(row.Text());
          ++first.rows;
          controls.push_back(std::move(row));
        }
      }
    }
    if (is_variant) {
      int& misses = variant_misses_[variant->second];
      misses = Found() > found_before ? 0 : misses + 1;
    }
    if (deferred) return repeats_.push_back(state);
    if (const auto name = names_.find(way); name != names_.end()) {
      finished_.insert(name->second);
    }
  }

  // The rows of one kind of a list tapped after its first, which led to a window.
  struct RowRun {
    std::set<std::string> seen;
    int misses = 0;
    int rows = 0;
  };

  // The lists of a window that a finger can scroll, and what of them has shown so far.
  struct ListPages {
    explicit ListPages(const ViewCore* view) {
      if (!view) return;
      std::vector<const ScrollView*> found;
      CollectLists(*view->GetRealRootNode(), found);
      for (const ScrollView* list : found) lists.push_back(PathOf(*list));
      for (const Control& control :
           ReachableControls(view, [](const std::string&) { return true; })) {
        shown.insert(control.Text());
        kinds.insert(KindOf(control.path));
      }
    }

    std::vector<std::string> lists;
    std::set<std::string> shown;
    std::set<std::string> kinds;
    // By the list, how far the last page turned brought it.
    std::map<std::string, float> offsets;
  };

  bool IsInView(const Control& control) {
    return IsReachable(control) || (!control.list.empty() && BringIntoView(control));
  }

  // Drags the list to its next page, and adds what came into view there: the first control of each
  // kind not seen yet, and the rows of a list whose rows still lead somewhere new. Then the page
  // after it waits, unless the list ended or the page brought nothing.
  void TurnPage(const Control& page, ListPages& pages, std::map<std::string, RowRun>& row_runs,
                std::vector<Control>& controls) {
    if (page.page > kPagesPerList || !TurnTo(page, pages.offsets)) return;
    const std::string inside = page.path + "/";
    bool added = false;
    for (Control& control : ReachableControls(
             TopView(), [&](const std::string& path) { return path.starts_with(inside); })) {
      if (!pages.shown.insert(control.Text()).second) continue;
      const std::string kind = KindOf(control.path);
      const auto run = row_runs.find(kind);
      const bool is_new = pages.kinds.insert(kind).second;
      const bool leads = run != row_runs.end() && run->second.misses < kRowMisses &&
                         run->second.rows < kRowsPerKind;
      if (!is_new && !leads) continue;
      if (leads) ++run->second.rows;
      control.list = page.path;
      control.page = page.page;
      controls.push_back(std::move(control));
      added = true;
    }
    if (added) controls.push_back({page.path, 0, "", page.page + 1, true});
  }

  size_t Found() const { return reached_.size() + visited_scenes_.size() + panels_.size(); }

  // A row that brings up only windows that the rows before brought up may fill them with its own
  // content, such as an activity's description with its way in: the window is explored again from
  // that row, while such explorations of the list's rows lead somewhere new. Otherwise the row led
  // nowhere new.
  void CountRow(RowRun& run, const Taps& way, const Taps& from) {
    const bool leads_anew = std::ranges::any_of(
        opened_, [&](const std::string& place) { return !run.seen.contains(place); });
    run.seen.insert(opened_.begin(), opened_.end());
    if (leads_anew) {
      run.misses = 0;
      return;
    }
    const std::string kind = KindOf(way.back().path);
    const bool only_windows =
        !opened_.empty() && std::ranges::none_of(opened_, [](const auto& place) {
          return place.starts_with(kSceneMark);
        });
    if (only_windows && variant_misses_[kind] < kRowMisses) {
      Own(way, from, "");
      variants_.emplace(Describe(way), kind);
      waiting_.push_back(way);
      return;
    }
    ++run.misses;
  }

  // A control whose name was tapped in several other windows already and never brought up anything
  // new there, such as a close or help button. A name that one window shares with another by chance
  // is still tried.
  bool IsSpent(const Control& control) const {
    const std::string name = NameOf(control);
    const auto windows = tapped_in_.find(name);
    return !IsTab(control) && windows != tapped_in_.end() &&
           windows->second.size() >= kSpentAfterWindows && !fruitful_names_.contains(name);
  }

  static std::string TabOf(const Taps& state) {
    if (state.empty()) return "";
    const std::string& last = state.back().path;
    const size_t slash = last.rfind('/');
    const std::string name = slash == std::string::npos ? last : last.substr(slash + 1);
    return name.starts_with("tab_") ? name : "";
  }

  static std::vector<std::string> OpenList() {
    const std::set<std::string> names = OpenNames();
    return {names.begin(), names.end()};
  }

  // Taps the last control of the way there, and says whether the windows were left changed.
  bool TryTap(const Taps& way, const Taps& from) {
    const std::set<std::string> open_before = OpenNames();
    const std::string top_before = TopView() ? TopView()->Name() : "";
    const std::string looks_before = Looks();
    const std::set<std::string> reachable_before = ReachablePaths();
    const std::multiset<std::string> notices_before = Notices();
    const int scene_before = Scene::Instance().GetSceneId();
    const bool was_chosen = IsChosen(way.back());
    const int acts_before = role_acts_;
    const bool is_backdrop = IsBackdrop(NodeOf(way.back()));
    const bool is_grey = IsGrey(NodeOf(way.back()));
    lines_logged_ = 0;
    asked_.clear();
    opened_.clear();
    if (!Tap(way.back())) return false;
    if (role_acts_ != acts_before) WaitForWalk();
    if (!IsInGame()) {
      Say(Format("%s: signs out: %s", role_, Describe(way)));
      Restart();
      return true;
    }
    if (IsLoading() || Scene::Instance().GetSceneId() != scene_before) {
      opened_.insert(Format("%s%d", kSceneMark, Scene::Instance().GetSceneId()));
      Visit(way, scene_before, open_before);
      return true;
    }
    for (const std::string& name : OpenNames()) {
      if (!open_before.contains(name)) {
        opened_.insert(name);
        Reach(name, way, from);
      }
    }
    const std::string tab = TabOf(way);
    if (!tab.empty() && TopView() && TopView()->Name() == top_before) {
      Reach(top_before + "." + tab, way, from);
    }
    for (const auto& [module, answered] : asked_) {
      asked_routes_.insert(module);
      if (!answered) unregistered_.try_emplace(module, Format("%s (%s)", Describe(way), role_));
    }
    const bool changed = OpenNames() != open_before;
    // A tap on the map or on a place in a list may send the role walking, and a skill's button
    // casts it: no window shows either.
    const bool acts = role_acts_ != acts_before;
    if (!changed && !is_backdrop && lines_logged_ == 0 && asked_.empty() && !acts &&
        Looks() == looks_before && !SaysMore(notices_before, Notices())) {
      (was_chosen ? chosen_taps_
       : is_grey  ? grey_taps_
                  : dead_taps_)
          .try_emplace(way.back().Text(), Format("%s (%s)", Describe(way), role_));
    }
    // A panel of the window itself, such as a menu, came up over the rest of it, or a fold hid it.
    const bool covers = !changed && ReachablePaths() != reachable_before;
    if (covers && panels_.insert(Describe(way)).second) {
      // A fold of the HUD belongs to no window: each window behind it has its own share.
      Own(way, from, "");
      waiting_.push_back(way);
    }
    if (covers && way.size() == 1) hud_toggles_.push_back(way.back());
    if (!tab.empty()) return true;
    // Closing what the tap opened, or tapping a fold again, is cheaper than playing the way here
    // again.
    if (!changed && !covers) return false;
    if (changed) CloseAllBut(open_before);
    if (covers && IsReachable(way.back())) Tap(way.back());
    return OpenNames() != open_before || ReachablePaths() != reachable_before;
  }

  void Reach(const std::string& name, const Taps& way, const Taps& from) {
    if (!reached_.contains(name)) {
      reached_[name] = Format("%s (%s)", Describe(way), role_);
    }
    // A window or tab that a role before explored to its end is not explored again.
    const std::string face = FaceOf(name);
    if (queued_.contains(face) || finished_.contains(face)) return;
    if (faces_[name] == kFacesPerWindow) return;
    ++faces_[name];
    queued_.insert(face);
    Own(way, from, name.substr(0, name.find('.')));
    if (name.find('.') != std::string::npos) ++tabs_[OwnerOf(way)];
    names_.try_emplace(Describe(way), face);
    waiting_.push_back(way);
  }

  // Reached, but not explored: in a scene of its own, a window's way is not played again.
  void NoteNewWindows(const std::set<std::string>& open_before, const Taps& way) {
    for (const std::string& window : OpenNames()) {
      if (!open_before.contains(window)) {
        reached_.try_emplace(window, Format("%s (%s)", Describe(way), role_));
      }
    }
  }

  bool Tap(const Control& control) {
    if (!control.list.empty() && !IsReachable(control)) BringIntoView(control);
    const std::vector<Node*> nodes = FindShownNodes(control.path);
    if (control.index >= static_cast<int>(nodes.size())) return false;
    const std::optional<Vec2> point = TapPointOf(*nodes[control.index]);
    if (!point) return false;
    --taps_left_;
    driver_.Tap(*point);
    driver_.Wait(kSettleSeconds);
    driver_.WaitFor([] { return !IsLoading(); }, kLoadingPatience);
    return true;
  }

  // Drags the list a page on (`pages` 1) or back (-1) as a finger does, and says whether it moved.
  bool DragList(const std::string& path, int pages) {
    ScrollView* list = ShownList(path);
    if (!list) return false;
    const Rect box =
        list->BoundsOnScreen().Intersection(Stage::Instance().GetGameScene().LocalBounds());
    const auto at = [&](float along, float across) {
      return list->IsVertical()
                 ? Vec2{box.x + box.width * across, box.y + box.height * along}
                 : Vec2{box.x + box.width * (1 - along), box.y + box.height * across};
    };
    const auto inside = [&](Vec2 point) {
      for (const Node* hit = Input::Instance().NodeAt(point); hit; hit = hit->Parent()) {
        if (hit == list) return true;
      }
      return false;
    };
    const float offset_before = list->Offset();
    for (const float across : {0.5F, 0.25F, 0.75F}) {
      const Vec2 near = at(kDragFrom, across);
      const Vec2 far = at(kDragTo, across);
      if (!inside(near) || !inside(far)) continue;
      --taps_left_;
      if (pages > 0) {
        driver_.Drag(near, far, kDragHoldSeconds);
      } else {
        driver_.Drag(far, near, kDragHoldSeconds);
      }
      driver_.WaitFor(
          [&] {
            const ScrollView* moving = ShownList(path);
            return !moving || !moving->IsMoving();
          },
          kScrollPatience);
      const ScrollView* after = ShownList(path);
      return after && std::abs(after->Offset() - offset_before) > 1;
    }
    return false;
  }

  void ToStart(const std::string& list) {
    for (int drags = 0; drags < kPagesPerList && DragList(list, -1); ++drags) {
    }
  }

  // Drags the control's list back to its start, then on a page at a time until the control shows.
  bool BringIntoView(const Control& control) {
    ToStart(control.list);
    for (int drags = 0; drags < kPagesPerList && !IsReachable(control); ++drags) {
      if (!DragList(control.list, 1)) break;
    }
    return IsReachable(control);
  }

  // Brings the list's page into view, from where the page before left it if it still lies there,
  // and says whether that is further than the page before.
  bool TurnTo(const Control& page, std::map<std::string, float>& page_offsets) {
    const ScrollView* list = ShownList(page.path);
    if (!list) return false;
    const auto last = page_offsets.find(page.path);
    const float last_offset = last == page_offsets.end() ? 0 : last->second;
    int drags = 1;
    if (std::abs(list->Offset() - last_offset) > 1) {
      ToStart(page.path);
      drags = page.page;
    }
    for (int i = 0; i < drags; ++i) DragList(page.path, 1);
    list = ShownList(page.path);
    if (!list || list->Offset() <= last_offset + 1) return false;
    page_offsets[page.path] = list->Offset();
    return true;
  }

  // From the HUD with no window open and nothing folded, in the scene where the role began.
  bool Replay(const Taps& state) {
    CloseWindows();
    if (Scene::Instance().GetSceneId() != base_scene_) GoHome();
    UnfoldHud();
    if (CoveredAmong(hud_) > 0) Uncover();
    for (const Control& control : state) {
      if (!Tap(control)) return false;
    }
    return true;
  }

  // Every way begins with the HUD's folds as a scene leaves them, whatever the last way did.
  void UnfoldHud() {
    if (MainuiCtrl::ResetFolds()) driver_.Wait(kSettleSeconds);
  }

  // A panel that no window holds lies over the HUD: a tap on what covers it, or a new start.
  void Uncover() {
    // A fold of the HUD is undone by tapping it again.
    for (const Control& toggle : hud_toggles_) {
      if (CoveredAmong(hud_) == 0) return;
      if (!IsReachable(toggle)) continue;
      const int covered = CoveredAmong(hud_);
      Tap(toggle);
      if (CoveredAmong(hud_) >= covered) Tap(toggle);
    }
    // A tap beside a pop-up puts it away: one covered control after another is tapped through it,
    // since the first may lie under the pop-up itself.
    // One introduction may follow another: each is answered as a player would, by its first
    // control.
    for (int tries = 0; tries < kIntroductions && CoveredAmong(hud_) > 0; ++tries) {
      ViewCore* top = TopView();
      if (!top || top->Name() == kHud || hud_views_.contains(top->Name())) break;
      const std::vector<Control> controls = ControlsOfTopWindow();
      if (controls.empty() || !Tap(controls.front())) top->Dismiss();
      driver_.Wait(kSettleSeconds);
    }
    for (int tries = 0; tries < kUncoverTries && CoveredAmong(hud_) > 0; ++tries) {
      for (const std::string& path : hud_) {
        const Node* node = FindShownNode(path.substr(0, path.find('#')));
        if (!node || TapPointOf(*node)) continue;
        driver_.Tap(node->BoundsOnScreen().Center());
        driver_.Wait(kSettleSeconds);
        CloseWindows();
        if (CoveredAmong(hud_) == 0) return;
      }
    }
    if (CoveredAmong(hud_) == 0) return;
    Say(Format("%s: starts again, since %s", role_, WhatCovers()));
    Restart();
  }

  std::string WhatCovers() const {
    for (const std::string& path : hud_) {
      const Node* node = FindShownNode(path.substr(0, path.find('#')));
      if (!node || TapPointOf(*node)) continue;
      const Node* over = Input::Instance().NodeAt(node->BoundsOnScreen().Center());
      return Format("%s lies over %s", over ? PathOf(*over) : "nothing", path);
    }
    const ViewCore* top = TopView();
    return Format("%s stays in front", top ? top->Name() : "nothing");
  }

  void CloseAllBut(const std::set<std::string>& kept) {
    for (const Handle<ViewCore>& view : OpenViews()) {
      if (!kept.contains(view->Name())) view->Dismiss();
    }
    driver_.Wait(kSettleSeconds);
  }

  void CloseWindows() {
    ViewManager::Instance().CloseAllView();
    CloseAllBut(hud_views_);
  }

  void GoHome() {
    SysMsgCtrl::SendGmCommand("toscene", Format("%d", base_scene_));
    driver_.Wait(kSettleSeconds);
    driver_.WaitFor([] { return !IsLoading(); }, kLoadingPatience);
  }

  // A tap took the role into another scene: it looks for the way out by taps.
  void Visit(const Taps& way, int came_from, const std::set<std::string>& open_before) {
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
      if (!out) out = WayOut(scene, way);
      if (CoveredAmong(hud_) > 0) Uncover();
      if (out) {
        left_scenes_.insert(Format("%s: %s", name, Describe(*out)));
      } else {
        stuck_scenes_.insert(Format("%s, entered by %s (%s)", name, Describe(way), role_));
      }
    }
    if (Scene::Instance().GetSceneId() != base_scene_) GoHome();
  }

  // Taps the scene's own controls, those that the town does not show and that are no door, and the
  // new controls of each window that one brings up, noting what they open. A tap that left the
  // scene is its way out.
  std::optional<Taps> ExploreScene(int scene, const Taps& way_in) {
    const auto left = [scene] { return !IsLoading() && Scene::Instance().GetSceneId() != scene; };
    std::vector<Control> controls = ControlsOfAllWindows();
    std::erase_if(controls, [this](const Control& control) {
      return IsDoor(control) || hud_.contains(control.Text());
    });
    const std::set<std::string> arrived = OpenNames();
    for (size_t i = 0; i < controls.size() && i < kSceneControls && taps_left_ > 0; ++i) {
      const std::set<std::string> reachable_before = ReachablePaths();
      // What several scenes show alike, such as a dungeon's task panel, is tried in the first.
      if (!scene_tried_.insert(controls[i].Text()).second) continue;
      tapped_names_.insert(NameOf(controls[i]));
      if (!Tap(controls[i])) continue;
      if (left()) return Taps{controls[i]};
      Taps way = way_in;
      way.push_back(controls[i]);
      NoteNewWindows(arrived, way);
      if (OpenNames() != arrived) {
        if (std::optional<Taps> out = TryNewControls(scene, way); out) return out;
      }
      CloseAllBut(arrived);
      const bool covers = ReachablePaths() != reachable_before;
      if (covers && IsReachable(controls[i])) Tap(controls[i]);
      UnfoldHud();
    }
    CloseWindows();
    return TapFigures(scene, way_in);
  }

  // The controls of the window in front whose names are new, each tapped once, noting what opens.
  std::optional<Taps> TryNewControls(int scene, const Taps& way) {
    const auto left = [scene] { return !IsLoading() && Scene::Instance().GetSceneId() != scene; };
    const std::set<std::string> open = OpenNames();
    const std::vector<Control> controls = ControlsOfTopWindow();
    int tapped = 0;
    for (const Control& control : controls) {
      if (tapped >= kSceneWindowControls || taps_left_ <= 0 || OpenNames() != open) break;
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

  void WaitForWalk() {
    driver_.WaitFor([] { return IsLoading() || !Scene::Instance().GetMainRole().IsMove(); },
                    kWalkPatience);
    driver_.Wait(kSettleSeconds);
    driver_.WaitFor([] { return !IsLoading(); }, kLoadingPatience);
  }

  // Where on the screen a tap lands on the figure, if anywhere.
  static std::optional<Vec2> TapPointOfFigure(const SceneObj& figure) {
    const RenderUnit& render = HandleRenderUnit();
    const Vec2 feet = render.WorldToScreen(figure.GetRealPos());
    const Size screen = Stage::Instance().ScreenSize();
    for (float lift = 0; lift <= kFigureReach; lift += kFigureStep) {
      for (const float sign : {-1.0F, 1.0F}) {
        const Vec2 point{feet.x, feet.y + sign * lift};
        if (point.x < 0 || point.y < 0 || point.x > screen.width || point.y > screen.height)
          continue;
        if (GetClickObj(render.ScreenToWorld(point)) == &figure) return point;
      }
    }
    return std::nullopt;
  }

  // Taps each figure standing in the scene once, waits for the role to walk up to it, and notes
  // and tries what its talk brings up, such as its shop. A tap that left the scene is its way out.
  std::optional<Taps> TapFigures(int scene, const Taps& way_in) {
    const auto left = [scene] { return !IsLoading() && Scene::Instance().GetSceneId() != scene; };
    std::vector<int> ids;
    for (const Npc& npc : Scene::Instance().GetNpcList()) ids.push_back(npc.GetNpcId());
    if (ids.size() > kSceneNpcs) ids.resize(kSceneNpcs);
    for (const int id : ids) {
      if (taps_left_ <= 0) break;
      const SceneObj* figure = Scene::Instance().GetNpcByNpcId(id);
      if (!figure) continue;
      const std::optional<Vec2> point = TapPointOfFigure(*figure);
      if (!point) continue;
      const std::set<std::string> before = OpenNames();
      const Control tapped{Format("figure %d (%s)", id, figure->GetName())};
      --taps_left_;
      driver_.Tap(*point);
      driver_.Wait(kSettleSeconds);
      WaitForWalk();
      if (left()) return Taps{tapped};
      Taps way = way_in;
      way.push_back(tapped);
      NoteNewWindows(before, way);
      if (OpenNames() != before) {
        if (std::optional<Taps> out = TryNewControls(scene, way); out) return out;
      }
      CloseAllBut(before);
    }
    return std::nullopt;
  }

  // Windows that the scene's controls open on the way are reached too, by `way_in` and the tap.
  std::optional<Taps> WayOut(int scene, const Taps& way_in) {
    const auto left = [scene] { return !IsLoading() && Scene::Instance().GetSceneId() != scene; };
    CloseWindows();
    std::vector<Control> controls = ControlsOfAllWindows();
    // A fold of the HUD may hide the door: each fold is opened in turn until one shows.
    for (const Control& toggle : hud_toggles_) {
      if (std::ranges::any_of(controls, IsDoor)) break;
      if (IsReachable(toggle)) Tap(toggle);
      controls = ControlsOfAllWindows();
    }
    // What looks like a door is tried first; the rest follow, as a player would try them.
    std::ranges::stable_partition(controls, IsDoor);
    for (size_t i = 0; i < controls.size() && i < kWayOutTries; ++i) {
      if (left()) return Taps{};
      const std::set<std::string> open_before = OpenNames();
      const std::set<std::string> reachable_before = ReachablePaths();
      if (!Tap(controls[i])) continue;
      if (left()) return Taps{controls[i]};
      // A menu or fold of the HUD that the tap brought up would hide the doors still to try.
      const bool covers = OpenNames() == open_before && ReachablePaths() != reachable_before;
      Taps way = way_in;
      way.push_back(controls[i]);
      NoteNewWindows(open_before, way);
      // A dialog that asks first: each of its answers in turn, asking again after one closes it.
      const std::vector<Control> answers =
          OpenNames() != open_before ? ControlsOfTopWindow() : std::vector<Control>{};
      for (size_t j = 0; j < answers.size() && j < kConfirmTries; ++j) {
        if (!IsReachable(answers[j]) && !(Tap(controls[i]) && IsReachable(answers[j]))) continue;
        Tap(answers[j]);
        if (left()) return Taps{controls[i], answers[j]};
      }
      CloseWindows();
      if (covers && IsReachable(controls[i])) Tap(controls[i]);
      UnfoldHud();
    }
    return std::nullopt;
  }

  void SayAll(const std::string& heading, const std::set<std::string>& lines) {
    Say(Format("%s %d", heading, static_cast<int>(lines.size())));
    for (const std::string& line : lines) Say("  " + line);
  }

  static void Say(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
  }

 public:
  // Kept while a role plays: what the log and the router hear.
  void Listen(LogLevel level, std::string_view line) {
    if (level >= LogLevel::kInfo) ++lines_logged_;
    if (level == LogLevel::kError) errors_.insert(Format("%s (%s)", line, role_));
  }
  void Heard(const std::string& module, bool answered) { asked_.emplace_back(module, answered); }
  void RoleActs() { ++role_acts_; }

 private:
  Driver& driver_;
  std::string role_;
  int base_scene_ = 0;
  // The controls that the HUD offers when nothing lies over it.
  std::set<std::string> hud_;
  std::set<std::string> hud_views_;
  std::vector<Control> hud_toggles_;
  int taps_left_ = 0;
  int lines_logged_ = 0;
  int role_acts_ = 0;
  Token untasked_;
  std::vector<std::pair<std::string, bool>> asked_;
  // The windows, and the scene, that the last tap brought up.
  std::set<std::string> opened_;
  std::deque<Taps> waiting_;
  // The ways to windows whose controls of names tapped elsewhere wait for a second round.
  std::deque<Taps> repeats_;
  // The ways whose window spent its share of taps before they were explored.
  std::deque<Taps> overflow_;
  // By the way, the window of the HUD that it began with.
  std::map<std::string, std::string> owners_;
  // By that window, the taps its ways took.
  std::map<std::string, int> spent_;
  // By that window, the tabs found within it.
  std::map<std::string, int> tabs_;
  // By the way, the window or tab that it reached.
  std::map<std::string, std::string> names_;
  // The windows and tabs whose every control was tapped, by this role or one before.
  std::set<std::string> finished_;
  // The names of the controls tapped in any window.
  std::set<std::string> tapped_names_;
  // By the name, the windows it was tapped in.
  std::map<std::string, std::set<std::string>> tapped_in_;
  // By the way to a window that a row of a list brought up after an earlier row had, the kind of
  // the row; and by that kind, how many such ways in a row led nowhere new.
  std::map<std::string, std::string> variants_;
  std::map<std::string, int> variant_misses_;
  // Those of them whose tap brought up a window, a panel or a scene not seen before.
  std::set<std::string> fruitful_names_;
  // The controls tried in the scenes entered, which the town does not show.
  std::set<std::string> scene_tried_;
  // The windows, with their tab, whose controls were tapped already.
  std::set<std::string> explored_;
  // By the window in front, the controls tapped already.
  std::set<std::string> tried_;
  std::set<std::string> queued_;
  // By the window, how many of its faces were queued.
  std::map<std::string, int> faces_;
  // The ways to panels that a window shows over itself.
  std::set<std::string> panels_;
  std::map<std::string, std::string> reached_;
  std::set<std::string> asked_routes_;
  // By the control, the first way to it.
  std::map<std::string, std::string> dead_taps_;
  std::map<std::string, std::string> chosen_taps_;
  std::map<std::string, std::string> grey_taps_;
  // By the module, the first way to a control that asks for it.
  std::map<std::string, std::string> unregistered_;
  std::set<int> visited_scenes_;
  std::set<std::string> left_scenes_;
  std::set<std::string> stuck_scenes_;
  std::set<std::string> errors_;
};

}  // namespace

Result<> RunReach(Driver& driver, const ReachLists& lists, const std::vector<ReachRole>& roles,
                  int taps_per_role) {
  Reacher reacher(driver);
  const Token log = AddLogSink(
      [&reacher](LogLevel level, std::string_view line) { reacher.Listen(level, line); });
  const Token routes = RouteRequests().Connect(
      [&reacher](const std::string& module, bool answered) { reacher.Heard(module, answered); });
  const Token walks = GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_MOVE_START,
                                              [&reacher] { reacher.RoleActs(); });
  const Token casts = GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_USE_SKILL,
                                              [&reacher](int) { reacher.RoleActs(); });
  // Left standing for long, the role would go hunting behind the windows.
  const Token stay =
      ActorServices::Instance().idle_hunting_ground.Override([] { return std::nullopt; });
  // The taps are pooled: what a role leaves goes to those after it, and each role keeps some for
  // those after it, which need fewer, as they skip what the roles before explored to its end.
  const int reserve = taps_per_role / 4;
  int pool = taps_per_role * static_cast<int>(roles.size());
  for (size_t i = 0; i < roles.size(); ++i) {
    const int after = static_cast<int>(roles.size() - i - 1);
    const Result<int> played = reacher.Play(roles[i], pool - reserve * after);
    if (!played) return played.GetError();
    pool -= *played;
  }
  return reacher.Report(lists);
}

}  // namespace corvanth
