#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/json.h"
#include "framework/constants/route_check.h"
#include "framework/tables/row_check.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The tables of the role's goals, the achievement titles and three repeatable tasks: the
// assassination, the escort and the elixir refining. No feature reads them yet; the first that
// does moves its record into its folder. reward_item here is one item, not a list.
namespace corvanth {

// A goal of a chapter, and the window in which the player works towards it.
struct RoleGoalRow {
  static constexpr int kSections = 3;
  int role_goal_id = 0;  // Its key.
  int belong_chapter = 0;
  int belong_section = 0;  // Its place in the chapter.
  std::string goal_name;
  std::string desc;  // Rich text.
  int param = 0;     // The target, in the feature's own numbers.
  // Empty for a goal whose feature the game has not got: it still shows, but opens nothing.
  std::string open_panel_name;
  int show_type = 0;
  FIELDS(role_goal_id, belong_chapter, belong_section, goal_name, desc, param, open_panel_name,
         show_type)

  Result<> AfterRead() const {
    if (!open_panel_name.empty() && !IsKnownRoute(open_panel_name))
      return Fail("\"%s\" opens no known window", open_panel_name);
    return RowCheck()
        .AtLeast("belong_chapter", belong_chapter, 0)
        .Range("belong_section", belong_section, 0, kSections - 1)
        .Range("show_type", show_type, 0, 1)
        .Done();
  }
};

struct RoleGoalChapterRow {
  int belong_chapter = 0;
  std::string chapter_name;
  ItemDataWrapper reward_item;
  FIELDS(belong_chapter, chapter_name, reward_item)
};

struct RoleGoalTable {
  static constexpr TableName kTable{.name = "rolegoalconfig_auto", .folder = TableFolder::kOlder};
  std::map<int, RoleGoalRow> goal;  // By role_goal_id, from 0.
  std::vector<RoleGoalChapterRow> reward;
  FIELDS(goal, reward)
};

struct AchievementTitleRow {
  int level = 0;  // From 1.
  std::string name;
  int64_t chengjiu = 0;  // Achievement points needed.
  int res_id = 0;
  int gongji = 0;
  int fangyu = 0;
  int maxhp = 0;
  int shanbi = 0;
  FIELDS(level, name, chengjiu, res_id, gongji, fangyu, maxhp, shanbi)

  Result<> AfterRead() const {
    return RowCheck().AtLeast("level", level, 1).AtLeast("chengjiu", chengjiu, 0).Done();
  }
};

struct AchievementTitleTable {
  static constexpr TableName kTable{.name = "chengjiu_auto", .partial = true};
  std::vector<AchievementTitleRow> title;
  FIELDS(title)
};

struct CishaOtherRow {
  int can_commit_times = 0;
  ItemDataWrapper reward_item;
  FIELDS(can_commit_times, reward_item)
};

// A task and the camps whose roles may take it.
struct CishaTaskRow {
  static constexpr ColumnName kColumns[] = {{"camp_can_accept", "camp_%d_can_accept", 1}};
  static constexpr int kCamps = 3;
  int task_id = 0;
  std::array<int, kCamps> camp_can_accept{};  // 1 where camp i + 1 may take it.
  FIELDS(task_id, camp_can_accept)

  bool CanAccept(int camp) const {
    return camp >= 1 && camp <= kCamps && camp_can_accept[camp - 1];
  }

  Result<> AfterRead() const {
    RowCheck check;
    for (const int flag : camp_can_accept) check.Range("camp_can_accept", flag, 0, 1);
    return check.Done();
  }
};

// The experience at a role level, which is also the row's number.
struct LevelExpRow {
  int level = 0;
  int64_t exp = 0;
  int64_t common_exp = 0;  // Of one common and one super refining.
  int64_t super_exp = 0;
  FIELDS(level, exp, common_exp, super_exp)

  Result<> AfterRead() const { return RowCheck().AtLeast("level", level, 1).Done(); }
};

struct CishaTaskTable {
  static constexpr TableName kTable{"cisha_task_auto"};
  CishaOtherRow other;
  std::vector<CishaTaskRow> task_cfg;
  std::vector<LevelExpRow> reward;
  FIELDS(other, task_cfg, reward)
};

struct HusongOtherRow {
  int npc_id = 0;
  int pretask_id = 0;
  int free_husong_times = 0;
  int free_refresh_times = 0;
  int flush_itemid = 0;
  int insurance_gold = 0;
  int insurance_percent = 0;
  int max_rob_count = 0;
  int orange_reward_gold_bind = 0;
  int protect_skill_dec_hurt_per = 0;  // Percent.
  int protect_skill_last_time = 0;
  FIELDS(npc_id, pretask_id, free_husong_times, free_refresh_times, flush_itemid, insurance_gold,
         insurance_percent, max_rob_count, orange_reward_gold_bind, protect_skill_dec_hurt_per,
         protect_skill_last_time)
};

// An escort grade. Its name is written as a number where the sheet leaves it to the default row.
struct HusongGradeRow {
  int task_color = 0;  // 1 to 5.
  Json task_name;
  int coin_factor = 0;
  int exp_factor = 0;
  FIELDS(task_color, task_name, coin_factor, exp_factor)

  std::string Name() const {
    return task_name.IsString() ? task_name.AsString() : task_name.Dump();
  }

  Result<> AfterRead() const { return RowCheck().Range("task_color", task_color, 1, 5).Done(); }
};

struct HusongFlushRow {
  int task_color = 0;
  int need_flush_item_num = 0;
  FIELDS(task_color, need_flush_item_num)

  Result<> AfterRead() const {
    return RowCheck()
        .Range("task_color", task_color, 1, 5)
        .AtLeast("need_flush_item_num", need_flush_item_num, 0)
        .Done();
  }
};

struct HusongBuyRow {
  int buy_times = 0;
  int gold_cost = 0;
  FIELDS(buy_times, gold_cost)

  Result<> AfterRead() const { return RowCheck().AtLeast("gold_cost", gold_cost, 0).Done(); }
};

// What handing in an escort pays at a role level. The experience passes 32 bits.
struct HusongLevelRewardRow {
  int min_limit_level = 0;
  int max_limit_level = 0;
  int64_t commit_exp = 0;
  int64_t commit_bind_coin = 0;
  FIELDS(min_limit_level, max_limit_level, commit_exp, commit_bind_coin)

  Result<> AfterRead() const {
    return RowCheck()
        .Band("level", min_limit_level, max_limit_level)
        .AtLeast("commit_exp", commit_exp, 0)
        .Done();
  }
};

struct HusongTable {
  static constexpr TableName kTable{"husongcfg_auto"};
  HusongOtherRow other;
  std::map<int, HusongGradeRow> task_reward_factor_list;  // By grade, from 1.
  std::vector<HusongFlushRow> task_color_flush_prob;
  std::vector<HusongBuyRow> buy_times_cfg;
  std::map<int, HusongLevelRewardRow> task_reward_list;  // By role level.
  FIELDS(other, task_reward_factor_list, task_color_flush_prob, buy_times_cfg, task_reward_list)
};

struct JilianOtherRow {
  int lianlu_scene_id = 0;
  int lianlu_pos_x = 0;
  int lianlu_pos_y = 0;
  int lianlu_range = 0;  // Logic tiles around the furnace.
  int can_join_times = 0;
  int jilian_times = 0;
  int cost_time_s = 0;
  int qte_duration_s = 0;
  int common_jilian_cost = 0;
  int super_jilian_cost = 0;
  ItemDataWrapper reward_item;
  FIELDS(lianlu_scene_id, lianlu_pos_x, lianlu_pos_y, lianlu_range, can_join_times, jilian_times,
         cost_time_s, qte_duration_s, common_jilian_cost, super_jilian_cost, reward_item)
};

struct JilianTable {
  static constexpr TableName kTable{"jilianxiandan_auto"};
  JilianOtherRow other;
  std::vector<LevelExpRow> reward;
  FIELDS(other, reward)
};

}  // namespace corvanth
