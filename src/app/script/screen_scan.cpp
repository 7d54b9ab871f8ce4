#include "app/script/screen_scan.h"

#include <algorithm>
#include <iterator>

#include "app/script/driver.h"
#include "app/script/node_query.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/stage/stage.h"
#include "ui/widgets/joystick.h"
#include "ui/widgets/scroll_view.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/view_core.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

// Rows of a long list repeat one another: only the first few of each kind are tapped.
constexpr int kControlsPerWindow = 48;
// Past them, a crowded window offers those whose names are new.
constexpr int kNewNamesPastCut = 48;
// The HUD, where every way begins, offers each of its icons and buttons.
constexpr int kHudControls = 160;
constexpr std::string_view kHud = "MainuiView";
// The passing notices: a tap that brings up one more has said why it could not act.
constexpr std::string_view kNotices = "SystemHint";

// A picture's name, and how many a surface that reads where a touch lands shows for its pictures
// to be places to tap.
constexpr std::string_view kPicture = "img_";
constexpr size_t kFewestPlaces = 2;

// What a window places a panel of its own in.
constexpr std::string_view kHolder = "ph_";
// Nodes that take touches only to keep them from what lies below, to scroll, or to type into.
constexpr std::string_view kNotControls[] = {"layout_commmon_panel", "tabbar", "scroll_", "edit_",
                                             "chat_list"};

// The node that a control is known by, if the node is one: itself, or, for a panel with no name
// of its own placed in a holder (`ph_`), the holder, which a tap on its middle reaches.
const Node* ControlNamed(const Node& node) {
  if (!node.IsTouchEnabled() || !node.Parent()) return nullptr;
  // A stick is dragged, never tapped.
  if (dynamic_cast<const Joystick*>(&node)) return nullptr;
  const bool is_placed = node.Name().empty() && node.Parent()->Name().starts_with(kHolder);
  const Node* named = is_placed ? node.Parent() : &node;
  if (named->Name().empty() || !named->Parent()) return nullptr;
  const bool is_control = std::ranges::none_of(
      kNotControls, [&](std::string_view prefix) { return named->Name().starts_with(prefix); });
  return is_control ? named : nullptr;
}

void CollectPictures(const Node& node, std::vector<const Node*>& pictures) {
  if (!node.IsVisible()) return;
  if (!node.IsTouchEnabled() && node.Name().starts_with(kPicture)) pictures.push_back(&node);
  for (const auto& child : node.Children()) CollectPictures(*child, pictures);
}

// The places that a surface reading where a touch lands shows, such as the islands of a map: the
// pictures on it that lie on no larger one (a red dot lies on its island), when there are two or
// more. A finger taps each where it shows, and the surface finds which it chose.
std::vector<const Node*> PlacesOn(const Node& surface) {
  std::vector<const Node*> pictures;
  if (!surface.ReadsTouchPoints()) return pictures;
  for (const auto& child : surface.Children()) CollectPictures(*child, pictures);
  const auto area = [](const Node* picture) {
    const Rect box = picture->BoundsOnScreen();
    return box.width * box.height;
  };
  const auto lies_on_larger = [&](const Node* picture) {
    const Vec2 middle = picture->BoundsOnScreen().Center();
    return std::ranges::any_of(pictures, [&](const Node* other) {
      return area(other) > area(picture) && other->BoundsOnScreen().Contains(middle);
    });
  };
  std::vector<const Node*> places;
  std::ranges::copy_if(pictures, std::back_inserter(places),
                       [&](const Node* picture) { return !lies_on_larger(picture); });
  if (places.size() < kFewestPlaces) places.clear();
  return places;
}

void CollectControls(const Node& node, std::vector<const Node*>& controls,
                     const Node* root = nullptr) {
  if (!node.IsVisible()) return;
  if (!root) root = &node;
  const Node* named = &node == root ? nullptr : ControlNamed(node);
  if (named && named != root && std::ranges::find(controls, named) == controls.end()) {
    controls.push_back(named);
    std::ranges::copy(PlacesOn(node), std::back_inserter(controls));
  }
  for (const auto& child : node.Children()) CollectControls(*child, controls, root);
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

void CollectWords(const Node& node, std::multiset<std::string>& words) {
  if (!node.IsVisible()) return;
  if (std::string text = node.ShownText(); !text.empty()) words.insert(std::move(text));
  for (const auto& child : node.Children()) CollectWords(*child, words);
}

// A path of plain names, which the index of names answers; one with a wildcard or words is
// searched for in the tree.
bool IsPlain(std::string_view path) {
  return path.find('"') == std::string_view::npos && path.find('*') == std::string_view::npos;
}

// Whether the names of the node's ancestors hold the steps in their order, as a search down the
// tree meets them; from the nearest up, which finds the same.
bool AncestorsHold(const Node& node, const std::vector<std::string>& steps) {
  size_t left = steps.size() - 1;
  for (const Node* above = node.Parent(); above && left > 0; above = above->Parent()) {
    if (above->IsVisible() && above->Name() == steps[left - 1]) --left;
  }
  return left == 0;
}

}  // namespace

void ScreenScan::Forget() {
  views_.reset();
  names_.reset();
  top_.reset();
  reachable_.clear();
  control_paths_.clear();
  reachable_paths_.reset();
  looks_.reset();
  notices_.reset();
  names_indexed_ = false;
  by_name_.clear();
  namesakes_.clear();
  hits_.reset();
}

void ScreenScan::Refresh() {
  if (frame_ == driver_.Frames()) return;
  Forget();
  frame_ = driver_.Frames();
}

namespace {

std::string PageName(const ViewCore& view, int index) {
  return view.Name() + Format(".page_%d", index);
}

}  // namespace

std::set<std::string> ScreenScan::AllWindowNames() {
  std::set<std::string> names;
  for (const Handle<ViewCore>& view : ViewManager::Instance().AllViews()) {
    if (!view) continue;
    names.insert(view->Name());
    if (const auto* tabbed = dynamic_cast<const TabbedView*>(view.Get())) {
      for (const int page : tabbed->PagesOffTheBar()) names.insert(PageName(*view, page));
    }
  }
  return names;
}

std::optional<std::string> ScreenScan::PageOffTheBar(const ViewCore& view) {
  const auto* tabbed = dynamic_cast<const TabbedView*>(&view);
  if (!tabbed) return std::nullopt;
  const int shown = tabbed->GetShowIndex();
  const std::vector<int> pages = tabbed->PagesOffTheBar();
  if (std::ranges::find(pages, shown) == pages.end()) return std::nullopt;
  return PageName(view, shown);
}

const Node& ScreenScan::RootOf(const ViewCore& view) { return *view.GetRealRootNode(); }

const std::vector<Handle<ViewCore>>& ScreenScan::Views() {
  Refresh();
  if (!views_) {
    views_ = ViewManager::Instance().AllViews();
    std::erase_if(*views_, [](const Handle<ViewCore>& view) {
      return !view || !view->IsOpen() || !view->GetRealRootNode() ||
             !view->GetRealRootNode()->IsVisible();
    });
  }
  return *views_;
}

const std::set<std::string>& ScreenScan::Names() {
  Refresh();
  if (!names_) {
    names_.emplace();
    for (const Handle<ViewCore>& view : Views()) names_->insert(view->Name());
  }
  return *names_;
}

ViewCore* ScreenScan::Top() {
  Refresh();
  if (!top_) {
    std::vector<Handle<ViewCore>> views = Views();
    std::ranges::reverse(views);
    std::ranges::stable_sort(views, std::greater<>(),
                             [](const Handle<ViewCore>& view) { return view->GetLocalZOrder(); });
    top_ = nullptr;
    for (const Handle<ViewCore>& view : views) {
      if (!ReachableIn(*view).empty()) {
        top_ = view.Get();
        break;
      }
    }
  }
  return *top_;
}

const std::vector<Control>& ScreenScan::ReachableIn(const ViewCore& view) {
  Refresh();
  const auto [entry, is_new] = reachable_.try_emplace(&view);
  if (!is_new) return entry->second;
  std::vector<const Node*> nodes;
  CollectControls(*view.GetRealRootNode(), nodes);
  for (const Node* node : nodes) {
    if (!TapPointOf(*node)) continue;
    const std::string path = PathOf(*node);
    const std::vector<Node*>& namesakes = Namesakes(path);
    const auto at = std::ranges::find(namesakes, node);
    if (at == namesakes.end()) continue;
    const ScrollView* list = ListAround(*node);
    entry->second.push_back(
        {path, static_cast<int>(at - namesakes.begin()), list ? PathOf(*list) : std::string()});
  }
  return entry->second;
}

const std::vector<std::string>& ScreenScan::ControlPathsIn(const ViewCore& view) {
  Refresh();
  const auto [entry, is_new] = control_paths_.try_emplace(&view);
  if (!is_new) return entry->second;
  std::vector<const Node*> nodes;
  CollectControls(*view.GetRealRootNode(), nodes);
  for (const Node* node : nodes) entry->second.push_back(PathOf(*node));
  return entry->second;
}

std::vector<Control> ScreenScan::ControlsOf(const ViewCore* view,
                                            const std::set<std::string>* known_names) {
  if (!view) return {};
  std::set<std::string> kinds;
  std::vector<Control> controls;
  for (const Control& control : ReachableIn(*view)) {
    if (kinds.insert(KindOf(control.path)).second) controls.push_back(control);
  }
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

std::vector<Control> ScreenScan::ControlsOfAll() {
  std::vector<Handle<ViewCore>> views = Views();
  std::ranges::stable_sort(views, std::greater<>(),
                           [](const Handle<ViewCore>& view) { return view->GetLocalZOrder(); });
  std::vector<Control> controls;
  for (const Handle<ViewCore>& view : views) {
    for (Control& control : ControlsOf(view.Get())) controls.push_back(std::move(control));
  }
  return controls;
}

const std::set<std::string>& ScreenScan::ReachablePaths() {
  Refresh();
  if (!reachable_paths_) {
    reachable_paths_.emplace();
    for (const Control& control : ControlsOf(Top())) reachable_paths_->insert(control.Text());
  }
  return *reachable_paths_;
}

const std::string& ScreenScan::Looks() {
  Refresh();
  if (!looks_) {
    looks_.emplace();
    for (const Handle<ViewCore>& view : Views()) *looks_ += DescribeTree(*view->GetRealRootNode());
  }
  return *looks_;
}

const std::multiset<std::string>& ScreenScan::Notices() {
  Refresh();
  if (!notices_) {
    notices_.emplace();
    if (const Node* notices = FindShownNode(kNotices)) CollectWords(*notices, *notices_);
  }
  return *notices_;
}

void ScreenScan::IndexNames(Node& node) {
  if (!node.IsVisible()) return;
  if (!node.Name().empty()) by_name_[node.Name()].push_back(&node);
  for (const auto& child : node.Children()) IndexNames(*child);
}

const std::vector<Node*>& ScreenScan::Namesakes(const std::string& path) {
  Refresh();
  if (const auto found = namesakes_.find(path); found != namesakes_.end()) return found->second;
  std::vector<Node*>& namesakes = namesakes_[path];
  if (!IsPlain(path)) {
    namesakes = FindShownNodes(path);
    return namesakes;
  }
  if (!names_indexed_) {
    IndexNames(Stage::Instance().GetGameScene());
    names_indexed_ = true;
  }
  const std::vector<std::string> steps = Split(path, "/");
  if (const auto named = by_name_.find(steps.back()); named != by_name_.end()) {
    std::ranges::copy_if(named->second, std::back_inserter(namesakes),
                         [&](const Node* node) { return AncestorsHold(*node, steps); });
  }
  std::ranges::reverse(namesakes);
  return namesakes;
}

Node* ScreenScan::ShownNode(const std::string& path) {
  const std::vector<Node*>& nodes = Namesakes(path);
  return nodes.empty() ? nullptr : nodes.front();
}

Node* ScreenScan::NodeOf(const Control& control) {
  const std::vector<Node*>& nodes = Namesakes(control.path);
  return control.index < static_cast<int>(nodes.size()) ? nodes[control.index] : nullptr;
}

bool ScreenScan::IsReachable(const Control& control) {
  const Node* node = NodeOf(control);
  return node && TapPointOf(*node);
}

void ScreenScan::MapHits(const Node& node, const Transform& to_parent_space, int clip) {
  if (!node.IsVisible()) return;
  const Transform to_local = node.ToParent().Inverse() * to_parent_space;
  if (node.ClipsChildren() || node.IsTouchEnabled()) {
    const int index = static_cast<int>(hits_->size());
    const int outer = clip;
    if (node.ClipsChildren()) clip = index;
    hits_->push_back({&node, to_local, clip, outer});
  }
  for (const auto& child : node.Children()) MapHits(*child, to_local, clip);
}

bool ScreenScan::IsInsideClips(int clip, Vec2 point) const {
  for (; clip >= 0; clip = (*hits_)[clip].outer_clip) {
    const HitEntry& around = (*hits_)[clip];
    if (!around.node->HitTest(around.to_local.Apply(point))) return false;
  }
  return true;
}

const Node* ScreenScan::NodeAt(Vec2 point) {
  Refresh();
  if (!hits_) {
    hits_.emplace();
    MapHits(Stage::Instance().GetGameScene(), Transform{}, -1);
  }
  // The last drawn takes the touch, unless it lets touches through to what lies below.
  for (auto hit = hits_->rbegin(); hit != hits_->rend(); ++hit) {
    const Node& node = *hit->node;
    if (!node.IsTouchEnabled() || !node.SwallowsTouches()) continue;
    if (node.HitTest(hit->to_local.Apply(point)) && IsInsideClips(hit->clip, point)) return &node;
  }
  return nullptr;
}

bool ScreenScan::IsWindowAt(Vec2 point) {
  const Node* hit = NodeAt(point);
  return hit && std::ranges::any_of(Views(), [&](const Handle<ViewCore>& view) {
           return IsWithin(hit, RootOf(*view));
         });
}

std::optional<Vec2> ScreenScan::TapPointOf(const Node& node) {
  // The middle first; something may lie over it and leave the rest of the node free.
  constexpr Vec2 kTries[] = {{0.5, 0.5}, {0.2, 0.5}, {0.8, 0.5}, {0.5, 0.2}, {0.5, 0.8}};
  const Rect screen = Stage::Instance().GetGameScene().LocalBounds();
  const Rect box = node.BoundsOnScreen();
  for (const Vec2 share : kTries) {
    const Vec2 point = box.Corner() + Vec2{box.width * share.x, box.height * share.y};
    if (!screen.Contains(point)) continue;
    if (TouchReaches(NodeAt(point), node, point)) return point;
  }
  return std::nullopt;
}

ScrollView* ScreenScan::ShownList(const std::string& path) {
  Node* node = ShownNode(path);
  return node ? ListWithin(*node) : nullptr;
}

}  // namespace corvanth
