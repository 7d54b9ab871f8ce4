/*
 * Brings together what `SayFindings` needs: findings, the game's windows and routes, and the
 * checked-in lists. A crawl reports its own findings directly, while `JudgeReach` first reads and
 * unites those that crawls saved to files.
 */
#include <cstdio>

#include "app/script/reacher.h"
#include "base/content.h"
#include "base/files.h"
#include "player/unlock/route_watch.h"

// What the crawler says at the end: what it reached and how, and what fails the check.

namespace corvanth {
namespace {

// Taken from the running program, not from the findings: saved crawls are judged by the windows
// and routes of the process that judges.
ReachGame TheGame() { return {.windows = ScreenScan::AllWindowNames(), .routed = RoutedModules()}; }

ReachListed ReadListed(const ReachLists& lists) {
  const auto reasons = [](const std::filesystem::path& file) {
    const Result<std::string> text =
        ContentRoot({file.parent_path()}).Read(file.filename().string());
    // A list that cannot be read counts as empty, so it excuses nothing.
    return text ? ParseReasons(*text) : std::map<std::string, std::string>{};
  };
  return {.unopened = reasons(lists.unopened_windows), .waiting = reasons(lists.waiting_routes)};
}

}  // namespace

Result<> Reacher::Report(const ReachLists& lists) {
  return SayFindings(found_, TheGame(), ReadListed(lists));
}

Result<> JudgeReach(const ReachLists& lists, const std::vector<std::filesystem::path>& crawls) {
  std::vector<ReachFindings> found;
  for (const std::filesystem::path& file : crawls) {
    const Result<std::string> text = ReadFile(file);
    // One unreadable file stops the judging, as windows that only its crawl reached would
    // otherwise count as unreached.
    if (!text) return Fail("%s: %s", file.string(), text.Message());
    Result<ReachFindings> findings = ParseFindings(*text);
    if (!findings) return Fail("%s: %s", file.string(), findings.Message());
    found.push_back(std::move(*findings));
  }
  return SayFindings(Unite(found), TheGame(), ReadListed(lists));
}

void Reacher::Say(const std::string& line) {
  std::puts(line.c_str());
  std::fflush(stdout);
}

}  // namespace corvanth
