#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace corvanth {

// What crawls found, each entry by its name with the way of taps that showed it, so that crawls
// played side by side, in processes of their own, are judged together.
struct ReachFindings {
  int taps = 0;
  // The windows and tabs reached.
  std::map<std::string, std::string> reached;
  // The routes that a tap asked for, and those of them that nothing registers.
  std::set<std::string> asked_routes;
  std::map<std::string, std::string> unregistered;
  // By the control, taps that did nothing to be seen; on a tab or switch that was on already; on
  // a grey button.
  std::map<std::string, std::string> dead_taps;
  std::map<std::string, std::string> chosen_taps;
  std::map<std::string, std::string> grey_taps;
  // By the scene, the way out; and the way in to those that no way out was found from.
  std::map<std::string, std::string> left_scenes;
  std::map<std::string, std::string> stuck_scenes;
  std::set<std::string> errors;
};

// One line a finding, its kind, name and way apart by tabs.
std::string SaveFindings(const ReachFindings& findings);
Result<ReachFindings> ParseFindings(std::string_view text);

// What any of the crawls found, each by the shortest way that one of them took. A scene that one
// crawl could not leave stays stuck, whichever other left it.
ReachFindings Unite(const std::vector<ReachFindings>& crawls);

// The reason of a listed window that shows only when something happens to a crawl (a death, a
// dungeon's stars, a gathering), so that one run meets it and another not: the check neither asks
// for it nor takes it off the list.
inline constexpr std::string_view kMetByChance = "met by chance:";

// The checked-in lists, by the name of each window or route, its reason.
struct ReachListed {
  // Windows that nothing in the game opens, or that the crawl is known not to reach.
  std::map<std::string, std::string> unopened;
  // Routes that a control asks for before the feature that answers them exists.
  std::map<std::string, std::string> waiting;
};
// The windows the game holds and the routes that something answers.
struct ReachGame {
  std::set<std::string> windows;
  std::vector<std::string> routed;
};

// What fails the check: a window neither reached nor listed, a listed window that taps reach now,
// a route that a control asks for and nothing answers unless the list names it, a listed route
// that something answers now, a scene that taps could not leave, and an error logged.
std::vector<std::string> Judge(const ReachFindings& findings, const ReachGame& game,
                               const ReachListed& listed);

// Prints what the crawls found, and says what fails the check.
Result<> SayFindings(const ReachFindings& findings, const ReachGame& game,
                     const ReachListed& listed);

// A list's lines, each a name and then its reason; `#` begins a comment.
std::map<std::string, std::string> ParseReasons(std::string_view text);

}  // namespace corvanth
