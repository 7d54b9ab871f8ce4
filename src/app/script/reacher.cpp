#include "app/script/reacher.h"

#include <algorithm>

#include "app/script/enter_step.h"
#include "app/script/node_query.h"
#include "base/content.h"
#include "base/format.h"
#include "base/maths.h"
#include "base/text.h"
#include "features/guidance/tasks/task_guide.h"
#include "features/hud/hud_api.h"
#include "features/login/login_controller.h"
#include "framework/restart.h"
#include "protocol/activity_type.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/widgets/button.h"
#include "ui/windows/popup_queue.h"
#include "ui/windows/view_core.h"
#include "ui/windows/view_manager.h"
#include "world/actors/main_role.h"
#include "world/scene/map_loading.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// Rows of one kind after the first are tapped on while each leads somewhere the rows before did
// not, until that many in a row led nowhere new, and no further than the last.
constexpr int kRowMisses = 3;
constexpr int kRowsPerKind = 40;
// Of them, the rows that only fill again a window that the rows before brought up, such as an
// item's tip, each explored apart; past them such a row leads nowhere new.
constexpr int kRefillsPerKind = 6;
// Past a first row that led nowhere, such as the role's own line among a list's members, the rows
// tried before giving the list up.
constexpr int kRowsAfterIdleFirst = 2;
// The openers with controls of their own that one window is explored from, such as a menu
// that offers other rows in each list.
constexpr int kFacesPerWindow = 3;
// The activities held in scenes of their own, opened at the start so that their icons stand to
// be tapped, whatever the hour.
constexpr int kSceneActivities[] = {
    ACTIVITY_TYPE::ZHUXIE,         ACTIVITY_TYPE::CHAOSWAR,          ACTIVITY_TYPE::HOTSPRING,
    ACTIVITY_TYPE::GONGCHENGZHAN,  ACTIVITY_TYPE::ACTIVITY_PAOKU,    ACTIVITY_TYPE::KF_ANSWER,
    ACTIVITY_TYPE::KF_GUILDBATTLE, ACTIVITY_TYPE::HUANGCHENGHUIZHAN,
};
// Seconds that a new role may need before the HUD stays in front, and for how long it must.
constexpr int kOpeningRounds = 150;
constexpr int kCalmRounds = 45;
constexpr int kQuickCalmRounds = 2;
constexpr double kLevelSeconds = 2;
constexpr int kUncoverTries = 3;
constexpr int kIntroductions = 12;
// Pop-ups that the game held back while a window stood, let through one after another.
constexpr int kHeldPopups = 6;
// The taps that the ways from one window of the HUD may take, its pop-ups and their pop-ups
// included, before the other windows have had theirs; what is left of it waits for the last round.
constexpr int kTapsPerWindow = 36;
// And the taps that each tab found within it adds, so that a window of many tabs is explored past
// its tab bar.
constexpr int kTapsPerTab = 8;
// How many of the windows that took the most taps a role's summary names.
constexpr size_t kThirstiest = 12;
// A name tapped in that many windows to no new end is left for last in the others.
constexpr size_t kSpentAfterWindows = 3;
// What a control's tap brought up when it was a fold of the HUD or a menu over its window, whose
// offer may differ from one role to the next.
constexpr std::string_view kPanelMark = "a panel";

// A window's name without the names of its controls that tell its faces apart.
std::string PlainName(const std::string& face) { return face.substr(0, face.find('{')); }

// A step of a known way that a finger takes on the screen, counted with the crawl's taps.
bool IsTouch(std::string_view step) {
  return step.starts_with("tap ") || step.starts_with("hold ") || step.starts_with("drag ");
}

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

// A scene that loads, or a hop to another server, which shows the sign-in screen's loading face
// over the HUD until the role stands in the world again.
bool Reacher::IsLoading() {
  if (!Scene::Instance().HasMainRole() || MapLoading::Instance().IsOpen()) return true;
  return std::ranges::any_of(ViewManager::Instance().AllViews(), [](const Handle<ViewCore>& view) {
    return view && view->IsOpen() && view->Name() == kSignIn && view->GetRealRootNode() &&
           view->GetRealRootNode()->IsVisible();
  });
}

// Plays the role in at most that many taps, and says how many it took.
Result<int> Reacher::Play(const ReachRole& role, int taps) {
  role_ = role.account;
  shard_ = role.shard;
  shards_ = std::max(role.shards, 1);
  if (Result<> entered = Begin(role); !entered) return entered.GetError();
  SettleAtHud();
  Say(Format("%s: the HUD offers %d controls", role_, static_cast<int>(hud_.size())));
  taps_left_ = taps;
  const long frames_before = driver_.Frames();
  replayed_ = 0;
  const size_t reached_before = found_.reached.size();
  waiting_ = {Taps{}};
  repeats_.clear();
  overflow_.clear();
  overflow_later_.clear();
  overflow_pass_ = 0;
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
  // has had its own; then each is given one share more in turn, as long as taps are left.
  while (taps_left_ > 0) {
    if (waiting_.empty() && repeats_.empty() && overflow_.empty()) {
      if (overflow_later_.empty()) break;
      std::swap(overflow_, overflow_later_);
      ++overflow_pass_;
    }
    const Round round = !waiting_.empty()   ? Round::kNew
                        : !repeats_.empty() ? Round::kRepeats
                                            : Round::kOverflow;
    std::deque<Taps>& queue = QueueOf(round);
    const Taps state = std::move(queue.front());
    queue.pop_front();
    Explore(state, round);
  }
  NoteDone();
  found_.taps += taps - taps_left_;
  SayThirstiest();
  Say(Format(
      "%s: %d taps (%d of them playing ways again) in %d frames, %d windows and tabs "
      "reached anew, %d left to explore, %d to explore again, %d past their share",
      role_, taps - taps_left_, replayed_, static_cast<int>(driver_.Frames() - frames_before),
      static_cast<int>(found_.reached.size() - reached_before), static_cast<int>(waiting_.size()),
      static_cast<int>(repeats_.size()),
      static_cast<int>(overflow_.size() + overflow_later_.size())));
  return taps - taps_left_;
}

// Puts away what the role's arrival left open, and notes what the bare HUD offers.
void Reacher::SettleAtHud() {
  base_scene_ = Scene::Instance().GetSceneId();
  ViewManager::Instance().CloseAllView();
  driver_.Wait(kSettleSeconds);
  // What stays: the HUD, and what offers a finger nothing, such as a gathering's progress bar.
  // A dialogue that waits for an answer is closed with the rest.
  hud_views_.clear();
  for (const Handle<ViewCore>& view : scan_.Views()) {
    const bool inert = !view->IsDismissible() && scan_.ReachableIn(*view).empty();
    if (view->Name() == kHud || inert) hud_views_.insert(view->Name());
  }
  CloseWindows();
  UnfoldHud();
  // A pop-up that came up as the role settled, such as what its new level opened, is answered as
  // a player would, by its first control, before the HUD's controls are counted.
  for (int tries = 0; tries < kIntroductions && scan_.Top() && scan_.Top()->Name() != kHud;
       ++tries) {
    ViewCore* top = scan_.Top();
    if (PopupQueue::IsPopup(*top)) {
      found_.reached.try_emplace(top->Name(), Format("met on arrival (%s)", role_));
    }
    const std::vector<Control> controls = scan_.ControlsOf(top);
    if (controls.empty() || !Tap(controls.front())) top->Dismiss();
    driver_.Wait(kSettleSeconds);
    CloseWindows();
  }
  hud_ = scan_.ReachablePaths();
}

// Plays a checked-in way of taps from the bare HUD, the role begun as a crawl's is, and notes
// each window that a step of it brought up.
Result<> Reacher::Follow(const ReachWay& way,
                         const std::function<Result<>(std::string_view)>& run) {
  role_ = way.role.account;
  shard_ = 0;
  shards_ = 1;
  if (Result<> entered = Begin(way.role); !entered) return entered;
  SettleAtHud();
  Taps steps;
  for (const std::string& step : way.steps) {
    const std::set<std::string> open_before = scan_.Names();
    if (Result<> done = run(step); !done) {
      return Fail("the way to %s stopped at \"%s\": %s", way.window, step, done.Message());
    }
    // As after a crawl's tap, a scene's loading is waited out before what shows is noted.
    driver_.WaitFor([] { return !IsLoading(); }, kLoadingPatience);
    steps.push_back(Control{step});
    NoteNewWindows(open_before, steps);
    if (IsTouch(step)) ++found_.taps;
  }
  if (!found_.reached.contains(way.window)) {
    return Fail("the way to %s ended without showing it", way.window);
  }
  return {};
}

// The windows of the HUD whose ways took the most taps, with their counts.
void Reacher::SayThirstiest() const {
  std::vector<std::pair<int, std::string>> spent;
  for (const auto& [window, taps] : spent_) spent.emplace_back(taps, window);
  std::ranges::sort(spent, std::greater<>());
  if (spent.size() > kThirstiest) spent.resize(kThirstiest);
  std::vector<std::string> lines;
  for (const auto& [taps, window] : spent) lines.push_back(Format("%s %d", window, taps));
  Say(Format("%s: most taps went to %s", role_, Join(lines, ", ")));
}

Result<> Reacher::Begin(const ReachRole& role) {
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
    ViewCore* top = scan_.Top();
    calm = top && top->Name() == kHud ? calm + 1 : 0;
    if (calm > 0 || !top) continue;
    calm_needed = kCalmRounds;
    const std::vector<Control> controls = scan_.ControlsOf(scan_.Top());
    if (controls.empty() || !Tap(controls.front())) top->Dismiss();
  }
  OpenActivities();
  // Left alone, a role plays its tasks, and walks back to the NPC whose dialogue was closed.
  untasked_ = TaskGuide::Instance().attention_holders.Add([] { return true; });
  return {};
}

// The halls run only at their hours: they are opened now, so that their icons stand to be
// tapped. The entry windows that their opening brings up are closed with the rest.
void Reacher::OpenActivities() {
  SysMsgCtrl::SendGmCommand("activityopen", "halls");
  for (const int type : kSceneActivities) {
    SysMsgCtrl::SendGmCommand("activityopen", Format("%d", type));
  }
  driver_.Wait(kLevelSeconds);
}

std::deque<Taps>& Reacher::QueueOf(Round round) {
  if (round == Round::kNew) return waiting_;
  return round == Round::kRepeats ? repeats_ : overflow_;
}

// The window of the HUD that a way began with, whose share its taps come from; none for the
// HUD itself and its folds.
std::string Reacher::OwnerOf(const Taps& state) const {
  const auto found = owners_.find(Describe(state));
  return found == owners_.end() ? "" : found->second;
}

// A way found while exploring `from` belongs to the same window, or begins one of its own.
void Reacher::Own(const Taps& way, const Taps& from, std::string_view window) {
  const std::string owner = OwnerOf(from);
  owners_.try_emplace(Describe(way), owner.empty() ? std::string(window) : owner);
}

// Signs in again, and puts away what the sign-in and the activities' openings brought up, so
// that the ways still to play begin at the HUD as before.
void Reacher::Restart() {
  if (Result<> entered = Begin({role_}); !entered) found_.errors.insert(entered.Message());
  CloseWindows();
  UnfoldHud();
}

// Taps the controls of the window that the way leads to; past the first round, it taps also
// those whose name was tapped in another window already, which are otherwise left for later.
void Reacher::Explore(const Taps& state, Round round) {
  const std::string owner = OwnerOf(state);
  const int taps_before = taps_left_;
  const int replayed_before = replayed_;
  // The taps that play the way again, back to the window, are the price of its depth: its share
  // counts only the taps on controls of its own, so that a window deep down is explored as far.
  const auto spent = [&] { return taps_before - taps_left_ - (replayed_ - replayed_before); };
  // The first pass over the windows past their share gives each a second share, the next a third.
  const int shares = round == Round::kOverflow ? overflow_pass_ + 2 : 1;
  const auto over_share = [&] {
    return !owner.empty() &&
           spent_[owner] + spent() >= shares * (kTapsPerWindow + kTapsPerTab * tabs_[owner]);
  };
  if (over_share()) return Postpone(state, round);
  ExploreWithin(state, round, over_share);
  spent_[owner] += spent();
}

// A way whose window spent its share waits for the window's next one.
void Reacher::Postpone(const Taps& state, Round round) {
  (round == Round::kOverflow ? overflow_later_ : overflow_).push_back(state);
}

void Reacher::ExploreWithin(const Taps& state, Round round,
                            const std::function<bool()>& over_share) {
  const bool repeats = round != Round::kNew;
  const std::string way = Describe(state);
  const auto variant = variants_.find(way);
  const bool is_variant = variant != variants_.end();
  if (is_variant && variant_misses_[variant->second] >= kRowMisses) return;
  if (!Replay(state)) return;
  const std::string top = scan_.Top() ? scan_.Top()->Name() : "";
  const std::string panel = panels_.contains(way) ? state.back().Text() : "";
  const std::vector<std::string> key = {
      FaceOf(top),
      Join(std::vector<std::string>(scan_.Names().begin(), scan_.Names().end()), ","),
      TabOf(state),
      panel,
      Format("%d.%d", static_cast<int>(round), round == Round::kOverflow ? overflow_pass_ : 0),
      is_variant ? way : ""};
  if (!explored_.insert(Join(key, "|")).second) return;
  // A row's own filling of a window that an earlier row brought up is tried apart from it, and so
  // is each menu: its numbered entries do other things in each.
  const std::string entries = scan_.Top() ? MenuEntriesOf(*scan_.Top()) : "";
  const std::string window = entries.empty() ? top : top + "[" + entries + "]";
  const std::string tried_in = is_variant ? window + "|" + way + "|" : window + "|";
  const size_t found_before = Found();
  // Whether the window is as the way there left it, so that a control out of reach is gone.
  bool fresh = true;
  bool deferred = false;
  std::vector<Control> controls = scan_.ControlsOf(scan_.Top(), &tapped_names_);
  // By the kind of a row that led to a window, where its rows led and how many in a row did not
  // lead anywhere new.
  std::map<std::string, RowRun> row_runs;
  ListPages pages(scan_, scan_.Top());
  if (!is_variant) {
    for (const std::string& list : pages.lists) controls.push_back({list, 0, "", 1, true});
  }
  if (state.empty()) std::ranges::move(TownFigures(), std::back_inserter(controls));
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
      if (!scan_.ShownList(control.path)) {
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
      // What it has not tapped yet waits for the window's next share.
      Postpone(state, round);
      return;
    }
    // Of a row's filling, only what led somewhere new elsewhere is tried.
    if (is_variant && !fruitful_names_.contains(NameOf(control))) continue;
    const std::string tried = tried_in + control.Text();
    if (!repeats && !is_later_row && !tried_.contains(tried) &&
        (IsSpent(control) || LedOnlyToDone(tried))) {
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
    if (!tried_.insert(tried).second) continue;
    tapped_names_.insert(NameOf(control));
    tapped_in_[NameOf(control)].insert(top);
    Taps next = state;
    next.push_back(control);
    fresh = false;
    const size_t found = Found();
    const bool changed = TryTap(next, state);
    if (Found() > found) fruitful_names_.insert(NameOf(control));
    std::set<std::string>& led = led_to_[tried];
    led.insert(opened_.begin(), opened_.end());
    if (const std::string tab = TabOf(next); !tab.empty()) led.insert(top + "." + tab);
    if (panels_.contains(Describe(next))) led.insert(std::string(kPanelMark));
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
      for (Control& row : LaterRowsOf(scan_.Top(), control)) {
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

// Every way begins with the HUD's folds as a scene leaves them, whatever the last way did.
void Reacher::UnfoldHud() {
  if (!hud::ResetFolds()) return;
  scan_.Forget();
  driver_.Wait(kSettleSeconds);
}

// A panel that no window holds lies over the HUD: a tap on what covers it, or a new start.
void Reacher::Uncover() {
  // A fold of the HUD is undone by tapping it again.
  for (const Control& toggle : hud_toggles_) {
    if (CoveredAmong(hud_) == 0) return;
    if (!scan_.IsReachable(toggle)) continue;
    const int covered = CoveredAmong(hud_);
    Tap(toggle);
    if (CoveredAmong(hud_) >= covered) Tap(toggle);
  }
  // A tap beside a pop-up puts it away: one covered control after another is tapped through it,
  // since the first may lie under the pop-up itself.
  // One introduction may follow another: each is answered as a player would, by its first
  // control.
  for (int tries = 0; tries < kIntroductions && CoveredAmong(hud_) > 0; ++tries) {
    ViewCore* top = scan_.Top();
    if (!top || top->Name() == kHud || hud_views_.contains(top->Name())) break;
    const std::vector<Control> controls = scan_.ControlsOf(scan_.Top());
    if (controls.empty() || !Tap(controls.front())) top->Dismiss();
    driver_.Wait(kSettleSeconds);
  }
  for (int tries = 0; tries < kUncoverTries && CoveredAmong(hud_) > 0; ++tries) {
    for (const std::string& path : hud_) {
      const Node* node = scan_.ShownNode(path.substr(0, path.find('#')));
      if (!node || scan_.TapPointOf(*node)) continue;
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

std::string Reacher::WhatCovers() {
  for (const std::string& path : hud_) {
    const Node* node = scan_.ShownNode(path.substr(0, path.find('#')));
    if (!node || scan_.TapPointOf(*node)) continue;
    const Node* over = scan_.NodeAt(node->BoundsOnScreen().Center());
    return Format("%s lies over %s", over ? PathOf(*over) : "nothing", path);
  }
  const ViewCore* top = scan_.Top();
  return Format("%s stays in front", top ? top->Name() : "nothing");
}

void Reacher::CloseAllBut(const std::set<std::string>& kept) {
  const std::vector<Handle<ViewCore>> views = scan_.Views();
  for (const Handle<ViewCore>& view : views) {
    if (view && !kept.contains(view->Name())) view->Dismiss();
  }
  scan_.Forget();
  driver_.Wait(kSettleSeconds);
}

// What the game holds back while the player has a window up, such as the notice of an item that
// the window paid out, comes up once it is closed: reached by the way, and put away in its turn.
void Reacher::CloseAndMeetHeldPopups(const Taps& way, const std::set<std::string>& kept) {
  CloseAllBut(kept);
  for (int turn = 0; turn < kHeldPopups; ++turn) {
    bool met = false;
    for (const Handle<ViewCore>& view : scan_.Views()) {
      if (!view || kept.contains(view->Name()) || !PopupQueue::IsPopup(*view)) continue;
      found_.reached.try_emplace(
          view->Name(), Format("%s, then closing what it opened (%s)", Describe(way), role_));
      met = true;
    }
    if (!met) return;
    CloseAllBut(kept);
  }
}

// Every window, and the pop-ups that the game lets through one after another once they are gone.
void Reacher::CloseWindows() {
  for (int turn = 0; turn <= kHeldPopups; ++turn) {
    ViewManager::Instance().CloseAllView();
    scan_.Forget();
    CloseAllBut(hud_views_);
    if (std::ranges::none_of(scan_.Views(), [](const Handle<ViewCore>& view) {
          return view && PopupQueue::IsPopup(*view);
        })) {
      return;
    }
  }
}

void Reacher::GoHome() {
  SysMsgCtrl::SendGmCommand("toscene", Format("%d", base_scene_));
  driver_.Wait(kSettleSeconds);
  driver_.WaitFor([] { return !IsLoading(); }, kLoadingPatience);
}

// Kept while a role plays: what the log and the router hear.
void Reacher::Listen(LogLevel level, std::string_view line) {
  if (level >= LogLevel::kInfo) ++lines_logged_;
  if (level == LogLevel::kError) found_.errors.insert(Format("%s (%s)", line, role_));
}

// A tab or a switch that is on already: tapping it again is not meant to change anything.
bool Reacher::IsChosen(const Control& control) {
  const auto* toggle = dynamic_cast<const ToggleButton*>(scan_.NodeOf(control));
  return toggle && toggle->IsOn();
}

// How many of the controls are still there but out of a finger's reach.
int Reacher::CoveredAmong(const std::set<std::string>& paths) {
  const std::set<std::string>& reachable = scan_.ReachablePaths();
  int covered = 0;
  for (const std::string& path : paths) {
    const std::string bare = path.substr(0, path.find('#'));
    if (!reachable.contains(path) && scan_.ShownNode(bare)) ++covered;
  }
  return covered;
}

// A window by its name and the names of its controls: opened by another opener, a window such as
// a menu may offer rows that it never offered before, and is explored anew. A tab is its name.
std::string Reacher::FaceOf(const std::string& name) {
  if (name.find('.') != std::string::npos) return name;
  for (const Handle<ViewCore>& view : scan_.Views()) {
    if (view->Name() != name) continue;
    std::set<std::string> names;
    for (const std::string& path : scan_.ControlPathsIn(*view)) names.insert(NameOf({path}));
    const std::string entries = MenuEntriesOf(*view);
    return name + "{" + Join(std::vector<std::string>(names.begin(), names.end()), ",") + "}" +
           (entries.empty() ? "" : "[" + entries + "]");
  }
  return name;
}

// The words of a menu's entries, when every control of the window is one: the code that builds a
// menu numbers its entries, `btn_menu_3`, whatever they do, so two menus of as many entries
// differ only by their words, such as a member's menu and the guild leader's management menu.
std::string Reacher::MenuEntriesOf(const ViewCore& view) {
  std::set<std::string> stems;
  std::vector<std::string> words;
  for (const std::string& path : scan_.ControlPathsIn(view)) {
    const std::string name = NameOf({path});
    const size_t cut = name.rfind('_');
    if (IsTab({path}) || cut == std::string::npos || !ParseInt(name.substr(cut + 1))) return "";
    stems.insert(name.substr(0, cut));
    const Node* node = scan_.ShownNode(path.substr(0, path.find('#')));
    words.push_back(node ? ShownTextOf(*node) : "");
  }
  return stems.size() == 1 && words.size() > 1 ? Join(words, ",") : "";
}

// The rows of the window after the one given that hold a control of its kind, in their order.
std::vector<Control> Reacher::LaterRowsOf(const ViewCore* view, const Control& first) {
  if (!view) return {};
  const std::string kind = KindOf(first.path);
  std::vector<Control> rows;
  for (const Control& control : scan_.ReachableIn(*view)) {
    if (control.path != first.path && KindOf(control.path) == kind) rows.push_back(control);
  }
  if (rows.size() > kRowsPerKind) rows.resize(kRowsPerKind);
  return rows;
}

}  // namespace corvanth
