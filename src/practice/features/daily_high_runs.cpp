/*
 * Runs the fight for the next unpassed level of the high dungeon, one run per player in runs_.
 * Enter picks the level from the table and moves the player into a scene with a new key, Tick
 * stands the boss and watches the time, and Finish sends the result and, on a win, gives the
 * reward and calls on_pass_. kick_out is 0 during the fight and afterwards holds the second at
 * which Tick may put the player out.
 */
#include "practice/features/daily_high_runs.h"

#include <optional>
#include <string>
#include <vector>

#include "practice/features/bag.h"
#include "practice/features/combat/combat.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/daily_fb.h"
#include "protocol/fuben.h"

namespace corvanth::practice {
namespace {

constexpr TilePos kBossTile{46, 30};
constexpr int64_t kRunSeconds = 300;
// After a run ends, the player stays this long before being put out.
constexpr int64_t kKickOutSeconds = 5;

// Reads the fight's columns of the table whose daily reward daily_dungeons.cpp reads. A row
// without pass_reward_item is valid and gives nothing.
struct HighLevelTable {
  struct Level {
    int level = 0;
    int boss_id = 0;
    int scene_id = 0;
    std::optional<ItemDataWrapper> pass_reward_item;
    FIELDS(level, boss_id, scene_id, pass_reward_item)
  };
  static constexpr TableName kTable{.name = "gaozhanfbcfg_auto", .partial = true};
  std::vector<Level> level_cfg;
  FIELDS(level_cfg)
};

}  // namespace

DailyHighRuns::DailyHighRuns(Server& server, std::function<void(Player&, int)> on_pass)
    : server_(server), on_pass_(std::move(on_pass)) {
  kills_ = server_.Use<Combat>().monster_killed.Connect(
      [this](Player& player, MonsterKill kill) { OnKill(player, kill.monster_id); });
}

int64_t DailyHighRuns::Now() const { return static_cast<int64_t>(server_.Now()); }

void DailyHighRuns::Enter(Player& player, int passed) {
  // A finished run stays in runs_ until Tick removes it, so entering again is refused during the
  // closing seconds as well.
  if (runs_.contains(&player)) return player.Refuse("You are already in the challenge.");
  // A player who passed level 5 fights level 6. When the table has no such row, the last level is
  // behind them.
  const int level = passed + 1;
  const std::vector<HighLevelTable::Level>& levels = server_.Table<HighLevelTable>().level_cfg;
  const auto row = std::ranges::find(levels, level, &HighLevelTable::Level::level);
  if (row == levels.end()) return player.Refuse("Every level of the challenge is passed.");
  World& world = server_.Use<World>();
  const int key = world.NewSceneKey();
  world.Teleport(player, row->scene_id, {}, key);
  runs_[&player] = {.level = level,
                    .key = key,
                    .scene_id = row->scene_id,
                    .boss_id = row->boss_id,
                    .start = Now()};
  player.Send(SCSceneFbTimeOut{.time_out = Now() + kRunSeconds});
  player.Notify("Level " + std::to_string(level) + ": defeat its warden.");
}

// The steps build on each other within one pass. A run started at 1000 times out at 1300, when
// Finish sets kick_out to 1305, so the last test fails until five seconds later. Removal waits
// until the loop is over because erasing the current entry would break the iteration.
void DailyHighRuns::Tick() {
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

void DailyHighRuns::StandBoss(Run& run) {
  // Without a place or a boss the flag stays false, and Tick calls this again.
  Place* place = server_.Use<World>().FindPlace(run.scene_id, run.key);
  if (place == nullptr) return;
  if (WorldObject* boss = server_.Use<Inhabitants>().SpawnMonster(*place, run.boss_id, kBossTile)) {
    boss->wander_range = 0;
    run.boss_stands = true;
  }
}

void DailyHighRuns::FellWarden(Player& player) {
  const auto found = runs_.find(&player);
  if (found == runs_.end() || found->second.kick_out != 0) return player.Refuse("No warden here.");
  Place& place = World::PlaceOf(player);
  Combat& combat = server_.Use<Combat>();
  for (auto& [obj_id, object] : place.Objects()) {
    const MonsterVo* monster = object.As<MonsterVo>();
    if (!monster || monster->monster_id != found->second.boss_id || !combat.IsAlive(object))
      continue;
    // The damage is one above the hp left; the run itself ends through OnKill, like any other
    // kill.
    combat.Hurt(place, &World::ObjectOf(player), object, monster->hp + 1);
    return;
  }
  player.Refuse("No warden stands here yet.");
}

void DailyHighRuns::OnKill(Player& player, int monster_id) {
  const auto found = runs_.find(&player);
  // Kills after the end are ignored, so the boss falling after a timeout cannot turn the loss into
  // a win.
  if (found == runs_.end() || found->second.kick_out != 0) return;
  if (monster_id == found->second.boss_id) Finish(player, found->second, true);
}

void DailyHighRuns::Finish(Player& player, Run& run, bool passed) {
  // Set before anything is sent or given, so the run already counts as over during the calls
  // below.
  run.kick_out = Now() + kKickOutSeconds;
  const int seconds = static_cast<int>(Now() - run.start);
  player.Send(
      SCGaozhanSceneInfo{.is_finish = 1, .is_pass = passed ? 1 : 0, .pass_time_s = seconds});
  // A loss still sends its result and time, but neither pays nor raises the passed level.
  if (!passed) return;
  const std::vector<HighLevelTable::Level>& levels = server_.Table<HighLevelTable>().level_cfg;
  const auto row = std::ranges::find(levels, run.level, &HighLevelTable::Level::level);
  if (row != levels.end() && row->pass_reward_item) {
    server_.Use<Bag>().Give(player, {*row->pass_reward_item});
  }
  // Called even when the level has no reward item, so progress does not hang on the table's
  // rewards.
  on_pass_(player, run.level);
}

}  // namespace corvanth::practice
