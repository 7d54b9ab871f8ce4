#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "practice/core/database.h"
#include "protocol/daily_fb.h"

// The daily dungeons' saved record of a role, and the sizes that it and the dungeons keep to.

namespace corvanth::practice::daily_dungeons {

constexpr int kEquipChapters = 10;
constexpr int kChallengeChapters = 6;
constexpr int kWeaponChapters = 3;
constexpr int kWeaponLevels = 10;
constexpr int kWeaponChests = 3;
constexpr int kWeaponDayTimes = 3;
// A new free weapon entry comes this long after the last one.
constexpr int64_t kWeaponRefillSeconds = 2 * 3600;
constexpr int64_t kWelfareBuyGold = 20;

// One role's daily dungeon records. The day's counts start again with the calendar's day.
struct DailyDungeonState {
  static constexpr std::string_view kSaveName = "daily_dungeons";
  int open_day = -1;
  int equip_open_level = 0;
  std::vector<EquipFbChapter> equip_levels;
  std::vector<EquipFbBuyTimes> equip_buys;
  std::vector<WelfareFbRecord> welfare;
  int challenge_join = 0;
  int challenge_buy = 0;
  std::vector<ChallengeFbChapter> challenge_chapters;
  int weapon_remain = kWeaponDayTimes;
  int weapon_buys = 0;
  int weapon_open_chapter = 0;
  int weapon_open_level = 0;
  int64_t weapon_next_refill = 0;
  std::vector<std::vector<WeaponFbLevel>> weapon_levels;
  std::vector<std::vector<WeaponFbChest>> weapon_chests;
  int high_level = 0;
  int high_auto_level = 0;
  // The highest level a sweep reaches: the levels passed before today.
  int high_sweep_max = 0;
  int wushuang_level = 0;
  std::vector<TeamFbDayCount> team_counts;
  std::vector<ActiveRewardTimes> active_reward_times;  // Today's deeds, by activeness reward.
  FIELDS(open_day, equip_open_level, equip_levels, equip_buys, welfare, challenge_join,
         challenge_buy, challenge_chapters, weapon_remain, weapon_buys, weapon_open_chapter,
         weapon_open_level, weapon_next_refill, weapon_levels, weapon_chests, high_level,
         high_auto_level, wushuang_level, team_counts, active_reward_times, high_sweep_max)

  void Init(Role& role) {
    challenge_chapters.assign(kChallengeChapters, {.open_type = -1});
    challenge_chapters[0].open_type = 1;
    weapon_levels.assign(kWeaponChapters, {});
    weapon_chests.assign(kWeaponChapters, std::vector<WeaponFbChest>(kWeaponChests));
    if (role.is_veteran) InitVeteran();
  }

  // A role well into the dailies: an equipment chapter three, a challenge run half-way through
  // its second chapter, a weapon chapter with stars and today's passes to show and a high dungeon
  // at level five.
  void InitVeteran() {
    equip_open_level = 3;
    challenge_chapters[0] = {.open_type = 1, .is_pass = 1, .fight_layer = -1};
    challenge_chapters[1] = {.open_type = 1, .is_pass = 0, .fight_layer = 4};
    weapon_open_chapter = 1;
    weapon_open_level = 3;
    for (int level = 0; level < kWeaponLevels; ++level) {
      weapon_levels[0].push_back({.chapter = 0, .level = level, .star = 3 - level % 2});
    }
    // The two levels below the furthest one were passed today and wear the day's pass mark.
    for (int level = 0; level <= weapon_open_level; ++level) {
      const bool today = level < weapon_open_level && level >= weapon_open_level - 2;
      weapon_levels[1].push_back(
          {.chapter = 1, .level = level, .star = 2, .is_daypass = today ? 1 : 0});
    }
    weapon_chests[0][0].is_fetched = 1;
    high_level = 5;
    wushuang_level = 3;
  }
};

}  // namespace corvanth::practice::daily_dungeons
