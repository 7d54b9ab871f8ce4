#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/maths.h"
#include "framework/tables/table.h"

namespace corvanth {

// A profession's skills are numbered from 1 to 6, and each is held in the slot of its number.
inline constexpr int kProfSkillCount = 6;
constexpr int ProfSkillId(int base_prof, int number) { return 100 + base_prof * 10 + number; }

// One level of a skill. A description may name any of these columns.
struct SkillLevelRow {
  int skill_id = 0;
  std::string skill_name;
  int skill_level = 0;
  std::optional<double> cd_s;  // Seconds. Without one, the skill waits the global cool-down.
  int cost_mp = 0;
  int distance = 0;  // In tiles, as is the range.
  // What reaching this level takes.
  int learn_level_limit = 0;
  int64_t zhenqi_cost = 0;
  int64_t coin_cost = 0;
  int stuff_id = 0;
  int item_cost = 0;
  // What it does. Percentages are in hundredths: 10000 is the whole attack.
  int hurt_percent = 0;
  int fix_hurt = 0;
  int attack_range = 0;   // The radius of an area skill; 0 strikes one target.
  int around_caster = 0;  // 1 centres the area on the caster, and 0 on the target.
  int enemy_num = 0;
  int duration_s = 0;
  int buff_percent = 0;
  FIELDS(skill_id, skill_name, skill_level, cd_s, cost_mp, distance, learn_level_limit, zhenqi_cost,
         coin_cost, stuff_id, item_cost, hurt_percent, fix_hurt, attack_range, around_caster,
         enemy_num, duration_s, buff_percent)
};

// How a skill looks, sounds and reads. Effects are ids of the effect table; 0 means none.
struct SkillClientRow {
  std::string description;
  int action = 0;  // Which attack the preview's model plays; 0 for none.
  int effect1 = 0;
  int effect2 = 0;
  int effect3 = 0;
  int effect4 = 0;
  int hit_effect = 0;
  int hit_effect2 = 0;
  double hit_delay = 0;
  double hit_delay_effect2 = 0;
  int hit_sound = 0;
  int perform_sound = 0;
  std::string kill_act;
  int is_aoe = 0;
  int is_buff = 0;
  FIELDS(description, action, effect1, effect2, effect3, effect4, hit_effect, hit_effect2,
         hit_delay, hit_delay_effect2, hit_sound, perform_sound, kill_act, is_aoe, is_buff)
};

enum class SkillKind { kActive = 1, kPassive = 2 };

struct SkillShowRow {
  int skill_id = 0;  // Its number within the profession.
  SkillKind skill_type = SkillKind::kActive;
  int prof_level = 0;  // The profession grade from which it is listed.
  FIELDS(skill_id, skill_type, prof_level)
};

enum class PassiveUnlock { kNever = 0, kProfGrade = 1, kHeartDemonLayer = 2, kHeavenlyBook = 3 };

struct PassiveSkillRow {
  static constexpr int kEveryProf = 5;
  int index = 0;
  int prof_limit = 0;
  PassiveUnlock complete_type = PassiveUnlock::kNever;
  int value = 0;
  int icon = 0;
  std::string name;
  std::string des_1;  // A line for the list.
  std::string des_2;  // How it is won.
  std::string desc;
  FIELDS(index, prof_limit, complete_type, value, icon, name, des_1, des_2, desc)
};

struct RoleSkillTable {
  static constexpr TableName kTable{"roleskill_auto"};
  std::map<int, SkillLevelRow> normal_skill;         // The skills that have no levels.
  std::map<int, std::vector<SkillLevelRow>> levels;  // By skill id, from level 1.
  std::map<int, SkillClientRow> client;
  std::vector<SkillShowRow> skill_show;
  std::vector<PassiveSkillRow> passive_skill;
  FIELDS(normal_skill, levels, client, skill_show, passive_skill)
  static constexpr ColumnName kColumns[] = {{"levels", "s%d"}};

  const SkillLevelRow* Row(int skill_id, int64_t level) const {
    const SkillLevelRow* row = Find(normal_skill, skill_id);
    return row ? row : LevelledRow(skill_id, level);
  }

  const SkillLevelRow* LevelledRow(int skill_id, int64_t level) const {
    const std::vector<SkillLevelRow>* rows = Find(levels, skill_id);
    return rows ? At(*rows, level - 1) : nullptr;
  }
};

}  // namespace corvanth
