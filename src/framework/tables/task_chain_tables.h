#pragma once

#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

namespace corvanth {

struct TaskListOtherRow {
  int64_t daily_onekey_gold = 0;          // For each daily task left, to finish them all.
  int64_t daily_double_maxstar_gold = 0;  // Shown as the price of one doubled task at full stars.
  int64_t daily_double_gold = 0;          // To double the reward of one daily task.
  int64_t max_star_cost_coin = 0;         // To raise the stars of a daily task to full.
  int one_key_commit_task_count = 0;      // Rings that one tap finishes.
  int64_t one_task_need_gold = 0;         // To skip one ring.
  int64_t guild_task_gold = 0;            // To finish one guild task at once.
  FIELDS(daily_onekey_gold, daily_double_maxstar_gold, daily_double_gold, max_star_cost_coin,
         one_key_commit_task_count, one_task_need_gold, guild_task_gold)
};

// What one ring pays, by the rings committed before it.
struct PaohuanTaskRewardRow {
  int huan = 0;
  int64_t exp = 0;
  int64_t bind_coin = 0;
  int64_t reward_nvwashi = 0;  // Nuwa stones.
  FIELDS(huan, exp, bind_coin, reward_nvwashi)
};

// The extra Nuwa stones of the rings for a band of levels.
struct PaohuanRewardFixRow {
  int min_level = 0;
  int max_level = 0;
  int nvwashi_addpercent = 100;  // Per cent.
  FIELDS(min_level, max_level, nvwashi_addpercent)
};

// The bonus shown for a group of ten rings.
struct PaohuanRewardShowRow {
  int huan = 0;  // The ring that earns it.
  std::string description;
  ItemDataWrapper item1;
  ItemDataWrapper item2;
  ItemDataWrapper item3;
  FIELDS(huan, description, item1, item2, item3)
};

// What a daily task pays a band of levels.
struct DailyTaskRewardRow {
  int level = 0;
  int level_max = 0;
  int64_t complete_all_daily_reward_coin = 0;
  std::vector<ItemDataWrapper> reward_item;
  int64_t exp = 0;
  int64_t bind_coin = 0;
  FIELDS(level, level_max, complete_all_daily_reward_coin, reward_item, exp, bind_coin)
};

struct TaskStarRow {
  int star_level = 0;
  int reward_rate = 0;  // Per cent of the task's reward.
  FIELDS(star_level, reward_rate)
};

// The monsters that a bounty may send the role after, by band of levels.
struct MonstLevelRow {
  int min_level = 0;
  int max_level = 0;
  int monst_id = 0;
  FIELDS(min_level, max_level, monst_id)
};

// The two daily task chains: the hundred rings and the twenty daily tasks.
struct TaskListTable {
  static constexpr TableName kTable{"tasklist_auto"};
  TaskListOtherRow other;
  std::vector<PaohuanTaskRewardRow> paohuan_task_reward;
  std::vector<PaohuanRewardShowRow> pahuan_reward_show;
  std::vector<DailyTaskRewardRow> daily_task_reward;
  std::vector<TaskStarRow> task_star;
  std::vector<PaohuanRewardFixRow> paohuan_reward_fix;
  std::vector<MonstLevelRow> monst_level;
  FIELDS(other, paohuan_task_reward, pahuan_reward_show, daily_task_reward, task_star,
         paohuan_reward_fix, monst_level)
};

}  // namespace corvanth
