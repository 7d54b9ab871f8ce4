/*
 * Fights one guardian per player against the clock, in a private copy of the level's scene. Enter
 * teleports the player and adds a run to runs_. A kill, PassNow or the time limit then leads to
 * Finish, which sets kick_out and sends the result, and a later Tick erases the run and returns
 * the player to the open world. A non-zero kick_out marks a run as over, and callers test it
 * before Finish so that a run ends only once.
 */
#include "practice/features/daily_weapon_runs.h"

#include <algorithm>
#include <vector>

#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/fuben.h"
#include "protocol/scene_type.h"

namespace corvanth::practice {
namespace {

// The sky guardians, from the weakest; a weapon level takes the one of its depth.
constexpr int kFirstGuardian = 2101;
constexpr int kLastGuardian = 2115;
constexpr int kLevelsPerGuardian = 2;
constexpr int kLevelsOfChapter = 10;

}  // namespace

int64_t DailyWeaponRuns::Now() const { return static_cast<int64_t>(server_.Now()); }

// Two steps of depth share a guardian. Chapter 1, level 3 has depth 13, and 13 / 2 = 6 gives 2107;
// from depth 28 on the result stays at 2115.
int DailyWeaponRuns::GuardianOf(int chapter, int level) {
  const int depth = chapter * kLevelsOfChapter + level;
  return std::min(kFirstGuardian + depth / kLevelsPerGuardian, kLastGuardian);
}

// Each limit is inclusive and the fastest is tried first, so the limits must not shrink from three
// stars to one.
int DailyWeaponRuns::StarsFor(const WeaponLevelRun& level, int64_t seconds) {
  if (seconds <= level.sec_3_star) return 3;
  if (seconds <= level.sec_2_star) return 2;
  if (seconds <= level.sec_1_star) return 1;
  return 0;
}

bool DailyWeaponRuns::Enter(Player& player, const WeaponLevelRun& level) {
  if (runs_.contains(&player)) {
    player.Refuse("You are already in a weapon level.");
    return false;
  }
  World& world = server_.Use<World>();
  const int key = world.NewSceneKey();
  if (!world.Teleport(player, level.scene_id, {}, key)) {
    player.Refuse("That level has no arena.");
    return false;
  }
  player.Send(SCFbCanEnterResult{.can_enter = 1, .fb_type = FBCT_WEAPONFB});
  // The run is recorded only after the teleport worked, so a refused entry leaves nothing in
  // runs_.
  Run& run = runs_[&player] = {.level = level, .key = key, .start = Now()};
  player.Send(SCSceneFbTimeOut{.time_out = run.start + kRunSeconds});
  StandGuardian(run);
  SendScene(player, run, false, false);
  return true;
}

void DailyWeaponRuns::StandGuardian(Run& run) {
  Place* place = server_.Use<World>().FindPlace(run.level.scene_id, run.key);
  // Without a place guardian_stands stays false, and Tick tries again.
  if (place == nullptr) return;
  const int guardian = GuardianOf(run.level.chapter, run.level.level);
  run.guardian_stands =
      server_.Use<Inhabitants>().SpawnMonster(*place, guardian, kGuardianTile) != nullptr;
}

void DailyWeaponRuns::OnKill(Player& player, int monster_id) {
  const auto found = runs_.find(&player);
  if (found == runs_.end() || found->second.kick_out != 0) return;
  Run& run = found->second;
  if (monster_id == GuardianOf(run.level.chapter, run.level.level)) Finish(player, run, true);
}

void DailyWeaponRuns::PassNow(Player& player) {
  const auto found = runs_.find(&player);
  if (found != runs_.end() && found->second.kick_out == 0) Finish(player, found->second, true);
}

void DailyWeaponRuns::Tick() {
  // Players are gathered first, because erasing from runs_ inside the loop over it would
  // invalidate the loop's iterator.
  std::vector<Player*> out;
  for (auto& [player, run] : runs_) {
    if (run.kick_out == 0 && !run.guardian_stands) StandGuardian(run);
    if (run.kick_out == 0 && Now() >= run.start + kRunSeconds) Finish(*player, run, false);
    if (run.kick_out != 0 && Now() >= run.kick_out) out.push_back(player);
  }
  for (Player* player : out) {
    runs_.erase(player);
    server_.Use<World>().ReturnToOpenWorld(*player);
  }
}

void DailyWeaponRuns::Leave(Player& player) {
  const auto found = runs_.find(&player);
  if (found == runs_.end()) return;
  // A run that is already over has sent its result, so only an unfinished one reports a loss here.
  if (found->second.kick_out == 0) SendScene(player, found->second, true, false);
  runs_.erase(found);
}

void DailyWeaponRuns::Finish(Player& player, Run& run, bool passed) {
  run.kick_out = Now() + kKickOutSeconds;
  const int stars = passed ? StarsFor(run.level, Now() - run.start) : 0;
  // A kill slower than sec_1_star earns 0 stars and counts as a loss, without reward or callback.
  const bool won = passed && stars > 0;
  // The result shows what was picked up, so it comes before the end.
  if (won) {
    player.Send(SCFbPickInfo{.scene_type = static_cast<int>(SceneType::WeaponFb),
                             .item_list = run.level.reward});
    if (on_passed) on_passed(player, run.level, stars);
  }
  SendScene(player, run, true, won);
}

void DailyWeaponRuns::SendScene(Player& player, const Run& run, bool finished, bool passed) const {
  SCWeaponFbSceneInfo info;
  info.time_out_stamp = run.start + kRunSeconds;
  info.is_finish = finished ? 1 : 0;
  info.is_pass = passed ? 1 : 0;
  info.total_boss_num = 1;
  info.kill_boss_num = passed ? 1 : 0;
  info.total_monster_num = 1;
  info.kill_allmonster_num = info.kill_boss_num;
  // Tick can notice the end some time after the limit, so the time shown is held to at most 300.
  info.pass_time = static_cast<int>(std::clamp<int64_t>(Now() - run.start, 0, kRunSeconds));
  player.Send(info);
}

}  // namespace corvanth::practice
