/*
 * Keeps one boss fight per player in runs_, from the teleport into a freshly keyed scene to the
 * return to the open world. Enter records the run, Tick stands the boss and watches both
 * deadlines, and either a kill heard from Combat or the time limit leads to Finish. kick_out
 * carries the state: 0 while the fight is on, then the second at which Tick may remove the run.
 */
#include "practice/features/daily_boss_runs.h"

#include <vector>

#include "practice/features/combat/combat.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/fuben.h"

namespace corvanth::practice {
namespace {

constexpr TilePos kBossTile{46, 30};
constexpr int64_t kRunSeconds = 300;
// After a run ends, the player stays this long before being put out.
constexpr int64_t kKickOutSeconds = 5;

}  // namespace

DailyBossRuns::DailyBossRuns(Server& server, OnEnd on_end)
    : server_(server), on_end_(std::move(on_end)) {
  kills_ = server_.Use<Combat>().monster_killed.Connect(
      [this](Player& player, MonsterKill kill) { OnKill(player, kill.monster_id); });
}

int64_t DailyBossRuns::Now() const { return static_cast<int64_t>(server_.Now()); }

void DailyBossRuns::Enter(Player& player, const Spec& spec) {
  World& world = server_.Use<World>();
  // The teleport comes before the entry in runs_, so a refused scene leaves no run behind.
  const int key = world.NewSceneKey();
  if (!world.Teleport(player, spec.scene_id, {}, key)) {
    return player.Refuse("That dungeon is not open yet.");
  }
  runs_[&player] = {.spec = spec, .key = key, .start = Now()};
  player.Send(SCSceneFbTimeOut{.time_out = Now() + kRunSeconds});
}

void DailyBossRuns::Tick() {
  // Leavers are collected first and removed after the loop, because erasing an entry while the
  // range-for stands on it would invalidate its iterator.
  std::vector<Player*> leaving;
  for (auto& [player, run] : runs_) {
    if (run.kick_out == 0 && !run.boss_stands) StandBoss(run);
    if (run.kick_out == 0 && Now() >= run.start + kRunSeconds) Finish(*player, run, false);
    if (run.kick_out != 0 && Now() >= run.kick_out) leaving.push_back(player);
  }
  for (Player* player : leaving) {
    runs_.erase(player);
    server_.Use<World>().ReturnToOpenWorld(*player);
  }
}

void DailyBossRuns::StandBoss(Run& run) {
  // If the copy or the boss is not there yet, boss_stands stays false and the next Tick tries
  // again.
  Place* place = server_.Use<World>().FindPlace(run.spec.scene_id, run.key);
  if (place == nullptr) return;
  WorldObject* boss = server_.Use<Inhabitants>().SpawnMonster(*place, run.spec.boss_id, kBossTile);
  if (boss == nullptr) return;
  boss->wander_range = 0;
  run.boss_stands = true;
}

void DailyBossRuns::FellWarden(Player& player) {
  const auto found = runs_.find(&player);
  if (found == runs_.end() || found->second.kick_out != 0) return player.Refuse("No warden here.");
  Place& place = World::PlaceOf(player);
  Combat& combat = server_.Use<Combat>();
  for (auto& [obj_id, object] : place.Objects()) {
    const MonsterVo* monster = object.As<MonsterVo>();
    if (!monster || monster->monster_id != found->second.spec.boss_id || !combat.IsAlive(object)) {
      continue;
    }
    // Hits for one more than the remaining hp, 501 for a boss with 500, and leaves ending the run
    // to OnKill.
    combat.Hurt(place, &World::ObjectOf(player), object, monster->hp + 1);
    return;
  }
  player.Refuse("No warden stands here yet.");
}

void DailyBossRuns::OnKill(Player& player, int monster_id) {
  const auto found = runs_.find(&player);
  // A set kick_out shuts out later kills, so a finished run is not reported twice.
  if (found == runs_.end() || found->second.kick_out != 0) return;
  if (monster_id == found->second.spec.boss_id) Finish(player, found->second, true);
}

void DailyBossRuns::Finish(Player& player, Run& run, bool passed) {
  run.kick_out = Now() + kKickOutSeconds;
  on_end_(player, run.spec, passed, static_cast<int>(Now() - run.start));
}

}  // namespace corvanth::practice
