/*
 * Plain records that hold these tables once they are read. Each row struct is one line of a sheet,
 * its FIELDS list names the columns it takes, and a table struct gathers the sheets under the name
 * in kTable. A row with AfterRead checks its own values as it is read, and a failed check leaves
 * it out. That check sees one row only, so order, duplicates and links between sheets are for the
 * reader to handle.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/text.h"
#include "framework/tables/row_check.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The tables of the wars between the three camps and of a guild siege. No feature reads them yet;
// the first that does moves its record into its folder. Camps count from 1 to 3.
namespace corvanth {

// Both bounds are valid camps, so 0 and 4 fail the row checks below. An array indexed by camp
// needs camp - 1.
inline constexpr int kFirstCamp = 1;
inline constexpr int kLastCamp = 3;

struct CampBossRow {
  int boss_id = 0;
  int camp = kFirstCamp;
  int boss_x = 0;
  int boss_y = 0;
  FIELDS(boss_id, camp, boss_x, boss_y)

  Result<> AfterRead() const {
    return RowCheck().Range("camp", camp, kFirstCamp, kLastCamp).Done();
  }
};

// Only the lower bound of rank is checked: gaps and repeated ranks pass.
struct CampBossRankRow {
  int rank = 0;
  int64_t bind_coin = 0;
  ItemDataWrapper item1;
  FIELDS(rank, bind_coin, item1)

  Result<> AfterRead() const { return RowCheck().AtLeast("rank", rank, 1).Done(); }
};

struct CampBossTable {
  static constexpr TableName kTable{"campbossconfig_auto"};
  std::vector<CampBossRow> boss;
  std::vector<CampBossRankRow> rank_reward;
  FIELDS(boss, rank_reward)
};

struct CampOtherRow {
  int changecamp_rolelevel_limit = 0;
  int changecamp_interval = 0;
  int changecamp_stuff_id = 0;
  int random_camp_bind_gold = 0;
  int dx_addextraexp_once = 0;
  // A single number here, unlike the cave row's field of the same name, which is a text of several
  // ids.
  int drop_item_list = 0;
  std::string xiongshou_tips;  // The beast challenge's rules.
  FIELDS(changecamp_rolelevel_limit, changecamp_interval, changecamp_stuff_id,
         random_camp_bind_gold, dx_addextraexp_once, drop_item_list, xiongshou_tips)
};

// A treasure cave: one of ten layers of a camp.
struct CampCaveRow {
  int camp = kFirstCamp;
  int layer = 0;  // 0 to 9.
  int sceneid = 0;
  std::string scene_name;
  int limit_level = 0;
  int boss_res_id = 0;
  // Drops() splits this on every call and returns a new vector, "101|102" giving 101 and 102, so a
  // loop should keep the result.
  std::string drop_item_list;  // Item ids joined by "|".
  FIELDS(camp, layer, sceneid, scene_name, limit_level, boss_res_id, drop_item_list)

  std::vector<int> Drops() const { return SplitInts(drop_item_list, "|"); }

  Result<> AfterRead() const {
    // Camps count from 1 but layers from 0, so layer 10 is already out of range.
    return RowCheck().Range("camp", camp, kFirstCamp, kLastCamp).Range("layer", layer, 0, 9).Done();
  }
};

struct CampTable {
  static constexpr TableName kTable{.name = "campconfg_auto", .partial = true};
  CampOtherRow other;
  std::vector<CampCaveRow> normalduobao;
  FIELDS(other, normalduobao)
};

struct CampDefendOtherRow {
  int join_reward_time_gap = 0;
  FIELDS(join_reward_time_gap)
};

struct CampDefendRankRow {
  // The divisor for reward_per: 2500 is a quarter. In integers multiply first: 300 * 2500 / 10000
  // is 75, while 2500 / 10000 alone is 0.
  static constexpr int kWhole = 10000;
  int rank = 0;
  int reward_per = 0;  // Ten-thousandths of the reward.
  FIELDS(rank, reward_per)

  Result<> AfterRead() const {
    return RowCheck().AtLeast("rank", rank, 1).Range("reward_per", reward_per, 0, kWhole).Done();
  }
};

// A row of a reward sheet holds from its role_level up to the next row's, less one.
struct CampDefendLevelRow {
  int is_gongfang = 0;  // In the winners' sheet: 1 for the attackers' side.
  // With rows at 50 and 60, a role of level 59 takes the row of 50, and one below 50 has none.
  int role_level = 0;
  int64_t exp = 0;
  int64_t bind_coin = 0;
  ItemDataWrapper item;
  FIELDS(is_gongfang, role_level, exp, bind_coin, item)

  Result<> AfterRead() const {
    return RowCheck()
        .Range("is_gongfang", is_gongfang, 0, 1)
        .AtLeast("role_level", role_level, 1)
        .AtLeast("exp", exp, 0)
        .Done();
  }
};

struct CampDefendTable {
  static constexpr TableName kTable{.name = "campdefendactconfig_auto", .partial = true};
  CampDefendOtherRow other;
  std::vector<CampDefendRankRow> rank;
  // The three reward sheets share one row type. A lookup in win_reward has to match is_gongfang as
  // well as the level.
  std::vector<CampDefendLevelRow> hurt_base_reward;
  std::vector<CampDefendLevelRow> join_reward;
  std::vector<CampDefendLevelRow> win_reward;
  FIELDS(other, rank, hurt_base_reward, join_reward, win_reward)
};

// A siege weapon: a boss form (0), a siege beast (1), or a strike whose effect is the skill row
// numbered param1 (2).
struct GongChengZhanWeaponRow {
  // Unscoped over int, so that the plain int field type can be set from and compared with these
  // names. AfterRead takes the first and last as its bounds, so a type added after kStrike must
  // move the upper one.
  enum Type : int { kBossForm = 0, kBeastForm = 1, kStrike = 2 };
  int weapon_id = 0;
  int item_seq = 0;
  int type = kBossForm;
  std::string name;
  std::string desc;
  int monster_id = 0;
  // A skill row's number only when type is kStrike. Nothing here checks that such a row exists, so
  // a lookup must allow for finding none.
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  int stuff_id = 0;
  int stuff_count = 0;
  int buy_times = 0;
  int bg_res = 0;
  FIELDS(weapon_id, item_seq, type, name, desc, monster_id, param1, param2, param3, stuff_id,
         stuff_count, buy_times, bg_res)

  Result<> AfterRead() const {
    return RowCheck()
        .Range("type", type, kBossForm, kStrike)
        .AtLeast("buy_times", buy_times, 0)
        .Done();
  }
};

struct GongChengZhanSkillRow {
  int skill_index = 0;
  int cd_s = 0;
  int param_a = 0;
  int param_b = 0;
  int param_c = 0;
  FIELDS(skill_index, cd_s, param_a, param_b, param_c)

  Result<> AfterRead() const { return RowCheck().AtLeast("cd_s", cd_s, 0).Done(); }
};

struct GongChengZhanRankRewardRow {
  int rank = 0;
  int64_t base_role_exp = 0;
  int guild_gongxian = 0;
  int shengwang = 0;
  FIELDS(rank, base_role_exp, guild_gongxian, shengwang)
};

struct GongChengZhanDayRewardRow {
  int reward_type = 0;
  ItemDataWrapper item1;
  ItemDataWrapper item2;
  ItemDataWrapper item3;
  FIELDS(reward_type, item1, item2, item3)
};

struct GongChengZhanKillRewardRow {
  int kill_role = 0;
  int chengjiu = 0;  // Achievement points.
  FIELDS(kill_role, chengjiu)
};

struct GongChengZhanOtherRow {
  int scene_id = 0;
  int direct_win_need_score = 0;
  // Kept as the raw text, neither split nor checked here: "10:20@30:20@30:40" would be three
  // corners.
  std::string block_area;  // Corners "x:y" joined by "@".
  int effect_id = 0;
  std::string effect_pos;  // "x:y".
  int fazhen_pos_x = 0;
  int fazhen_pos_y = 0;
  int fazhen_size = 0;
  int cz_get_gold = 0;
  int cz_fashion_item_id1 = 0;
  int cz_fashion_item_id2 = 0;
  FIELDS(scene_id, direct_win_need_score, block_area, effect_id, effect_pos, fazhen_pos_x,
         fazhen_pos_y, fazhen_size, cz_get_gold, cz_fashion_item_id1, cz_fashion_item_id2)
};

struct GongChengZhanTable {
  static constexpr TableName kTable{"gongchengzhan_auto"};
  std::vector<GongChengZhanWeaponRow> weapon;
  std::vector<GongChengZhanSkillRow> skill;
  std::vector<GongChengZhanRankRewardRow> rank_reward;
  std::vector<GongChengZhanDayRewardRow> day_reward;
  std::vector<GongChengZhanKillRewardRow> kill_reward;
  GongChengZhanOtherRow other;
  FIELDS(weapon, skill, rank_reward, day_reward, kill_reward, other)
};

}  // namespace corvanth
