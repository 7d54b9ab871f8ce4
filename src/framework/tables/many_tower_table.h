#pragma once

#include <vector>

#include "framework/tables/table.h"

namespace corvanth {

// The team tower defence's table: its waves, its settings and the scene skills of each attribute
// type.
struct ManyTowerTable {
  struct Wave {
    int level = 0;
    int wave = 0;  // From 0.
    int wave_level = 0;
    int monster_id_0 = 0;
    int monster_count_0 = 0;
    int monster_id_1 = 0;
    int monster_count_1 = 0;
    int monster_id_2 = 0;
    int monster_count_2 = 0;
    int next_wave_s = 0;
    FIELDS(level, wave, wave_level, monster_id_0, monster_count_0, monster_id_1, monster_count_1,
           monster_id_2, monster_count_2, next_wave_s)
  };
  // One row per wave of the dungeon: only their number is read.
  struct TeamWave {
    int wave = 0;
    FIELDS(wave)
  };
  struct Other {
    int first_wave_s = 0;  // From the start of the run to the first wave.
    FIELDS(first_wave_s)
  };
  struct SkillLevel {
    int skill_id = 0;
    int level = 0;
    FIELDS(skill_id, level)
  };
  struct SkillCfg {
    int attr_type = 0;  // 1 attack, 2 defence, 3 assist.
    int skill_id = 0;
    int perform_type = 0;  // A SKILL_PERFOM_TYPE.
    int distance = 0;      // Tiles.
    int energy = 0;
    FIELDS(attr_type, skill_id, perform_type, distance, energy)
  };
  struct LevelScene {
    int need_level = 0;
    FIELDS(need_level)
  };

  static constexpr TableName kTable{"towerdefendteam_auto"};
  std::vector<Wave> wave_list;
  std::vector<TeamWave> team_wave_list;
  std::vector<Other> other;
  std::vector<SkillLevel> skill_list;
  std::vector<SkillCfg> skill_cfg;
  std::vector<LevelScene> level_scene_cfg;
  FIELDS(wave_list, team_wave_list, other, skill_list, skill_cfg, level_scene_cfg)
};

}  // namespace corvanth
