#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/fields.h"
#include "framework/tables/row_check.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The tables of dungeons whose features are still to come: the chaptered equipment and
// experience dungeons, the wave dungeon of teams, the exercise room and the timed experience
// dungeon. The first feature that reads one moves its record into
// its folder. Item lists are keyed from 0.
namespace corvanth {

using ItemRewardList = std::map<int, ItemDataWrapper>;

// The clear times in seconds that earn one, two and three stars; the first has no limit.
struct StarTimes {
  int sec_1_star = 0;
  int sec_2_star = 0;
  int sec_3_star = 0;

  // A grade that asks more time than the one below it earns nothing.
  Result<> Check() const {
    if (sec_3_star <= sec_2_star && sec_2_star <= sec_1_star) return {};
    return Fail("the star times %d, %d, %d do not fall", sec_1_star, sec_2_star, sec_3_star);
  }
};

struct NewEquipFbLevelRow : StarTimes {
  int chapter = 0;  // From 0.
  std::string chapter_name;
  int level = 0;  // Within the chapter, from 0.
  int boss_id = 0;
  int scene_id = 0;
  int role_level = 0;
  int64_t star3_combat = 0;
  int reward_show = 0;  // An item id.
  int times = 0;
  FIELDS(chapter, chapter_name, level, boss_id, scene_id, role_level, sec_1_star, sec_2_star,
         sec_3_star, star3_combat, reward_show, times)

  Result<> AfterRead() const {
    return RowCheck()
        .AtLeast("chapter", chapter, 0)
        .AtLeast("level", level, 0)
        .That(Check())
        .Done();
  }
};

struct NewEquipFbTable {
  static constexpr TableName kTable{
      .name = "newequipfb_auto", .folder = TableFolder::kOlder, .partial = true};
  std::vector<NewEquipFbLevelRow> levelcfg;
  FIELDS(levelcfg)
};

struct TeamFbOtherRow {
  int open_times = 0;
  int assist_times = 0;
  int monster_wave = 0;
  FIELDS(open_times, assist_times, monster_wave)
};

struct TeamFbRewardRow {
  int kill_wave = 0;  // From 1.
  ItemRewardList open_reward;
  ItemRewardList assist_reward;
  FIELDS(kill_wave, open_reward, assist_reward)

  Result<> AfterRead() const { return RowCheck().AtLeast("kill_wave", kill_wave, 1).Done(); }
};

struct TeamFbMonsterRow {
  int monster_id = 0;
  int boss_id = 0;
  FIELDS(monster_id, boss_id)
};

// Its file is named with the ".xml" of the sheet it was exported from.
struct TeamFbTable {
  static constexpr TableName kTable{
      .name = "teamfbconfig.xml_auto", .folder = TableFolder::kOlder, .partial = true};
  TeamFbOtherRow other;
  std::vector<TeamFbRewardRow> reward;
  std::vector<TeamFbMonsterRow> monster_cfg;
  FIELDS(other, reward, monster_cfg)
};

// A room of one kind (1 free, 2 paid) for one band of role levels.
struct ExerciseRoomRow {
  int low_level = 0;
  int high_level = 0;
  int exercise_type = 1;
  int consume_gold = 0;
  int appear_s = 0;
  int monster_kill_s = 0;
  int boss_appear_s = 0;
  int boss_kill_s = 0;
  int continue_interval_h = 0;
  FIELDS(low_level, high_level, exercise_type, consume_gold, appear_s, monster_kill_s,
         boss_appear_s, boss_kill_s, continue_interval_h)

  Result<> AfterRead() const {
    return RowCheck()
        .Band("level", low_level, high_level)
        .Range("exercise_type", exercise_type, 1, 2)
        .AtLeast("consume_gold", consume_gold, 0)
        .Done();
  }
};

struct ExerciseRewardRow {
  int low_level = 0;
  int high_level = 0;
  int monster_type = 1;
  int reward_xiuwei = 0;  // Cultivation points.
  int drop_id = 0;        // 0 for none.
  FIELDS(low_level, high_level, monster_type, reward_xiuwei, drop_id)

  Result<> AfterRead() const {
    return RowCheck()
        .Band("level", low_level, high_level)
        .Range("monster_type", monster_type, 1, 2)
        .Done();
  }
};

struct ExerciseRoomTable {
  static constexpr TableName kTable{"exerciseroom_auto"};
  std::vector<ExerciseRoomRow> exercise_room_cfg;
  std::vector<ExerciseRewardRow> reward_cfg;
  FIELDS(exercise_room_cfg, reward_cfg)
};

struct ExpFbOtherRow {
  int role_level = 0;
  int scene_id = 0;
  int day_times = 0;
  int cd = 0;  // Seconds between entries.
  int buy_times_cost = 0;
  std::string dec;  // The guide.
  FIELDS(role_level, scene_id, day_times, cd, buy_times_cost, dec)
};

// The price of the n-th clearing of the count-down.
struct ExpFbClearCdRow {
  int buy_times = 0;
  int clear_cd_gold = 0;
  FIELDS(buy_times, clear_cd_gold)

  Result<> AfterRead() const {
    return RowCheck()
        .AtLeast("buy_times", buy_times, 1)
        .AtLeast("clear_cd_gold", clear_cd_gold, 0)
        .Done();
  }
};

struct ExpFbTable {
  static constexpr TableName kTable{.name = "expfb_auto", .partial = true};
  ExpFbOtherRow other;
  std::vector<ExpFbClearCdRow> clear_cd;
  FIELDS(other, clear_cd)
};

struct ExpFbLevelRow : StarTimes {
  int chapter = 0;
  int level = 0;
  int boss_id = 0;
  int scene_id = 0;
  int role_level = 0;
  int64_t reward_exp_1_star = 0;
  int64_t reward_exp_2_star = 0;
  int64_t reward_exp_3_star = 0;
  ItemRewardList reward_item_1_star;
  ItemRewardList reward_item_2_star;
  ItemRewardList reward_item_3_star;
  FIELDS(chapter, level, boss_id, scene_id, role_level, sec_1_star, sec_2_star, sec_3_star,
         reward_exp_1_star, reward_exp_2_star, reward_exp_3_star, reward_item_1_star,
         reward_item_2_star, reward_item_3_star)

  Result<> AfterRead() const {
    return RowCheck()
        .AtLeast("chapter", chapter, 0)
        .AtLeast("level", level, 0)
        .That(Check())
        .Done();
  }
};

struct ExpFbConfigTable {
  static constexpr TableName kTable{.name = "expfbconfig_auto", .partial = true};
  std::vector<ExpFbLevelRow> levelcfg;
  FIELDS(levelcfg)
};

}  // namespace corvanth
