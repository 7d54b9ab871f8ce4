/*
 * Keeps one wave run per player and does the shared work of entering, spawning, counting kills and
 * ending. The owner drives it: it stands each wave, passes that same wave to CountKill, and calls
 * Finish when the run is won or lost. PutOutDue then has to be called regularly for players to go
 * out.
 */
#include "practice/features/dungeons/scene_runs.h"

#include <algorithm>

#include "practice/core/timed_runs.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"

namespace corvanth::practice {

WaveRun* WaveRuns::Find(Player& player) {
  const auto found = runs_.find(&player);
  return found != runs_.end() ? &found->second : nullptr;
}

WaveRun* WaveRuns::Enter(Player& player, int scene_id, int variant) {
  World& world = server_.Use<World>();
  const int key = world.NewSceneKey();
  // The run is stored only after the move succeeds, so a refused entry leaves none behind.
  if (!world.Teleport(player, scene_id, {}, key)) return nullptr;
  WaveRun& run = runs_[&player] = {.scene_id = scene_id, .key = key, .start = Now()};
  run.variant = variant;
  return &run;
}

void WaveRuns::Stand(WaveRun& run, const Wave& wave) {
  Place* place = server_.Use<World>().FindPlace(run.scene_id, run.key);
  if (place == nullptr) return;
  // Starts from 0 and counts only monsters that spawned, so a failed spawn cannot hold up the
  // wave.
  run.left = 0;
  for (const WaveMonster& monster : wave) {
    if (server_.Use<Inhabitants>().SpawnMonster(*place, monster.monster_id, monster.tile)) {
      ++run.left;
    }
  }
}

bool WaveRuns::CountKill(Player& player, const MonsterKill& kill, const Wave& wave) {
  WaveRun* run = Find(player);
  if (run == nullptr || run->kick_out != 0 || run->left <= 0) return false;
  const auto in_wave = std::ranges::find(wave, kill.monster_id, &WaveMonster::monster_id);
  if (in_wave == wave.end()) return false;
  --run->left;
  ++(in_wave->boss ? run->killed_bosses : run->killed_monsters);
  return true;
}

void WaveRuns::Finish(WaveRun& run, bool passed, int64_t linger) {
  run.passed = passed;
  run.kick_out = Now() + linger;
}

// Returns a copy of the keys, so a caller's loop does not depend on the map staying unchanged.
std::vector<Player*> WaveRuns::Players() const {
  std::vector<Player*> players;
  for (const auto& [player, run] : runs_) players.push_back(player);
  return players;
}

void WaveRuns::PutOutDue() {
  TickTimedRuns<WaveRun>(runs_, Now(), {.put_out = server_.Use<World>().PutOut()});
}

}  // namespace corvanth::practice
