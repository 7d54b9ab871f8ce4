#pragma once

#include <map>
#include <vector>

#include "framework/tables/table.h"

namespace corvanth::practice {

// kHex gives the victim a beast's shape for a while, in which it cannot strike; kRoot holds it
// where it stands, and kSilence leaves it only its plain attack. kBarrier is a boss's shield,
// which takes the blows until it is spent.
enum class StatusKind {
  kNone,
  kStun,
  kBurn,
  kTrance,
  kSecondWind,
  kHex,
  kRoot,
  kSilence,
  kBarrier
};

// A skill that a monster readies under a warning circle.
struct SpecialSkillRow {
  int skill_id = 0;
  int hurt_percent = 100;  // Of the monster's attack.
  int radius = 0;          // In the circle's own unit, two thirds of a tile.
  bool at_target = false;  // Otherwise around the monster.
  StatusKind status = StatusKind::kNone;
  double status_seconds = 0;
  int knock_back = 0;  // Tiles that each victim is thrown away from the circle's centre.
  FIELDS(skill_id, hurt_percent, radius, at_target, status, status_seconds, knock_back)
};

struct LootRow {
  int item_id = 0;  // 0 is a piece of equipment that suits the killer.
  int color = 0;    // Of that equipment.
  int count = 1;
  double chance = 1;
  FIELDS(item_id, color, count, chance)
};

// What only a server knows of monsters.
struct CombatTable {
  static constexpr TableName kTable{"combat", "scripts/config/practice/"};
  struct Specials {
    std::vector<SpecialSkillRow> skills;
    // Of its life: a barrier that it raises once a life, on falling below half; 0 for none.
    int barrier_percent = 0;
    FIELDS(skills, barrier_percent)
  };

  std::map<int, Specials> specials;  // By monster id; used in turn.
  std::vector<LootRow> common_loot;
  std::vector<LootRow> boss_loot;
  FIELDS(specials, common_loot, boss_loot)
};

}  // namespace corvanth::practice
