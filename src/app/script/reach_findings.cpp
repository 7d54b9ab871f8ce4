/*
 * Saves a crawl's findings as tab-separated text, reads them back, unites those of several crawls,
 * and prints and judges the result. Two tables pair a kind's word with a member of
 * `ReachFindings`, and saving, parsing and uniting all go through them, so the three agree on what
 * a finding is. `SayFindings` prints everything first and then returns what `Judge` finds as one
 * error. Nothing is kept between calls: each function works on its arguments alone.
 */
#include "app/script/reach_findings.h"

#include <algorithm>
#include <cstdio>

#include "base/format.h"
#include "base/maths.h"
#include "base/text.h"

namespace corvanth {
namespace {

// Stands apart from the tables below, as its line holds a number and not a name.
constexpr std::string_view kTapsKind = "taps";
constexpr std::string_view kStep = " > ";

using Ways = std::map<std::string, std::string> ReachFindings::*;
using Names = std::set<std::string> ReachFindings::*;

struct WaysKind {
  std::string_view kind;
  Ways ways;
};
struct NamesKind {
  std::string_view kind;
  Names names;
};

// A map of `ReachFindings` without a row here is neither saved nor united. The words are the file
// format: a file saved under another word fails to parse.
constexpr WaysKind kWays[] = {
    {"reached", &ReachFindings::reached},    {"unregistered", &ReachFindings::unregistered},
    {"dead", &ReachFindings::dead_taps},     {"chosen", &ReachFindings::chosen_taps},
    {"grey", &ReachFindings::grey_taps},     {"left", &ReachFindings::left_scenes},
    {"stuck", &ReachFindings::stuck_scenes},
};
constexpr NamesKind kNames[] = {
    {"asked", &ReachFindings::asked_routes},
    {"error", &ReachFindings::errors},
};

// A logged line may hold tabs and line breaks of its own.
std::string Escape(std::string_view text) {
  // The backslash is doubled so that `Unescape` can tell a real tab, written `\t`, from a
  // backslash and a `t` that stood in the text, written `\\t`. No tab or line break is left, so a
  // name never splits its field or line.
  std::string escaped;
  for (const char c : text) {
    if (c == '\\') {
      escaped += "\\\\";
    } else if (c == '\t') {
      escaped += "\\t";
    } else if (c == '\n') {
      escaped += "\\n";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string Unescape(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has nothing to pair with and is kept as it is.
    if (text[i] != '\\' || i + 1 == text.size()) {
      plain += text[i];
      continue;
    }
    // The pair is taken whole, so `\\t` gives a backslash and then `t`, not a tab. A character
    // other than `t` and `n` stands for itself.
    const char next = text[++i];
    plain += next == 't' ? '\t' : next == 'n' ? '\n' : next;
  }
  return plain;
}

// Counts the separators and adds one: `a > b > c` is 3 steps, and an empty way still counts as 1.
size_t StepsOf(std::string_view way) {
  size_t steps = 1;
  for (size_t at = way.find(kStep); at != std::string_view::npos; at = way.find(kStep, at + 1)) {
    ++steps;
  }
  return steps;
}

// The way of fewer taps is the one a reader follows more easily.
void KeepShorter(std::map<std::string, std::string>& ways, const std::string& name,
                 const std::string& way) {
  // `try_emplace` leaves an entry that is there already untouched. Between ways of equal length
  // the one met first stays, so the order of the crawls decides.
  const auto [found, added] = ways.try_emplace(name, way);
  if (!added && StepsOf(way) < StepsOf(found->second)) found->second = way;
}

void Say(const std::string& line) {
  // Flushed line by line, so that what was said is out even if the process ends abruptly later.
  std::puts(line.c_str());
  std::fflush(stdout);
}

void SayAll(const std::string& heading, const std::map<std::string, std::string>& lines,
            std::string_view between) {
  Say(Format("%s %d", heading, static_cast<int>(lines.size())));
  for (const auto& [name, way] : lines) Say(Format("  %s%s%s", name, between, way));
}

}  // namespace

std::string SaveFindings(const ReachFindings& findings) {
  // Written even for 0 taps. The maps and sets are sorted, so equal findings give equal text.
  std::string text = Format("%s\t%d\n", kTapsKind, findings.taps);
  for (const auto& [kind, ways] : kWays) {
    for (const auto& [name, way] : findings.*ways) {
      text += Format("%s\t%s\t%s\n", kind, Escape(name), Escape(way));
    }
  }
  for (const auto& [kind, names] : kNames) {
    for (const std::string& name : findings.*names) {
      text += Format("%s\t%s\n", kind, Escape(name));
    }
  }
  return text;
}

// Lines may come in any order. Counts of several `taps` lines add up, while a name given twice
// keeps its last way, not the shorter one as in `Unite`. Empty text gives empty findings.
Result<ReachFindings> ParseFindings(std::string_view text) {
  ReachFindings findings;
  int number = 0;
  for (const std::string& line : Split(text, "\n")) {
    // Counted before empty lines are skipped, so that they too move the number an error names.
    ++number;
    if (line.empty()) continue;
    const std::vector<std::string> fields = Split(line, "\t");
    const std::string& kind = fields.front();
    if (kind == kTapsKind && fields.size() == 2) {
      const std::optional<int> taps = ParseInt(fields[1]);
      if (!taps) return Fail("line %d: the taps are no number: %s", number, fields[1]);
      findings.taps += *taps;
      continue;
    }
    const WaysKind* ways = FindBy(kWays, &WaysKind::kind, kind);
    if (ways && fields.size() == 3) {
      (findings.*(ways->ways))[Unescape(fields[1])] = Unescape(fields[2]);
      continue;
    }
    const NamesKind* names = FindBy(kNames, &NamesKind::kind, kind);
    if (names && fields.size() == 2) {
      (findings.*(names->names)).insert(Unescape(fields[1]));
      continue;
    }
    // A known kind with the wrong number of fields ends here too, and one such line fails the
    // whole text.
    return Fail("line %d: no finding of that kind or shape: %s", number, line);
  }
  return findings;
}

// Each map is united on its own, so a scene may end up both left and stuck. Taps add up, and no
// crawls give empty findings.
ReachFindings Unite(const std::vector<ReachFindings>& crawls) {
  ReachFindings united;
  for (const ReachFindings& crawl : crawls) {
    united.taps += crawl.taps;
    for (const auto& [kind, ways] : kWays) {
      for (const auto& [name, way] : crawl.*ways) KeepShorter(united.*ways, name, way);
    }
    for (const auto& [kind, names] : kNames) {
      (united.*names).insert((crawl.*names).begin(), (crawl.*names).end());
    }
  }
  return united;
}

// Dead, grey and chosen taps and the scenes left are not looked at here: they are printed but
// never fail the check.
std::vector<std::string> Judge(const ReachFindings& findings, const ReachGame& game,
                               const ReachListed& listed) {
  std::vector<std::string> faults;
  for (const std::string& name : game.windows) {
    if (!findings.reached.contains(name) && !listed.unopened.contains(name)) {
      faults.push_back(name + ": no tap reaches the window");
    }
  }
  for (const auto& [route, way] : findings.unregistered) {
    if (!listed.waiting.contains(route)) faults.push_back("no route: " + route);
  }
  for (const auto& [route, reason] : listed.waiting) {
    if (Contains(game.routed, route)) faults.push_back("answered now, so off the list: " + route);
  }
  // The list of windows only shrinks: a window that taps reach now leaves it, but for one that
  // shows only when something happens to the crawl on the way, which one run meets and another not.
  for (const auto& [name, reason] : listed.unopened) {
    // Only the beginning of the reason counts: `met by chance: a death` keeps its window on the
    // list, reached or not.
    if (findings.reached.contains(name) && !reason.starts_with(kMetByChance)) {
      faults.push_back("reached now, so off the list: " + name);
    }
  }
  for (const auto& [scene, way] : findings.stuck_scenes) {
    faults.push_back("no way out: " + scene + ", " + way);
  }
  for (const std::string& error : findings.errors) faults.push_back("logged: " + error);
  return faults;
}

Result<> SayFindings(const ReachFindings& findings, const ReachGame& game,
                     const ReachListed& listed) {
  const int reached = static_cast<int>(findings.reached.size());
  Say("Reached by taps:");
  for (const auto& [name, way] : findings.reached) Say(Format("  %s: %s", name, way));
  // Whole numbers, rounded down: 30 reached in 400 taps gives 30 * 1000 / 400 = 75. No taps at all
  // gives 0 instead of a division by zero.
  Say(Format("%d windows and tabs reached in %d taps: %d for each 1,000 taps", reached,
             findings.taps, findings.taps == 0 ? 0 : reached * 1000 / findings.taps));
  Say("Windows that no tap reached:");
  for (const std::string& name : game.windows) {
    if (findings.reached.contains(name)) continue;
    const auto reason = listed.unopened.find(name);
    Say(Format("  %s%s", name,
               reason == listed.unopened.end() ? "" : " (listed: " + reason->second + ")"));
  }
  // Also names the windows met by chance, which `Judge` lets pass.
  for (const auto& [name, reason] : listed.unopened) {
    if (findings.reached.contains(name)) Say(Format("  listed, but reached: %s", name));
  }
  Say("Routes that no tap asked for:");
  for (const std::string& module : game.routed) {
    if (!findings.asked_routes.contains(module)) Say("  " + module);
  }
  Say(Format("Taps that did nothing to be seen and logged nothing: %d",
             static_cast<int>(findings.dead_taps.size())));
  for (const auto& [control, way] : findings.dead_taps) Say("  " + way);
  Say(Format("Taps on a tab or switch that was on already: %d",
             static_cast<int>(findings.chosen_taps.size())));
  Say(Format("Taps on a grey button: %d", static_cast<int>(findings.grey_taps.size())));
  Say(Format("Routes that a control asks for and nothing registers: %d",
             static_cast<int>(findings.unregistered.size())));
  for (const auto& [route, way] : findings.unregistered) {
    const auto reason = listed.waiting.find(route);
    Say(Format("  %s, asked by %s%s", route, way,
               reason == listed.waiting.end() ? "" : " (waits for " + reason->second + ")"));
  }
  SayAll("Scenes left by taps:", findings.left_scenes, ": ");
  SayAll("Scenes that taps could not leave:", findings.stuck_scenes, ", entered by ");
  const std::vector<std::string> faults = Judge(findings, game, listed);
  if (faults.empty()) return {};
  // All faults go into one error, a line each, so that one run shows them together.
  return Error{Join(faults, "\n")};
}

std::map<std::string, std::string> ParseReasons(std::string_view text) {
  std::map<std::string, std::string> reasons;
  for (const std::string& whole_line : Split(text, "\n")) {
    const std::string_view line = Trim(whole_line);
    if (line.empty() || line.starts_with('#')) continue;
    // Only the first space divides: `bag opened by a quest` is `bag` with the reason `opened by a
    // quest`. Without a space the whole line is the name, listed with an empty reason. A name
    // given twice keeps its last reason.
    const size_t space = line.find(' ');
    reasons[std::string(line.substr(0, space))] =
        space == std::string_view::npos ? "" : std::string(Trim(line.substr(space)));
  }
  return reasons;
}

}  // namespace corvanth
