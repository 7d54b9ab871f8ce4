#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The daily dungeons' tables, which the dungeon windows show and the practice server runs by.

namespace corvanth {

// ---- Team dungeons ----

// A team dungeon that the team-room page lists.
struct TeamFubenRow {
  int fb_index = 0;
  std::string fb_name;
  int fb_type = 0;
  int level_limit = 0;
  int team_type = 0;                         // TEAM_TYPE.
  std::vector<ItemDataWrapper> reward_item;  // From 0.
  FIELDS(fb_index, fb_name, fb_type, level_limit, team_type, reward_item)
};

struct DailyFubenTable {
  static constexpr TableName kTable{"daily_fuben_auto"};
  std::vector<TeamFubenRow> team_fuben;
  FIELDS(team_fuben)
};

struct TeamWujinJitanTable {
  struct Other {
    int open_times = 0;           // Entries a day.
    int assist_reward_times = 0;  // Rewards a day for helping others through.
    FIELDS(open_times, assist_reward_times)
  };
  // The dungeon's runtime reads the waves of the same table.
  static constexpr TableName kTable{.name = "teamwujinjitanfbconfig_auto", .partial = true};
  Other other;
  FIELDS(other)
};

struct TeamTowerDefendTable {
  struct Other {
    int day_times = 0;  // Entries a day.
    FIELDS(day_times)
  };
  struct Wave {
    int wave = 0;
    int monster_id = 0;
    int monster_count = 0;
    FIELDS(wave, monster_id, monster_count)
  };
  static constexpr TableName kTable{"teamtowerdefendconfig_auto"};
  Other other;
  std::vector<Wave> wave;
  FIELDS(other, wave)
};

// ---- Equipment dungeon ----

// A chapter of the equipment dungeon; its position in the list, from 0, is its level.
struct EquipFbLevelRow {
  int level = 0;
  std::string name;
  int role_level = 0;
  int64_t capability = 0;  // Recommended.
  int boss_id = 0;
  int res_id = 0;
  int scene_id = 0;
  int day_times = 0;  // Free entries a day.
  int stuff_id = 0;   // What an entry takes from the bag.
  int stuff_num = 0;
  int auto_stuff_id = 0;  // What a sweep takes.
  int auto_stuff_num = 0;
  int64_t buy_count_cost = 0;  // Gold for a bought entry.
  int drop_item_1 = 0;
  int drop_item_2 = 0;
  int drop_item_3 = 0;
  int drop_item_4 = 0;
  int drop_item_5 = 0;
  int drop_item_6 = 0;
  std::string s_drop_item_1;  // The tier of the first drop.
  FIELDS(level, name, role_level, capability, boss_id, res_id, scene_id, day_times, stuff_id,
         stuff_num, auto_stuff_id, auto_stuff_num, buy_count_cost, drop_item_1, drop_item_2,
         drop_item_3, drop_item_4, drop_item_5, drop_item_6, s_drop_item_1)

  std::vector<int> Drops() const {
    return {drop_item_1, drop_item_2, drop_item_3, drop_item_4, drop_item_5, drop_item_6};
  }
};

struct EquipFbTable {
  static constexpr TableName kTable{"equipfbconfig_auto"};
  std::vector<EquipFbLevelRow> level;
  FIELDS(level)
};

// ---- Welfare dungeon ----

struct WelfareFbRow {
  int fb_index = 0;
  std::string fb_name;
  int role_level = 0;
  int day_times = 0;  // Free entries a day.
  std::vector<ItemDataWrapper> fb_reward;
  int auto_stuff_id = 0;
  int auto_stuff_num = 0;
  int64_t double_cost_gold = 0;
  FIELDS(fb_index, fb_name, role_level, day_times, fb_reward, auto_stuff_id, auto_stuff_num,
         double_cost_gold)
};

struct WelfareFbTable {
  static constexpr TableName kTable{"welfarefb_auto"};
  std::vector<WelfareFbRow> fb_list;
  FIELDS(fb_list)
};

// ---- Challenge dungeon ----

struct ChallengeFbTable {
  struct Other {
    int canchallenge_num = 0;  // Free entries a day.
    int free_times = 0;
    int max_layer = 0;
    int64_t reset_cost = 0;
    int reset_num = 0;
    int auto_item_id = 0;  // What a sweep takes, and how many.
    int auto_item_num = 0;
    FIELDS(canchallenge_num, free_times, max_layer, reset_cost, reset_num, auto_item_id,
           auto_item_num)
  };
  struct BuyCost {
    int buy_times = 0;  // The day's purchase, from 1.
    int64_t gold_cost = 0;
    FIELDS(buy_times, gold_cost)
  };
  // A chapter; a drop of 0 is no item.
  struct Chapter {
    int level = 0;
    std::string fbname;
    int64_t zhanli = 0;  // Recommended power.
    int role_level = 0;
    int drop_item_1 = 0;
    int drop_item_2 = 0;
    int drop_item_3 = 0;
    int drop_item_4 = 0;
    int jiangli = 0;
    FIELDS(level, fbname, zhanli, role_level, drop_item_1, drop_item_2, drop_item_3, drop_item_4,
           jiangli)
  };
  struct Layer {
    int level = 0;
    int layer = 0;
    int scene_id = 0;
    int boss_id = 0;
    int role_level = 0;
    std::string fb_name;
    FIELDS(level, layer, scene_id, boss_id, role_level, fb_name)
  };
  static constexpr TableName kTable{"challengefbcfg_auto"};
  Other other;
  std::vector<BuyCost> buy_cost;
  std::vector<Chapter> chaptercfg;
  std::vector<Layer> levelcfg;
  FIELDS(other, buy_cost, chaptercfg, levelcfg)
};

// ---- Weapon dungeon ----

struct WeaponFbTable {
  struct Level {
    int chapter = 0;
    int level = 0;
    int role_level = 0;
    int scene_id = 0;
    // Pass times in seconds that earn three, two and one star.
    int sec_3_star = 0;
    int sec_2_star = 0;
    int sec_1_star = 0;
    std::string chapter_name;
    std::vector<ItemDataWrapper> reward_show;
    FIELDS(chapter, level, role_level, scene_id, sec_3_star, sec_2_star, sec_1_star, chapter_name,
           reward_show)
  };
  struct StarReward {
    int chapter = 0;
    int star = 0;  // Stars of the chapter needed.
    std::vector<ItemDataWrapper> reward_item;
    FIELDS(chapter, star, reward_item)
  };
  struct Other {
    int auto_stuff_id = 0;
    int auto_stuff_num = 0;
    int add_day_times_stuff_id = 0;
    int64_t buy_day_times_gold = 0;
    FIELDS(auto_stuff_id, auto_stuff_num, add_day_times_stuff_id, buy_day_times_gold)
  };
  static constexpr TableName kTable{"weaponfbconfig_auto"};
  std::vector<Level> level;
  std::vector<StarReward> star_reward;
  Other other;
  FIELDS(level, star_reward, other)

  // Null for a level that no row names.
  const Level* Find(int chapter_of, int level_of) const {
    for (const Level& row : level) {
      if (row.chapter == chapter_of && row.level == level_of) return &row;
    }
    return nullptr;
  }
};

// ---- High dungeon ----

struct GaoZhanLevelRow {
  int level = 0;
  int boss_id = 0;
  int boss_res_id = 0;
  int64_t capability = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t maxhp = 0;
  int64_t mingzhong = 0;
  int64_t shanbi = 0;
  int is_broadcast = 0;
  std::string model_effcet;
  int scene_id = 0;
  std::optional<ItemDataWrapper> daily_reward_item;
  std::optional<ItemDataWrapper> pass_reward_item;
  std::optional<ItemDataWrapper> chapter_reward_item;
  FIELDS(level, boss_id, boss_res_id, capability, gongji, fangyu, maxhp, mingzhong, shanbi,
         is_broadcast, model_effcet, scene_id, daily_reward_item, pass_reward_item,
         chapter_reward_item)
};

struct GaoZhanTable {
  static constexpr TableName kTable{"gaozhanfbcfg_auto"};
  std::vector<GaoZhanLevelRow> level_cfg;
  FIELDS(level_cfg)
};

// ---- Wushuang dungeon ----

// A floor; its position in the list, from 1, is the floor after `fb_level`.
struct WushuangLevelRow {
  int fb_level = 0;
  std::string name;
  int need_role_level = 0;
  int64_t tuijian_zhanli = 0;  // Recommended power.
  int monster_id = 0;
  std::string reward_kill;  // "item:count:bound".
  std::optional<std::vector<ItemDataWrapper>> reward_item_list;
  FIELDS(fb_level, name, need_role_level, tuijian_zhanli, monster_id, reward_kill, reward_item_list)
};

struct WushuangTable {
  static constexpr TableName kTable{"wushuangfbconfig_auto"};
  std::vector<WushuangLevelRow> fb_level_cfg;
  FIELDS(fb_level_cfg)
};

// ---- Activeness rewards ----

// A row of the older activeness table, which has no default row: what a field lacks stays
// absent. One reward item per VIP level.
struct ActiveDegreeRewardRow {
  int type = 0;
  std::string name;
  std::string explain;  // Markup with the progress and the goal.
  std::string fun_name;
  std::string icon_name;
  std::string open_panel_name;
  int need_count = 0;
  int show_priority = 0;
  int64_t coin = 0;
  int64_t bind_gold = 0;
  std::optional<ItemDataWrapper> reward_item_0;
  std::optional<ItemDataWrapper> reward_item_1;
  std::optional<ItemDataWrapper> reward_item_2;
  std::optional<ItemDataWrapper> reward_item_3;
  std::optional<ItemDataWrapper> reward_item_4;
  std::optional<ItemDataWrapper> reward_item_5;
  std::optional<ItemDataWrapper> reward_item_6;
  std::optional<ItemDataWrapper> reward_item_7;
  std::optional<ItemDataWrapper> reward_item_8;
  std::optional<ItemDataWrapper> reward_item_9;
  std::optional<ItemDataWrapper> reward_item_10;
  std::optional<ItemDataWrapper> reward_item_11;
  std::optional<ItemDataWrapper> reward_item_12;
  std::optional<ItemDataWrapper> reward_item_13;
  std::optional<ItemDataWrapper> reward_item_14;
  std::optional<ItemDataWrapper> reward_item_15;
  FIELDS(type, name, explain, fun_name, icon_name, open_panel_name, need_count, show_priority, coin,
         bind_gold, reward_item_0, reward_item_1, reward_item_2, reward_item_3, reward_item_4,
         reward_item_5, reward_item_6, reward_item_7, reward_item_8, reward_item_9, reward_item_10,
         reward_item_11, reward_item_12, reward_item_13, reward_item_14, reward_item_15)

  // The item of that VIP level; absent above 15 or where the row has none.
  std::optional<ItemDataWrapper> RewardItemOfVip(int vip_level) const;
};

struct ActiveDegreeTable {
  // The older copy: the newer one of the same name holds the activeness chests instead.
  static constexpr TableName kTable{"activedegree_auto", TableFolder::kOlder, /*partial=*/true};
  std::vector<ActiveDegreeRewardRow> reward;
  FIELDS(reward)
};

}  // namespace corvanth
