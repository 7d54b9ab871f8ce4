#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/tables/table.h"

namespace corvanth {

enum class MONSTER_TYPE { MONSTER = 0, BOSS = 1 };

struct MonsterRow {
  int id = 0;
  std::string name;
  MONSTER_TYPE type = MONSTER_TYPE::MONSTER;
  int level = 1;
  int is_show_world_level = 0;  // The world level is shown in place of its own.
  int resid = 1;
  float scale = 1;
  int small_icon = 0;   // The number of a boss's head picture; 0 for none.
  int hp_show_bar = 0;  // Its name and bar are shown like a boss's.
  int dietype = 3;      // 3 lets the killing blow throw the body.
  int is_attacked = 1;  // 0 makes it nobody's enemy.
  std::string monster_words;
  int64_t hp = 1;
  int64_t gongji = 0;     // Attack.
  int64_t fangyu = 0;     // Defence.
  int64_t fa_fangyu = 0;  // Magic defence.
  int damage_type = 0;    // 1 is magic.
  int skill_id = 0;       // What it fights with on the practice server.
  FIELDS(id, name, type, level, is_show_world_level, resid, scale, small_icon, hp_show_bar, dietype,
         is_attacked, monster_words, hp, gongji, fangyu, fa_fangyu, damage_type, skill_id)

  bool IsBoss() const { return type == MONSTER_TYPE::BOSS; }
};

struct MonsterTable {
  static constexpr TableName kTable{"monster_auto"};
  std::map<int, MonsterRow> monster_list;
  FIELDS(monster_list)
};

struct MonsterSkillRow {
  int SkillID = 0;
  std::string skillname;
  int effect = 0;  // Both are rows of the effect table; 0 for none.
  int effect2 = 0;
  int hit_effect = 0;  // An effect's resource id; 0 for none.
  double hit_delay = 0;
  int is_aoe = 0;
  FIELDS(SkillID, skillname, effect, effect2, hit_effect, hit_delay, is_aoe)
};

struct MonsterSkillTable {
  static constexpr TableName kTable{"monsterskill_auto"};
  std::map<int, MonsterSkillRow> skill_list;
  FIELDS(skill_list)
};

}  // namespace corvanth
