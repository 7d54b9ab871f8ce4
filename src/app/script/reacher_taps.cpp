// The crawl's taps: whether a control is in view and spent, the rows of a kind, the tap itself
// and the replay of a way.
#include "app/script/reacher.h"

#include <algorithm>

#include "app/script/node_query.h"
#include "base/format.h"
#include "features/hud/hud_api.h"
#include "features/login/login_controller.h"
#include "ui/widgets/button.h"
#include "ui/windows/popup_queue.h"
#include "ui/windows/view_core.h"
#include "ui/windows/view_manager.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// Of them, the rows that only fill again a window that the rows before brought up, such as an
// item's tip, each explored apart; past them such a row leads nowhere new.
constexpr int kRefillsPerKind = 6;

// The openers with controls of their own that one window is explored from, such as a menu
// that offers other rows in each list.
constexpr int kFacesPerWindow = 3;

// A name tapped in that many windows to no new end is left for last in the others.
constexpr size_t kSpentAfterWindows = 3;

// A window's name without the names of its controls that tell its faces apart.
std::string PlainName(const std::string& face) { return face.substr(0, face.find('{')); }

bool IsInGame() { return LoginController::TryInstance() && LoginController::Instance().IsInGame(); }

bool SaysMore(const std::multiset<std::string>& before, const std::multiset<std::string>& after) {
  return std::ranges::any_of(
      after, [&](const std::string& words) { return after.count(words) > before.count(words); });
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

// A grey button swallows a tap without acting on it: that it did nothing is no fault.
bool IsGrey(const Node* node) {
  if (!node) return false;
  const auto* button = dynamic_cast<const PushButton*>(node);
  return node->IsGray() || (button && !button->IsEnabled());
}

}  // namespace

bool Reacher::IsInView(const Control& control) {
  if (const std::optional<int> figure = FigureOf(control)) {
    return Scene::Instance().GetNpcByNpcId(*figure) != nullptr;
  }
  return scan_.IsReachable(control) || (!control.list.empty() && drags_.BringIntoView(control));
}

// Drags the list to its next page, and adds what came into view there: the first control of each
// kind not seen yet, and the rows of a list whose rows still lead somewhere new. Then the page
// after it waits, unless the list ended or the page brought nothing.
void Reacher::TurnPage(const Control& page, ListPages& pages,
                       std::map<std::string, RowRun>& row_runs, std::vector<Control>& controls) {
  if (page.page > ListDrags::kPagesPerList || !drags_.TurnTo(page, pages.offsets)) return;
  const std::string inside = page.path + "/";
  bool added = false;
  const ViewCore* top = scan_.Top();
  if (!top) return;
  for (Control control : scan_.ReachableIn(*top)) {
    if (!control.path.starts_with(inside) || !pages.shown.insert(control.Text()).second) continue;
    const std::string kind = KindOf(control.path);
    const auto run = row_runs.find(kind);
    const bool is_new = pages.kinds.insert(kind).second;
    const bool leads =
        run != row_runs.end() && run->second.misses < kRowMisses && run->second.rows < kRowsPerKind;
    if (!is_new && !leads) continue;
    if (leads) ++run->second.rows;
    control.list = page.path;
    control.page = page.page;
    controls.push_back(std::move(control));
    added = true;
  }
  if (added) controls.push_back({page.path, 0, "", page.page + 1, true});
}

// A row that brings up only windows that the rows before brought up may fill them with its own
// content, such as an activity's description with its way in: the window is explored again from
// that row, while such explorations of the list's rows lead somewhere new. Otherwise the row led
// nowhere new.
void Reacher::CountRow(RowRun& run, const Taps& way, const Taps& from) {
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
  if (only_windows && variant_misses_[kind] < kRowMisses && run.refills < kRefillsPerKind) {
    ++run.refills;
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
bool Reacher::IsSpent(const Control& control) const {
  const std::string name = NameOf(control);
  const auto windows = tapped_in_.find(name);
  return !IsTab(control) && windows != tapped_in_.end() &&
         windows->second.size() >= kSpentAfterWindows && !fruitful_names_.contains(name);
}

// A control that a role before tapped in this window, all of whose windows and tabs were explored
// to their end, such as a HUD icon or a hall's button whose page was seen: it waits, like one that
// brought up nothing then, until nothing new is left. A scene is explored once, whoever enters
// it; a panel may offer this role what it did not offer the one before.
bool Reacher::LedOnlyToDone(const std::string& tried) const {
  const auto led = led_to_.find(tried);
  return led != led_to_.end() && std::ranges::all_of(led->second, [&](const std::string& place) {
           return place.starts_with(kSceneMark) || done_.contains(place);
         });
}

// The windows and tabs that the role explored to their end, none of the ways through them left
// waiting, are done for the roles after it.
void Reacher::NoteDone() {
  std::set<std::string> open;
  for (const std::deque<Taps>* queue : {&waiting_, &repeats_, &overflow_, &overflow_later_}) {
    for (const Taps& way : *queue) {
      for (auto end = way.begin() + 1; end <= way.end(); ++end) {
        const auto name = names_.find(Describe(Taps(way.begin(), end)));
        if (name != names_.end()) open.insert(PlainName(name->second));
      }
    }
  }
  for (const auto& [way, face] : names_) {
    if (finished_.contains(face) && !open.contains(PlainName(face))) done_.insert(PlainName(face));
  }
}

// Taps the last control of the way there, and says whether the windows were left changed.
bool Reacher::TryTap(const Taps& way, const Taps& from) {
  const std::set<std::string> open_before = scan_.Names();
  const std::string top_before = scan_.Top() ? scan_.Top()->Name() : "";
  const std::string looks_before = scan_.Looks();
  const std::set<std::string> reachable_before = scan_.ReachablePaths();
  const std::multiset<std::string> notices_before = scan_.Notices();
  const int scene_before = Scene::Instance().GetSceneId();
  const bool was_chosen = IsChosen(way.back());
  const int acts_before = role_acts_;
  const bool is_backdrop = IsBackdrop(scan_.NodeOf(way.back()));
  const bool is_grey = IsGrey(scan_.NodeOf(way.back()));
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
  for (const std::string& name : scan_.Names()) {
    if (!open_before.contains(name)) {
      opened_.insert(name);
      Reach(name, way, from, top_before);
    }
  }
  const std::string tab = TabOf(way);
  if (!tab.empty() && scan_.Top() && scan_.Top()->Name() == top_before) {
    Reach(top_before + "." + tab, way, from, top_before);
  }
  if (const ViewCore* top = scan_.Top()) {
    if (const std::optional<std::string> page = ScreenScan::PageOffTheBar(*top)) {
      Reach(*page, way, from, top_before);
    }
  }
  for (const auto& [module, answered] : asked_) {
    found_.asked_routes.insert(module);
    if (!answered) found_.unregistered.try_emplace(module, Format("%s (%s)", Describe(way), role_));
  }
  const bool changed = scan_.Names() != open_before;
  // A tap on the map or on a place in a list may send the role walking, and a skill's button
  // casts it: no window shows either.
  const bool acts = role_acts_ != acts_before;
  if (!changed && !is_backdrop && lines_logged_ == 0 && asked_.empty() && !acts &&
      scan_.Looks() == looks_before && !SaysMore(notices_before, scan_.Notices())) {
    (was_chosen ? found_.chosen_taps
     : is_grey  ? found_.grey_taps
                : found_.dead_taps)
        .try_emplace(way.back().Text(), Format("%s (%s)", Describe(way), role_));
  }
  // A panel of the window itself, such as a menu, came up over the rest of it, or a fold hid it.
  const bool covers = !changed && scan_.ReachablePaths() != reachable_before;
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
  if (changed) CloseAndMeetHeldPopups(way, open_before);
  if (covers && scan_.IsReachable(way.back())) Tap(way.back());
  return scan_.Names() != open_before || scan_.ReachablePaths() != reachable_before;
}

void Reacher::Reach(const std::string& name, const Taps& way, const Taps& from,
                    std::string_view opener) {
  if (!found_.reached.contains(name)) {
    found_.reached[name] = Format("%s (%s)", Describe(way), role_);
  }
  // A window or tab that a role before explored to its end is not explored again, nor a window
  // of the HUD that another crawl of the role explores.
  const std::string face = FaceOf(name);
  if (queued_.contains(face) || finished_.contains(face)) return;
  if (OwnerOf(from).empty() && !IsOurs(name)) return;
  // A menu offers other entries to each window that opens it: each opener has its own faces.
  const std::string faced =
      face.find('[') == std::string::npos ? name : name + "<" + std::string(opener);
  if (faces_[faced] == kFacesPerWindow) return;
  ++faces_[faced];
  queued_.insert(face);
  Own(way, from, name.substr(0, name.find('.')));
  if (name.find('.') != std::string::npos) ++tabs_[OwnerOf(way)];
  names_.try_emplace(Describe(way), face);
  waiting_.push_back(way);
}

// Crawls of one role side by side share the windows that the HUD opens between them.
bool Reacher::IsOurs(std::string_view window) const { return ShareOf(window, shards_) == shard_; }

// Reached, but not explored: in a scene of its own, a window's way is not played again.
void Reacher::NoteNewWindows(const std::set<std::string>& open_before, const Taps& way) {
  for (const std::string& window : scan_.Names()) {
    if (!open_before.contains(window)) {
      found_.reached.try_emplace(window, Format("%s (%s)", Describe(way), role_));
    }
  }
}

bool Reacher::Tap(const Control& control) {
  if (const std::optional<int> figure = FigureOf(control)) return TapFigure(*figure);
  if (!control.list.empty() && !scan_.IsReachable(control)) drags_.BringIntoView(control);
  const std::vector<Node*> nodes = scan_.Namesakes(control.path);
  if (control.index >= static_cast<int>(nodes.size())) return false;
  const std::optional<Vec2> point = scan_.TapPointOf(*nodes[control.index]);
  if (!point) return false;
  --taps_left_;
  driver_.Tap(*point);
  driver_.Wait(kSettleSeconds);
  driver_.WaitFor([] { return !IsLoading(); }, kLoadingPatience);
  return true;
}

bool Reacher::Replay(const Taps& state) {
  const int taps_before = taps_left_;
  const bool replayed = ReplayFromHud(state);
  replayed_ += taps_before - taps_left_;
  return replayed;
}

// From the HUD with no window open and nothing folded, in the scene where the role began.
bool Reacher::ReplayFromHud(const Taps& state) {
  CloseWindows();
  if (Scene::Instance().GetSceneId() != base_scene_) GoHome();
  UnfoldHud();
  if (CoveredAmong(hud_) > 0) Uncover();
  // An activity's icon goes when the activity ends or its turn moves on: it is opened again.
  if (!state.empty() && !scan_.ShownNode(state.front().path) &&
      hud_.contains(state.front().Text())) {
    OpenActivities();
    CloseWindows();
  }
  for (const Control& control : state) {
    if (Tap(control)) continue;
    const std::optional<Control> group = GroupTabOf(control);
    if (!group || !scan_.IsReachable(*group) || !Tap(*group) || !Tap(control)) return false;
  }
  return true;
}

}  // namespace corvanth
