#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvanth {

// One place of a world boss's damage ranking. The boss's greatest health is copied into each, so
// a row can show its share alone.
struct WorldBossHurtRank {
  std::string user_name;
  int64_t hurt = 0;
  int64_t monster_max_hp = 0;
};

// The damage ranking of a world boss fight, and the boss's health.
struct WorldBossHurtInfo {
  int monster_id = 0;
  int count = 0;
  int64_t monster_cur_hp = 0;
  int64_t monster_max_hp = 0;
  std::vector<WorldBossHurtRank> rank_item_list;
};

// The role's own damage to a world boss.
struct WorldBossUserHurtInfo {
  int monster_id = 0;
  int64_t hurt = 0;
  int64_t monster_max_hp = 0;
};

// A field-boss scene as its popup shows it: the place to go and what its bosses drop.
struct YeWaiBossRow {
  int show_scene_id = 0;
  int show_scene_x = 0;
  int show_scene_y = 0;
  std::string scene_name;
  std::string drop_item_list;  // Item ids, joined by "|".
};

// A boss of a refresh list that no tab shows: its monster's name and the seconds until it rises.
struct BossRefreshTime {
  std::string name;
  int64_t time = 0;
};

// The refresh lists of grounds that no tab shows, each filled whole by its own message.
enum class BossSideList { kCamp, kShitu, kXianTong, kManHuang };

// A share of a boss's health in percent; none of a boss without health.
inline double HurtPercent(int64_t part, int64_t whole) {
  return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) * 100 : 0;
}

// A roll of dice over a boss's drop: it runs until 10 s after the drop broke.
struct WorldBossThrowDiceInfo {
  int64_t broken_timestamp = 0;  // Server seconds; 0 for no roll.
  int dice_number = 0;           // The role's own roll.
  int max_dice_number = 0;       // The best roll so far, and who made it.
  int item_id = 0;
  std::string max_user;
};

}  // namespace corvanth
