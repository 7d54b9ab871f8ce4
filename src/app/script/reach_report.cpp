#include <cstdio>

#include "app/script/reacher.h"
#include "base/content.h"
#include "base/format.h"
#include "base/maths.h"
#include "base/text.h"
#include "player/unlock/route_watch.h"

// What the crawler says at the end: what it reached and how, and what fails the check.

namespace corvanth {
namespace {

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

}  // namespace

Result<> Reacher::Report(const ReachLists& lists) {
  const std::map<std::string, std::string> unopened = ReadReasons(lists.unopened_windows);
  const std::map<std::string, std::string> waiting = ReadReasons(lists.waiting_routes);
  std::vector<std::string> faults;
  Say("Reached by taps:");
  for (const auto& [name, way] : reached_) Say(Format("  %s: %s", name, way));
  Say(Format("%d windows and tabs reached in %d taps: %d for each 1,000 taps",
             static_cast<int>(reached_.size()), taps_played_,
             taps_played_ == 0 ? 0 : static_cast<int>(reached_.size() * 1000 / taps_played_)));
  Say("Windows that no tap reached:");
  const std::set<std::string> windows = ScreenScan::AllWindowNames();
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

void Reacher::SayAll(const std::string& heading, const std::set<std::string>& lines) {
  Say(Format("%s %d", heading, static_cast<int>(lines.size())));
  for (const std::string& line : lines) Say("  " + line);
}

void Reacher::Say(const std::string& line) {
  std::puts(line.c_str());
  std::fflush(stdout);
}

}  // namespace corvanth
