#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "framework/tables/row_check.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The tables of the events that the server runs in ordinary scenes: the battlefield and the weekly
// boss descent. No feature reads them yet; the first that does moves its record into its folder.
namespace corvanth {

struct BattlefieldOtherRow {
  std::string content;  // The rules, four numbered paragraphs.
  int ct_res_id = 0;
  int tip_res_id = 0;
  FIELDS(content, ct_res_id, tip_res_id)
};

// A battlefield task of one world-level band.
struct BattlefieldTaskRow {
  enum Type : int { kGather = 1, kKillBoss = 2, kKillMonsters = 3, kKillPlayers = 4 };

  int task_id = 0;  // From 1, across all bands.
  std::string task_name;
  std::string item_name;  // The kind's label.
  int task_type = kGather;
  int event = 0;     // What counts: 4 a gathering, 2 a kill.
  int param_id = 0;  // The target counted; 0 for any.
  int param_max_value = 0;
  int shengwang = 0;  // Reputation.
  int world_min_level = 0;
  int world_max_level = 0;
  int x = 0;  // Logic tiles of the battlefield.
  int y = 0;
  ItemDataWrapper reward_item1;  // An empty record is no reward.
  ItemDataWrapper reward_item2;
  ItemDataWrapper reward_item3;
  FIELDS(task_id, task_name, item_name, task_type, event, param_id, param_max_value, shengwang,
         world_min_level, world_max_level, x, y, reward_item1, reward_item2, reward_item3)

  Result<> AfterRead() const {
    return RowCheck()
        .AtLeast("task_id", task_id, 1)
        .Range("task_type", task_type, kGather, kKillPlayers)
        .AtLeast("param_max_value", param_max_value, 1)
        .Band("world level", world_min_level, world_max_level)
        .Done();
  }
};

struct BattlefieldTable {
  static constexpr TableName kTable{.name = "activityzhuxie_auto", .partial = true};
  BattlefieldOtherRow other;
  std::vector<BattlefieldTaskRow> task_list;
  FIELDS(other, task_list)
};

// Where the boss descent comes on a weekday, and which base reward it pays.
struct MoShenDayRow {
  int tm_wday = 0;  // 0 is Sunday.
  int scene_id = 0;
  int pos_x = 0;
  int pos_y = 0;
  int base_tongbi = 0;  // Exactly one of the three is 1.
  int base_xianhun = 0;
  int base_yuanli = 0;
  FIELDS(tm_wday, scene_id, pos_x, pos_y, base_tongbi, base_xianhun, base_yuanli)

  Result<> AfterRead() const {
    if (base_tongbi + base_xianhun + base_yuanli != 1) return Fail("it pays no one base reward");
    return RowCheck().Range("tm_wday", tm_wday, 0, 6).Done();
  }
};

// A weekday's six bosses, one for each world-level tier from world_0_level up.
struct MoShenBossRow {
  static constexpr int kTiers = 6;
  static constexpr ColumnName kColumns[] = {{"world_levels", "world_%d_level", 0},
                                            {"boss_ids", "boss_%d_id", 0}};
  int tm_wday = 0;
  std::array<int, kTiers> world_levels{};
  std::array<int, kTiers> boss_ids{};
  FIELDS(tm_wday, world_levels, boss_ids)

  Result<> AfterRead() const {
    for (int tier = 1; tier < kTiers; ++tier) {
      if (world_levels[tier] < world_levels[tier - 1]) return Fail("tier %d lies below", tier);
    }
    return RowCheck().Range("tm_wday", tm_wday, 0, 6).Done();
  }
};

struct MoShenTable {
  static constexpr TableName kTable{"moshenjianglinconfig_auto"};
  std::vector<MoShenDayRow> moshen_jianglin;
  std::vector<MoShenBossRow> moshen_jianglin_boss;
  FIELDS(moshen_jianglin, moshen_jianglin_boss)
};

}  // namespace corvanth
