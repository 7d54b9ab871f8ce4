#include "app/script/reach_runner.h"

#include <algorithm>

#include "app/script/reacher.h"
#include "base/event_bus.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "player/unlock/route_watch.h"
#include "world/actors/actor_events.h"
#include "world/actors/actor_services.h"

namespace corvanth {
namespace {

// While the reacher plays, it hears the log, the routes asked for and the role's own acts, and the
// role is kept from going hunting behind the windows when left standing for long.
struct Listening {
  explicit Listening(Reacher& reacher)
      : log(AddLogSink(
            [&reacher](LogLevel level, std::string_view line) { reacher.Listen(level, line); })),
        routes(RouteRequests().Connect([&reacher](const std::string& module, bool answered) {
          reacher.Heard(module, answered);
        })),
        walks(GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_MOVE_START,
                                      [&reacher] { reacher.RoleActs(); })),
        casts(GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_USE_SKILL,
                                      [&reacher](int) { reacher.RoleActs(); })),
        stay(ActorServices::Instance().idle_hunting_ground.Override([] { return std::nullopt; })) {}

  Token log;
  Token routes;
  Token walks;
  Token casts;
  Token stay;
};

// The steps that a finger takes, and the waits for what they bring up.
constexpr std::string_view kFingerSteps[] = {"tap",  "hold",  "drag", "key",
                                             "wait", "until", "gone", "type"};

Result<ReachRole> RoleOf(std::string_view words) {
  const size_t colon = words.find(':');
  ReachRole role{.account = std::string(Trim(words.substr(0, colon)))};
  if (colon != std::string_view::npos) {
    const std::optional<int> level = ParseInt(Trim(words.substr(colon + 1)));
    if (!level || *level < 1) return Fail("expected a level after the colon: %s", words);
    role.level = *level;
  }
  if (role.account.empty() || role.account.find(' ') != std::string::npos) {
    return Fail("expected ACCOUNT[:LEVEL]: %s", words);
  }
  return role;
}

// A crawl may be a script's first step, taken while the client still boots.
Result<> AwaitClient(Driver& driver) {
  if (driver.WaitFor([] { return ActorServices::TryInstance() != nullptr; },
                     Driver::kTapPatience)) {
    return {};
  }
  return Fail("the client did not start");
}

Result<> PlayRoles(Driver& driver, Reacher& reacher, const std::vector<ReachRole>& roles,
                   int taps_per_role) {
  if (Result<> started = AwaitClient(driver); !started) return started;
  const Listening listening(reacher);
  // The taps are pooled: what a role leaves goes to those after it, and each role keeps some for
  // those after it, which need fewer, as they skip what the roles before explored to its end.
  const int reserve = taps_per_role / 4;
  int pool = taps_per_role * static_cast<int>(roles.size());
  for (size_t i = 0; i < roles.size(); ++i) {
    const int after = static_cast<int>(roles.size() - i - 1);
    const Result<int> played = reacher.Play(roles[i], pool - reserve * after);
    if (!played) return played.GetError();
    pool -= *played;
  }
  return {};
}

}  // namespace

Result<ReachWay> ParseWay(std::string_view window, std::string_view text) {
  constexpr std::string_view kRole = "role ";
  ReachWay way{.window = std::string(window)};
  bool has_role = false;
  int number = 0;
  for (const std::string& whole_line : Split(text, "\n")) {
    ++number;
    const std::string_view line = Trim(whole_line);
    if (line.empty() || line.starts_with('#')) continue;
    if (!has_role) {
      if (!line.starts_with(kRole)) return Fail("line %d: expected role ACCOUNT[:LEVEL]", number);
      Result<ReachRole> role = RoleOf(line.substr(kRole.size()));
      if (!role) return Fail("line %d: %s", number, role.Message());
      way.role = std::move(*role);
      has_role = true;
      continue;
    }
    const std::string_view name = line.substr(0, line.find(' '));
    if (std::ranges::find(kFingerSteps, name) == std::end(kFingerSteps)) {
      return Fail("line %d: %s is not a finger's step", number, name);
    }
    way.steps.emplace_back(line);
  }
  if (way.steps.empty()) return Fail("the way to %s holds no steps", window);
  return way;
}

Result<> RunReach(Driver& driver, const ReachLists& lists, const std::vector<ReachRole>& roles,
                  int taps_per_role) {
  Reacher reacher(driver);
  if (Result<> played = PlayRoles(driver, reacher, roles, taps_per_role); !played) return played;
  return reacher.Report(lists);
}

Result<> RunReachSaving(Driver& driver, const std::filesystem::path& findings,
                        const std::vector<ReachRole>& roles, int taps_per_role) {
  Reacher reacher(driver);
  if (Result<> played = PlayRoles(driver, reacher, roles, taps_per_role); !played) return played;
  return WriteFileAtomically(findings, SaveFindings(reacher.Findings()));
}

Result<> RunWaysSaving(Driver& driver, const std::filesystem::path& findings,
                       const std::vector<ReachWay>& ways,
                       const std::function<Result<>(std::string_view)>& run) {
  if (Result<> started = AwaitClient(driver); !started) return started;
  Reacher reacher(driver);
  {
    const Listening listening(reacher);
    for (const ReachWay& way : ways) {
      if (Result<> followed = reacher.Follow(way, run); !followed) return followed;
    }
  }
  return WriteFileAtomically(findings, SaveFindings(reacher.Findings()));
}

}  // namespace corvanth
