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

// Past a first row that led nowhere, such as the role's own line among a list's members, the rows
// tried before giving the list up.
constexpr int kRowsAfterIdleFirst = 2;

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

// The taps that the ways from one window of the HUD may take, its pop-ups and their pop-ups
// included, before the other windows have had theirs; what is left of it waits for the last round.
constexpr int kTapsPerWindow = 36;

// And the taps that each tab found within it adds, so that a window of many tabs is explored past
// its tab bar.
constexpr int kTapsPerTab = 8;

// How many of the windows that took the most taps a role's summary names.
constexpr size_t kThirstiest = 12;

// What a control's tap brought up when it was a fold of the HUD or a menu over its window, whose
// offer may differ from one role to the next.
constexpr std::string_view kPanelMark = "a panel";

// A step of a known way that a finger takes on the screen, counted with the crawl's taps.
bool IsTouch(std::string_view step) {
  return step.starts_with("tap ") || step.starts_with("hold ") || step.starts_with("drag ");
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

}  // namespace corvanth
