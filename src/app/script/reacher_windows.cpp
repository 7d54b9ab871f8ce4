// The crawl's dealings with the screen: the HUD's folds, what covers it, closing windows and
// reading a window's faces and rows.
#include "app/script/reacher.h"

#include <algorithm>

#include "app/script/node_query.h"
#include "base/format.h"
#include "base/text.h"
#include "features/hud/hud_api.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/widgets/button.h"
#include "ui/windows/popup_queue.h"
#include "ui/windows/tap_shield.h"
#include "ui/windows/view_core.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

constexpr int kUncoverTries = 3;

// Pop-ups that the game held back while a window stood, let through one after another.
constexpr int kHeldPopups = 6;

}  // namespace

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
  // The crawl closes them as a player would, and taps on at once.
  if (TapShield* shield = TapShield::TryInstance()) shield->Lift();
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
