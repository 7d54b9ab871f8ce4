/*
 * Turns a timed guardian fight into a starred weapon level. Enter starts the fight through
 * guardians_ and sends the opening scene record; when the fight ends, the callback handed over
 * there calls End, which rates the time and sends the closing record. Rewards are only shown here,
 * and on_passed hands the win to the owner.
 */
#include "practice/features/dungeons/daily_weapon_runs.h"

#include <algorithm>
#include <memory>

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

int DailyWeaponRuns::GuardianOf(int chapter, int level) {
  // Chapter 1, level 4 is depth 14 and meets 2101 + 7 = 2108. From depth 28 on, the cap holds at
  // 2115.
  const int depth = chapter * kLevelsOfChapter + level;
  return std::min(kFirstGuardian + depth / kLevelsPerGuardian, kLastGuardian);
}

int DailyWeaponRuns::StarsFor(const WeaponLevelRun& level, int64_t seconds) {
  // The limits are inclusive and tried from the fastest, so they must not decrease from three
  // stars to one. With 60, 120 and 180, a pass in 120 seconds earns 2 stars and one in 181 earns
  // 0.
  if (seconds <= level.sec_3_star) return 3;
  if (seconds <= level.sec_2_star) return 2;
  if (seconds <= level.sec_1_star) return 1;
  return 0;
}

bool DailyWeaponRuns::Enter(Player& player, const WeaponLevelRun& level) {
  if (guardians_.IsRunning(player)) {
    player.Refuse("You are already in a weapon level.");
    return false;
  }
  // The arena's copy is made before the run is known, so its end reads the time-out kept here.
  auto time_out = std::make_shared<int64_t>(0);
  const bool started =
      guardians_.Start(player,
                       {.scene_id = level.scene_id,
                        .monster_id = GuardianOf(level.chapter, level.level),
                        .spot = kGuardianTile,
                        .seconds = kRunSeconds},
                       [this, level, time_out](Player& who, bool passed, int seconds) {
                         // Both captures are copies, as this runs after Enter has returned; the
                         // shared pointer lets the value stored after Start still reach it.
                         End(who, level, *time_out, passed, seconds);
                       });
  if (!started) return false;
  *time_out = guardians_.TimeOut(player);
  player.Send(SCFbCanEnterResult{.can_enter = 1, .fb_type = FBCT_WEAPONFB});
  SendScene(player, *time_out, false, false, 0);
  return true;
}

void DailyWeaponRuns::End(Player& player, const WeaponLevelRun& level, int64_t time_out,
                          bool passed, int seconds) {
  const int stars = passed ? StarsFor(level, seconds) : 0;
  // A guardian felled past the slowest limit has no stars and is reported as not passed.
  const bool won = passed && stars > 0;
  // The result shows what was picked up, so it comes before the end.
  if (won) {
    player.Send(SCFbPickInfo{.scene_type = static_cast<int>(SceneType::WeaponFb),
                             .item_list = level.reward});
    if (on_passed) on_passed(player, level, stars);
  }
  SendScene(player, time_out, true, won, seconds);
}

void DailyWeaponRuns::SendScene(Player& player, int64_t time_out, bool finished, bool passed,
                                int seconds) {
  SCWeaponFbSceneInfo info;
  info.time_out_stamp = time_out;
  info.is_finish = finished ? 1 : 0;
  info.is_pass = passed ? 1 : 0;
  info.total_boss_num = 1;
  info.kill_boss_num = passed ? 1 : 0;
  info.total_monster_num = 1;
  info.kill_allmonster_num = info.kill_boss_num;
  info.pass_time = seconds;
  player.Send(info);
}

}  // namespace corvanth::practice
