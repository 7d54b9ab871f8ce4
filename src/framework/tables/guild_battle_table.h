#pragma once

#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The ranked guild battle's table, as its windows show it and the practice server runs the battle.

namespace corvanth {

// Where each side gathers ("x|y|scatter") and attacks ("x|y"), side 0 first.
struct GuildBattleOtherRow {
  int role_level = 50;
  std::string auto_position_1 = "164|56|5";
  std::string auto_position_2 = "101|88|5";
  std::string kill_position_1 = "246|83";
  std::string kill_position_2 = "27|60";
  int winner_add_gongji_per = 10;
  int winner_add_maxhp_per = 10;
  std::vector<ItemDataWrapper> bazhu_reward;
  std::vector<ItemDataWrapper> winner_day_reward;
  FIELDS(role_level, auto_position_1, auto_position_2, kill_position_1, kill_position_2,
         winner_add_gongji_per, winner_add_maxhp_per, bazhu_reward, winner_day_reward)
};

// Rewards for a guild that keeps winning, and for the one that ends a streak; the server's.
struct GuildBattleKeepWinRow {
  int seq = 0;
  int day_index = 0;
  ItemDataWrapper shutdown_item;
  ItemDataWrapper keepwin_extra_item;
  ItemDataWrapper keepwin_item;
  FIELDS(seq, day_index, shutdown_item, keepwin_extra_item, keepwin_item)
};

struct GuildBattleMachineRow {
  int type = 0;  // A GUILD_BATTLE_MACHINE_TYPE.
  int cost_xiehun = 0;
  int skill_id = 0;  // The skill of the machine form.
  // Percent figures shown in the explanation.
  int damage_to_tower = 0;
  int damage_to_machine = 0;
  int damage_to_role = 0;
  int damage_from_role = 0;
  FIELDS(type, cost_xiehun, skill_id, damage_to_tower, damage_to_machine, damage_to_role,
         damage_from_role)
};

struct GuildBattleScoreRewardRow {
  int seq = 0;  // Stage number from 0.
  int need_score = 0;
  std::vector<ItemDataWrapper> reward;
  FIELDS(seq, need_score, reward)
};

// Row 1 is side 0's and row 2 side 1's: the enemy's row is found by position.
struct GuildBattleMonsterRow {
  int side = 0;
  int home_monser_id = 0;
  int tower_monser_id = 0;
  FIELDS(side, home_monser_id, tower_monser_id)
};

struct GuildBattleTable {
  static constexpr TableName kTable{"guild_battle_auto"};
  GuildBattleOtherRow other;
  std::vector<GuildBattleKeepWinRow> keep_win_reward;
  std::vector<GuildBattleMachineRow> machine;
  std::vector<GuildBattleScoreRewardRow> score_reward;
  std::vector<GuildBattleMonsterRow> monster_cfg;
  FIELDS(other, keep_win_reward, machine, score_reward, monster_cfg)
};

}  // namespace corvanth
