#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The records of the boss lists that the lobby has no tab for: the cave layers, the field grounds,
// and the seal attributes that count against the ShengYin bosses.

namespace corvanth {

// A cave boss as its layer lists it.
struct CaveBossConfig {
  int scene_id = 0;
  int boss_id = 0;  // A monster of monster_auto.
  std::string boss_name;
  int boss_level = 0;
  int boss_layer = 0;   // Sent on entering.
  int level_limit = 0;  // The lowest role level that may enter.
  int64_t recommended_power = 0;
  int64_t cost_coin = 0;
  int cost_item = 0;           // Whose count in the bag the entry shows.
  std::string drop_item_list;  // Item ids, joined by "|".
};

// The server's word on a cave boss.
struct CaveBossInfo {
  int is_exist = 0;               // 0 while it is dead.
  int64_t next_refresh_time = 0;  // Server seconds.
  std::string last_killer_name;   // Empty while nobody has killed it.
};

struct CaveBossEntry {
  CaveBossConfig config;
  CaveBossInfo info;
};

struct CaveBossLayer {
  std::vector<CaveBossEntry> boss_list;
};

// An elite boss of the elite page: who it is, where it rises and what it may drop.
struct EliteBossRow {
  int boss_id = 0;  // A monster of monster_auto.
  std::string boss_name;
  int scene_id = 0;
  int born_x = 0;  // Logic tiles.
  int born_y = 0;
  std::string drop_item_list;  // Item ids, joined by "|".
};

// The state of one of the two elite bosses that the page shows.
struct EliteBossTime {
  int status = 0;                // 0 while it is dead.
  double next_refresh_time = 0;  // Seconds left; 0 or less once it stands.
};

// The six seal attributes that count against the ShengYin bosses; 0 for one the role lacks.
struct SYBossAttrs {
  int64_t yaolichuantou = 0;
  int64_t yaolidikang = 0;
  int64_t molichuantou = 0;
  int64_t molidikang = 0;
  int64_t shenlichuantou = 0;
  int64_t shenlidikang = 0;

  bool operator==(const SYBossAttrs&) const = default;
};

}  // namespace corvanth
