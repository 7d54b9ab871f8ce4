#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/script/list_drags.h"
#include "app/script/reach_controls.h"
#include "app/script/reach_findings.h"
#include "app/script/reach_runner.h"
#include "app/script/screen_scan.h"
#include "base/log.h"
#include "base/token.h"

namespace corvanth {

class Node;
class ViewCore;

// Plays one role after another from the HUD by taps, breadth first, and keeps what all of them
// reached for the report.
class Reacher {
 public:
  explicit Reacher(Driver& driver)
      : driver_(driver), scan_(driver), drags_(driver, scan_, taps_left_) {}

  // Plays the role in at most that many taps, and says how many it took.
  Result<int> Play(const ReachRole& role, int taps);
  // Plays the way's steps, each by `run`, from the bare HUD, and fails unless they show its window.
  Result<> Follow(const ReachWay& way, const std::function<Result<>(std::string_view)>& run);
  Result<> Report(const ReachLists& lists);
  const ReachFindings& Findings() const { return found_; }

  // Kept while a role plays: what the log and the router hear.
  void Listen(LogLevel level, std::string_view line);
  void Heard(const std::string& module, bool answered) { asked_.emplace_back(module, answered); }
  void RoleActs() { ++role_acts_; }

 private:
  // New controls first; then those whose name was tapped in another window already; last, what
  // a window could not tap within its share.
  enum class Round { kNew, kRepeats, kOverflow };

  // The rows of one kind of a list tapped after its first, which led to a window.
  struct RowRun {
    std::set<std::string> seen;
    int misses = 0;
    int rows = 0;
    int refills = 0;
  };

  // How long a tap is given to show what it does, and a scene change to load.
  static constexpr double kSettleSeconds = 0.25;
  static constexpr double kLoadingPatience = 40;
  // The HUD, where every way begins.
  static constexpr std::string_view kHud = "MainuiView";
  static constexpr std::string_view kSignIn = "LoginView";
  // Rows of one kind after the first are tapped on while each leads somewhere the rows before did
  // not, until that many in a row led nowhere new, and no further than the last.
  static constexpr int kRowMisses = 3;
  static constexpr int kRowsPerKind = 40;
  // At most this many windows in turn are put away to bring the HUD back in front.
  static constexpr int kIntroductions = 12;

  static bool IsLoading();

  // Signing in and the way back to the HUD.
  Result<> Begin(const ReachRole& role);
  void SettleAtHud();
  void Restart();
  void OpenActivities();
  bool Replay(const Taps& state);
  bool ReplayFromHud(const Taps& state);
  void UnfoldHud();
  void Uncover();
  std::string WhatCovers();
  void CloseAllBut(const std::set<std::string>& kept);
  void CloseAndMeetHeldPopups(const Taps& way, const std::set<std::string>& kept);
  void CloseWindows();
  void GoHome();
  int CoveredAmong(const std::set<std::string>& paths);

  // Exploring the windows.
  std::deque<Taps>& QueueOf(Round round);
  std::string OwnerOf(const Taps& state) const;
  void Own(const Taps& way, const Taps& from, std::string_view window);
  void Explore(const Taps& state, Round round);
  void Postpone(const Taps& state, Round round);
  void ExploreWithin(const Taps& state, Round round, const std::function<bool()>& over_share);
  bool IsInView(const Control& control);
  void TurnPage(const Control& page, ListPages& pages, std::map<std::string, RowRun>& row_runs,
                std::vector<Control>& controls);
  std::vector<Control> LaterRowsOf(const ViewCore* view, const Control& first);
  size_t Found() const { return found_.reached.size() + visited_scenes_.size() + panels_.size(); }
  void CountRow(RowRun& run, const Taps& way, const Taps& from);
  bool IsSpent(const Control& control) const;
  bool LedOnlyToDone(const std::string& tried) const;
  void NoteDone();
  std::string FaceOf(const std::string& name);
  std::string MenuEntriesOf(const ViewCore& view);
  bool TryTap(const Taps& way, const Taps& from);
  // The window in front before the tap is the opener of what it brought up.
  void Reach(const std::string& name, const Taps& way, const Taps& from, std::string_view opener);
  bool IsOurs(std::string_view window) const;
  void NoteNewWindows(const std::set<std::string>& open_before, const Taps& way);
  bool Tap(const Control& control);
  bool IsChosen(const Control& control);

  // The scenes of their own that a tap took the role into.
  void Visit(const Taps& way, int came_from, const std::set<std::string>& open_before);
  std::optional<Taps> ExploreScene(int scene, const Taps& way_in);
  std::optional<Taps> TryNewControls(int scene, const Taps& way);
  Taps BringBack(const std::set<std::string>& reachable_before);
  std::optional<Taps> TapFigures(int scene, const Taps& way_in);
  std::optional<Taps> WayOut(int scene, const Taps& way_in);
  std::optional<Taps> WayOutAgain(int scene, const Taps& way_in);
  bool AskAgain(const Control& asker, const Control& answer);
  bool HasLeft(int scene);
  // The figures standing in the town where the role began, each a way from the HUD.
  std::vector<Control> TownFigures();
  bool TapFigure(int npc_id);
  void WaitForWalk();

  void SayThirstiest() const;
  static void Say(const std::string& line);

  Driver& driver_;
  ScreenScan scan_;
  int taps_left_ = 0;
  // The taps of this role that played a way again, back to the window it leads to.
  int replayed_ = 0;
  ListDrags drags_;
  std::string role_;
  // Which of the role's crawls this one is, of how many.
  int shard_ = 0;
  int shards_ = 1;
  int base_scene_ = 0;
  // The controls that the HUD offers when nothing lies over it.
  std::set<std::string> hud_;
  std::set<std::string> hud_views_;
  std::vector<Control> hud_toggles_;
  int lines_logged_ = 0;
  int role_acts_ = 0;
  Token untasked_;
  std::vector<std::pair<std::string, bool>> asked_;
  // The windows, and the scene, that the last tap brought up.
  std::set<std::string> opened_;
  std::deque<Taps> waiting_;
  // The ways to windows whose controls of names tapped elsewhere wait for a second round.
  std::deque<Taps> repeats_;
  // The ways whose window spent its share of taps before they were explored, and those that spent
  // the share that this pass over them gave it.
  std::deque<Taps> overflow_;
  std::deque<Taps> overflow_later_;
  int overflow_pass_ = 0;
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
  // By a control of a window, `window|control`, what its tap brought up in the roles played so
  // far: the windows, tabs, scenes and panels. A fold of the HUD or a menu brings up a panel.
  std::map<std::string, std::set<std::string>> led_to_;
  // The windows and tabs that a role explored to their end, none of their ways left waiting.
  std::set<std::string> done_;
  // The places reached by this role and the roles before it, and the taps all of them took.
  ReachFindings found_;
  // The controls tried in the scenes entered, which the town does not show.
  std::set<std::string> scene_tried_;
  // The windows, with their tab, whose controls were tapped already.
  std::set<std::string> explored_;
  // By the window in front, the controls tapped already.
  std::set<std::string> tried_;
  std::set<std::string> queued_;
  // By the window, how many of its faces were queued; a menu's by the window too that opened it.
  std::map<std::string, int> faces_;
  // The ways to panels that a window shows over itself.
  std::set<std::string> panels_;
  std::set<int> visited_scenes_;
};

}  // namespace corvanth
