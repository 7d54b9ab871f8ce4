/*
 * Runs timed guardian fights, at most one per player, from the teleport into a fresh scene copy to
 * the callback that reports the result. A kill, a forced win, the clock or the player's leaving
 * settles a fight. A zero kick_out marks one still going on; once it is set, a later kill or
 * departure reports nothing more. Tick must keep being called, since it retries a guardian that
 * could not be placed and ends overdue fights.
 */
#include "practice/features/dungeons/guardian_runs.h"

#include <algorithm>
#include <vector>

#include "practice/core/timed_runs.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/fuben.h"

namespace corvanth::practice {
namespace {

// After a run ends, the player stays this long before being put out.
constexpr int64_t kKickOutSeconds = 5;

}  // namespace

int64_t GuardianRuns::Now() const { return static_cast<int64_t>(server_.Now()); }

bool GuardianRuns::Start(Player& player, const Fight& fight, GuardianRunEnd on_end) {
  // A run that has ended only waits to put the player out: the next one may start from there.
  if (IsRunning(player)) {
    player.Refuse("You are already in a fight.");
    return false;
  }
  World& world = server_.Use<World>();
  const int key = world.NewSceneKey();
  if (!world.Teleport(player, fight.scene_id, {}, key)) {
    player.Refuse("That place cannot be reached.");
    return false;
  }
  // Recorded only after the teleport succeeds; replacing the whole entry also resets guardian and
  // kick_out left by an ended run.
  Run& run = runs_[&player] = {.fight = fight,
                               .key = key,
                               .start = Now(),
                               .time_out = Now() + fight.seconds,
                               .on_end = std::move(on_end)};
  StandGuardian(run);
  player.Send(SCSceneFbTimeOut{.time_out = run.time_out});
  return true;
}

void GuardianRuns::Tick() {
  TickTimedRuns<Run>(runs_, Now(),
                     {.advance =
                          [this](Player&, Run& run) {
                            if (run.guardian == 0) StandGuardian(run);
                          },
                      .is_late = [this](const Run& run) { return Now() >= run.time_out; },
                      .time_up = [this](Player& player) { End(player, runs_.at(&player), false); },
                      .put_out = server_.Use<World>().PutOut()});
}

void GuardianRuns::StandGuardian(Run& run) {
  Place* place = server_.Use<World>().FindPlace(run.fight.scene_id, run.key);
  // The guardian id stays 0 on either early return, so the next Tick tries again.
  if (place == nullptr) return;
  WorldObject* guardian =
      server_.Use<Inhabitants>().SpawnMonster(*place, run.fight.monster_id, run.fight.spot);
  if (guardian == nullptr) return;
  guardian->wander_range = 0;
  run.guardian = guardian->obj_id;
}

void GuardianRuns::OnKill(Player& player, int monster_id) {
  const auto found = runs_.find(&player);
  if (found == runs_.end() || found->second.kick_out != 0) return;
  // Matches the monster's id, not the object id kept in the run.
  if (found->second.fight.monster_id == monster_id) End(player, found->second, true);
}

void GuardianRuns::Win(Player& player) {
  const auto found = runs_.find(&player);
  if (found != runs_.end() && found->second.kick_out == 0) End(player, found->second, true);
}

void GuardianRuns::Leave(Player& player) {
  const auto found = runs_.find(&player);
  if (found == runs_.end()) return;
  // Moved out and erased first, so the callback already finds the player without a run.
  Run run = std::move(found->second);
  runs_.erase(found);
  if (run.kick_out == 0 && run.on_end) run.on_end(player, false, SecondsIn(run));
}

void GuardianRuns::End(Player& player, Run& run, bool passed) {
  // Set before the callback, so that IsRunning is already false inside it.
  run.kick_out = Now() + kKickOutSeconds;
  if (run.on_end) run.on_end(player, passed, SecondsIn(run));
}

int GuardianRuns::SecondsIn(const Run& run) const {
  // With a 300-second clock, an end noticed after 302 seconds counts as 300.
  return static_cast<int>(std::clamp<int64_t>(Now() - run.start, 0, run.time_out - run.start));
}

bool GuardianRuns::IsRunning(Player& player) const {
  const auto found = runs_.find(&player);
  return found != runs_.end() && found->second.kick_out == 0;
}

int64_t GuardianRuns::TimeOut(Player& player) const {
  const auto found = runs_.find(&player);
  // An ended run still gives its old time until its entry is gone.
  return found == runs_.end() ? 0 : found->second.time_out;
}

}  // namespace corvanth::practice
