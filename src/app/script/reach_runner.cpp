#include "app/script/reach_runner.h"

#include "app/script/reacher.h"
#include "base/event_bus.h"
#include "base/files.h"
#include "base/log.h"
#include "player/unlock/route_watch.h"
#include "world/actors/actor_events.h"
#include "world/actors/actor_services.h"

namespace corvanth {
namespace {

Result<> PlayRoles(Reacher& reacher, const std::vector<ReachRole>& roles, int taps_per_role) {
  const Token log = AddLogSink(
      [&reacher](LogLevel level, std::string_view line) { reacher.Listen(level, line); });
  const Token routes = RouteRequests().Connect(
      [&reacher](const std::string& module, bool answered) { reacher.Heard(module, answered); });
  const Token walks = GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_MOVE_START,
                                              [&reacher] { reacher.RoleActs(); });
  const Token casts = GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_USE_SKILL,
                                              [&reacher](int) { reacher.RoleActs(); });
  // Left standing for long, the role would go hunting behind the windows.
  const Token stay =
      ActorServices::Instance().idle_hunting_ground.Override([] { return std::nullopt; });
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

Result<> RunReach(Driver& driver, const ReachLists& lists, const std::vector<ReachRole>& roles,
                  int taps_per_role) {
  Reacher reacher(driver);
  if (Result<> played = PlayRoles(reacher, roles, taps_per_role); !played) return played;
  return reacher.Report(lists);
}

Result<> RunReachSaving(Driver& driver, const std::filesystem::path& findings,
                        const std::vector<ReachRole>& roles, int taps_per_role) {
  Reacher reacher(driver);
  if (Result<> played = PlayRoles(reacher, roles, taps_per_role); !played) return played;
  return WriteFileAtomically(findings, SaveFindings(reacher.Findings()));
}

}  // namespace corvanth
